#pragma once

#include <QString>

// The user's guide shipped with the program: "Przewodnik użytkownika" of the
// README, made into instrukcja.html when the program is built, its pictures
// in the folder instrukcja/ beside it. The Windows installer puts it beside
// orvanta.exe; the Debian package in /usr/share/orvanta, beside /usr/bin.

inline constexpr const char *kUserGuideFileName = "instrukcja.html";

// The guide that goes with the program in `programFolder` (the folder of its
// executable): instrukcja.html in that folder (Windows, and the build
// folder), else in ../share/orvanta (an installation under /usr). Empty when
// neither is there.
QString userGuideFile(const QString &programFolder);
