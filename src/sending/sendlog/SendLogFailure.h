#pragma once

#include <QSqlError>
#include <QString>

// What an SQLite failure of the send log means for the user.

// True when the error says the file is not a database or is malformed: the
// log is then set aside and made anew, never worked around.
bool isDamagedLogError(const QSqlError &error);

// True when SQLite could not write the file, or not make its -wal and -shm
// files beside it (read-only, no permission): a file that can still be read
// is then opened for reading.
bool mayBeReadOnlyLog(const QSqlError &error);

// Why the log failed, in Polish ("brak miejsca na dysku"), followed by
// SQLite's own words in parentheses for whoever looks into it.
QString logFailureReason(const QSqlError &error);
