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
// Nothing is ever written through a symbolic link. The program's folder is
// shared by the pharmacy's staff, so anyone of them could put a link where a
// list should be, pointing at a file of whoever runs the program next: a link
// at `path` is refused (the advice says so) and left as it is with what it
// points to. The temporary file is made anew under a name of its own, never
// opened through a link, and on Linux the rename replaces whatever entry then
// holds the name without following it.
//
// Failures: "Cannot create file <path>" when the new file cannot be made,
// "Cannot write file <path>" when writing, syncing or the rename fails or a
// link stands at `path`.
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

// Whether `path` is a symbolic link, whatever it points to (even nothing).
bool isSymbolicLink(const QString &path);

// Whether `path` names nothing, or a plain file whose data has this one
// name: not a symbolic link, a folder, a pipe, a device or a socket, nor a
// file with a second name (a hard link). A file the program opens in place to
// write it (the one-copy lock, the send log and the files SQLite keeps beside
// it) must be one of these in the shared folder, or an entry someone else put
// there could make the program change a file elsewhere.
bool isPlainFileOrNothing(const QString &path);
