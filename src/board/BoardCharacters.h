#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the board makes of a text, for showing it before it is sent: board
// codes decoded back into characters, and the characters of a text that the
// board cannot show.

// The characters a board line shows, one for each board code, in order: the
// inverse of the character table of EncodeBoardLine (BoardCodeCharacter). A
// byte that is no board code (EncodeBoardLine never gives one) shows as U+FFFD.
QString DecodeBoardLine(const QByteArray &boardLine);

// Whether the board shows `ch` at all once the line is upper-cased: false for
// the characters its table drops (BoardCode() == -1 after Cp1250::toUpper:
// brackets, tilde, letters of other languages, typographic quotes and dashes,
// the no-break space, control codes ...) and for characters that Windows-1250
// has no byte for. Small Polish and Latin letters count as shown, since the
// board gets their capitals.
bool BoardShows(QChar ch);

// The positions (0-based, in UTF-16 units of `text`) of the characters that
// the board drops, in order. Both halves of a surrogate pair are listed.
QList<qsizetype> DroppedCharacterPositions(const QString &text);

// The dropped characters of `text` for a message: each distinct one once, in
// the order of its first appearance, separated by single spaces. Characters
// that print as nothing are named instead ("twarda spacja", "miękki łącznik",
// "znak U+0009"). Empty when the board shows the whole text.
QString DroppedCharactersText(const QString &text);
