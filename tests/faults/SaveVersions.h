#pragma once

// Two complete versions of each file the program saves, large enough that
// writing one takes a good while, for the tests that kill or starve a save.
// The helper program orvanta_save_loop and the tests build them with the same
// functions, so a test can tell each version byte for byte.

#include <QByteArray>
#include <QString>

enum class SavedFile { DutyList, PharmacyList, Settings };

// The file's name in its folder: lista.dyz, lista.apt or apteka.ini.
QString savedFileName(SavedFile file);

// "dyz", "apt", "ini" (the helper's first argument) and back.
QByteArray savedFileTag(SavedFile file);
bool savedFileFromTag(const QByteArray &tag, SavedFile &file);

// Writes version 0 or 1 of the file into `folder` through the program's own
// saving code (the save command, the shutdown's pharmacy list, a settings key
// written by IniFile). Returns the error as the user reads it (the error,
// then the advice on a line of its own), empty on success.
QString saveVersion(SavedFile file, const QString &folder, int version);

// The bytes version 0 or 1 leaves in the file, as the program writes them.
QByteArray versionBytes(SavedFile file, int version);
