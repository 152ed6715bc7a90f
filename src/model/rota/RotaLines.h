#pragma once

#include <QString>
#include <QStringList>

// The pharmacies' part of a rota's lines: where one pharmacy ends and the
// next begins, and which lines of a block name it.

// The text without the separators around it (spaces, ",", ";", ":", "-",
// dots and dashes at its ends).
QString rotaPartTrimmed(const QString &text);

// The pharmacies of the text after a date, in order: parted at ";", " oraz "
// and " + ", and before a further "Apteka" that follows an address; a part
// that is only an address or a telephone belongs to the one before it.
QStringList rotaPharmaciesOf(const QString &text);

// Whether a line is an address or a telephone rather than a name: it starts
// with "ul.", "os.", "pl.", "al.", "tel." or is a number alone.
bool rotaIsAddressLine(const QString &line);

// Whether a line starts a pharmacy of its own: "Apteka …" or a quoted name.
bool rotaStartsPharmacy(const QString &line);

// The pharmacy a block of lines above its days names (form 3 and 4): its
// last line that is a name, with the address and telephone lines after it;
// headings and opening hours are left out. Empty when no line is a name.
QString rotaBlockPharmacy(const QStringList &block);
