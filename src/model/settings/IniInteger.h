#pragma once

#include <QByteArray>
#include <QtGlobal>

// The number an integer key of the settings file stands for, or
// `defaultValue` when the text is not a number.
//
// Accepted, in this order:
//   - a text longer than two characters that begins with "0x" or "0X" has
//     those two characters replaced by "$";
//   - leading blanks (space, tab) are skipped;
//   - then either decimal digits with at most one "+" or "-" before them,
//     within -2147483648..2147483647, or "$" and hexadecimal digits (either
//     case, no sign) with at most eight significant digits; eight digits with
//     the first 8 or more stand for the negative number of the same 32 bits
//     ("$FFFFFFFF" is -1);
//   - nothing may follow the digits, and there must be at least one.
// Anything else (empty text, blanks only, trailing characters, "0x" alone, a
// sign before "$", a number out of range) gives `defaultValue`.
qint32 parseIniInteger(const QByteArray &text, qint32 defaultValue);
