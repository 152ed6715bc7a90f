#pragma once

#include <QString>

// What the send log tells the user, in Polish, each naming the log's file
// (`path`, shown in the system's notation). `reason` is logFailureReason().
// Every text for a log the program goes on without ends by saying so.
namespace SendLogTexts {

QString goingOnWithout();
QString cannotOpen(const QString &path, const QString &reason);
QString folderInItsPlace(const QString &path);
QString onlyReadable(const QString &path, const QString &reason);
QString cannotWrite(const QString &path, const QString &reason);
// A damaged log renamed aside to `copy`, and a new one made: a note.
QString setAsideNote(const QString &path, const QString &copy);
QString cannotSetAside(const QString &path, const QString &reason);
QString fromNewerVersion(const QString &path, int version);
// For the status bar, after the last send: the log can only be read.
QString readOnlyStatus();
// A link, or anything but a plain file, where the log or one of the files
// SQLite keeps beside it (`oddPath`) should be: the log is not opened.
QString notAPlainFile(const QString &path, const QString &oddPath);

} // namespace SendLogTexts
