#pragma once

#include <QString>
#include <QStringList>

// A pharmacy's board lines read as a name and an address, for the printed
// schedule and the notice for the door. On the two-line board a pharmacy
// has two lines: mostly its name and its address, but a name too long for
// one line goes on in the second ("APTEKA DBAM O" / "ZDROWIE", as a schedule
// import splits it). Only a second line that reads as an address is one.

// The line is an address: it begins with a street's kind ("UL.", "AL.",
// "PL.", "OS.", "RYNEK", "ULICA" …) or holds a house number (a digit), but
// is no pharmacy's number ("NR 5").
bool looksLikeAddress(const QString &line);

struct NameAndAddress
{
    QString name;
    QString address; // empty when the lines hold none
};

// The first line is the name; a second line is the address when it reads as
// one, else the rest of the name (joined by a space). Lines after the second
// are left to the caller's lines as they are: appended to the address, or
// to the name.
NameAndAddress nameAndAddress(const QStringList &lines);

// The lines as one text: "APTEKA POD LWEM, UL. DŁUGA 5", "APTEKA DBAM O
// ZDROWIE": a comma only before an address.
QString pharmacyText(const QStringList &lines);
