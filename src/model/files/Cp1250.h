#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the code page of every file the program reads and writes and of
// every line sent to the board.
//
// Texts that come from or go to files and the board are kept as the bytes of
// this code page (QByteArray); they become QString only to be shown or edited
// in a window. Decoding and encoding are lossless for every byte: the five byte
// values the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) decode
// to the control characters of the same value and encode back to them, so a
// name read from a file and written back unchanged keeps every byte.
namespace Cp1250 {

// The character a byte stands for.
QChar toUnicode(unsigned char byte);
QString toUnicode(const QByteArray &bytes);

// True when the character has a byte in this code page.
bool canEncode(QChar ch);

// The bytes of a text. A character without a byte becomes '?'; callers that
// must not lose characters check canEncode first (the input fields refuse such
// characters when they are typed).
QByteArray fromUnicode(const QString &text);

// Upper case by the letter cases of the code page: a-z to A-Z, the Polish
// small letters to their capitals, and every other small letter that has a
// capital in the code page to that capital. Letters without a capital in the
// code page (sharp s, micro sign) stay as they are. Never changes the length.
unsigned char toUpper(unsigned char byte);
QByteArray toUpper(const QByteArray &bytes);

// Upper case of a text as typed into a field: every character that the code
// page upper-cases is replaced by its capital, one character for one.
QString toUpper(const QString &text);

} // namespace Cp1250
