#pragma once

#include <QString>

// Where the settings file apteka.ini lives: one file for every user and every
// copy of the program on the computer.
//
//   Linux and other systems: /var/lib/orvanta/apteka.ini
//   Windows:                 %ProgramData%\Orvanta\apteka.ini; settings kept
//                            by earlier versions in %WINDIR%\apteka.ini are
//                            copied there when it has no settings file yet.
//
// The folder is created when missing and possible. Failing that, the path is
// given all the same: reads then give the defaults and writes report failure.
QString settingsFilePath();

// The folder of the settings file on this system (nothing is created).
QString settingsFolder();

// Makes `folder` when missing; when it holds no apteka.ini and the file
// `takeOverFrom` exists, copies that file in first. Returns the path of
// apteka.ini in `folder`. An empty `takeOverFrom` copies nothing.
QString prepareSettingsFile(const QString &folder, const QString &takeOverFrom);
