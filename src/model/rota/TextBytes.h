#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a text file or page as text. Detect: UTF-16 or UTF-8 by its
// byte order mark, else UTF-8 when the bytes are valid UTF-8, else
// Windows-1250 (Notepad's "ANSI" on a Polish Windows).
enum class TextEncoding { Detect, Windows1250, Latin2 };

QString decodeTextBytes(const QByteArray &bytes, TextEncoding encoding);

// Bytes that are no text: NUL bytes (outside UTF-16) or other control
// characters than tab, line ends and form feed in more than one byte of a
// hundred.
bool looksBinary(const QByteArray &bytes);
