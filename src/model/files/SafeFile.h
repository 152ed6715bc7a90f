#pragma once

#include "model/files/FileResult.h"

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
// A file that did not exist before is shared with the folder's group when
// that group may write the folder (see shareWithFolderGroup); an existing
// file keeps its permissions.
//
// Failures: "Cannot create file <path>" when the new file cannot be made,
// "Cannot write file <path>" when writing, syncing or the rename fails.
FileResult writeFileSafely(const QString &path, const QByteArray &bytes);

// The same for content made in pieces, so that a long list is never held in
// memory a second time: `write` writes the whole new content to the device it
// is given and returns false when a write failed.
FileResult writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write);

// Makes a new file at `path` holding `bytes`, as safely as writeFileSafely,
// but never replaces anything: when a file of that name exists (or appears
// meanwhile) it fails and that file stays as it was. The new file gets the
// permissions an ordinary new file gets.
//
// Failures: as writeFileSafely's; "File exists <path>" when the name is taken.
FileResult createFileSafely(const QString &path, const QByteArray &bytes);

// Gives the file at `path` the group's read and write bits when its folder
// lets its group write. The program's folder is shared by every user of one
// group (group-writable and setgid, so new files get that group): a file one
// user creates there must stay writable for the others. For files the program
// creates without the writer above (a lock, a database). Best effort: a file
// that cannot be changed is left as it is. Does nothing on Windows, where
// files take the folder's rights.
void shareWithFolderGroup(const QString &path);
