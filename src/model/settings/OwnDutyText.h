#pragma once

#include "model/files/FileResult.h"
#include "model/settings/IniFile.h"

#include <QByteArray>

#include <array>

// The pharmacy's own-duty text: four lines kept in [apteki] wlasny1..wlasny4
// of the settings file, as Windows-1250 bytes.
//
// The file stores every space of a text as "~" (a value's blanks at its ends
// would otherwise be lost when read back), and every "~" read becomes a space.
inline constexpr int OwnDutyLineCount = 4;

// The value of wlasny2..wlasny4 that marks a line as not set (also their
// default); the commands that use the text leave such a line untouched.
inline const QByteArray OwnDutyLineUnset = QByteArrayLiteral("00temp00");

// Default of wlasny1: "DYŻUR~WŁASNY" in Windows-1250, read as "DYŻUR WŁASNY".
inline const QByteArray OwnDutyFirstLineDefault = QByteArrayLiteral("DY\xAFUR~W\xA3" "ASNY");

QByteArray tildesToSpaces(QByteArray stored);
QByteArray spacesToTildes(QByteArray text);

// The four lines, index 0 = wlasny1, with "~" turned into spaces; missing keys
// give their defaults, present but empty keys the empty text.
std::array<QByteArray, OwnDutyLineCount> readOwnDutyTexts(const IniFile &ini);

// Writes all four lines, empty ones as empty values, spaces as "~", in order
// wlasny1..wlasny4; stops at the first write that fails and returns its
// failure (the keys before it stay written).
FileResult writeOwnDutyTexts(const IniFile &ini, const std::array<QByteArray, OwnDutyLineCount> &texts);
