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

} // namespace SendLogTexts
