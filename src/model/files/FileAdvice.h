#pragma once

#include <QString>

// What the user is told, in plain Polish, when one of the program's files
// cannot be read or written: which file (by what it holds and its name),
// where (its folder), why (no permission, a full disk, a folder in its place)
// and what to do. It is the second line of the error box, under the error
// itself.

enum class FileAccess {
    Read,      // the program reads the file
    Write,     // the program replaces the file (a new file beside it, then a rename)
    ReadWrite, // the program opens the file to read it as one it may save over
};

// Looks at the file and its folder as they are now. `diskFull` is set when
// the system said so while writing; nothing else tells a full disk apart.
QString fileAdvice(const QString &path, FileAccess access, bool diskFull = false);
