#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The board lines proposed for a pharmacy the list does not have: its name
// and its address, each at most 20 characters, upper case, without quotes
// and without characters Windows-1250 has no byte for; common words
// shortened ("ulica" "UL.", "osiedle" "OS.", "plac" "PL.", "aleja" "AL.",
// "imienia" "IM.", "świętego" "ŚW.", and "APTEKA" "APT." when the name does
// not fit), then cut after the last whole word that fits.
struct RotaBoardLines
{
    QString first;
    QString second;
};

RotaBoardLines proposeRotaBoardLines(const QString &name, const QString &address);

// One board line made of any text as above: shortened, cut at a word.
QString rotaBoardLine(const QString &text);

// The pharmacy list's entry made of two board lines, as the "Dodaj" dialog
// makes it for the board kind (ComposeNewName): the first line padded to 20
// characters on the two-line boards, the lines parted by a space on the
// scrolling board.
QByteArray rotaListName(quint8 boardKind, const QString &first, const QString &second);
