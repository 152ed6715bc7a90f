#pragma once

#include "model/FileResult.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Replaces the file at `path` by `bytes`, or leaves it exactly as it was.
//
// Every file the program writes goes through here. The bytes go to a
// temporary file in the same folder, are synced to the disk and only then
// take the old file's place by a rename, so a crash, a full disk or a refused
// write never leaves a half-written file. A temporary file is never left
// behind. A folder the program may not create files in makes the write fail
// even when the old file itself could be overwritten in place.
//
// Failures: "Cannot create file <path>" when the new file cannot be made,
// "Cannot write file <path>" when writing, syncing or the rename fails.
FileResult writeFileSafely(const QString &path, const QByteArray &bytes);

// The same for content made in pieces, so that a long list is never held in
// memory a second time: `write` writes the whole new content to the device it
// is given and returns false when a write failed.
FileResult writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write);
