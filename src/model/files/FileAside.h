#pragma once

#include "model/files/FileResult.h"

#include <QString>

// Keeping a damaged file aside, under a name of its own beside it, so that
// the program can go on with a fresh or repaired file without losing a byte
// of the old one.
//
// The name is "<file name>.uszkodzony"; when that is taken, "-2", "-3", …
// follow it. No existing file is ever replaced.

struct AsideResult
{
    FileResult result;
    QString asidePath; // where the bytes are now; empty on failure
};

// Copies the file at `path` byte for byte to the first free name, written
// safely (see createFileSafely). The file itself stays as it is.
AsideResult copyAside(const QString &path);

// Renames the file at `path` to the first free name.
AsideResult moveAside(const QString &path);
