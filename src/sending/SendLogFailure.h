#pragma once

#include <QSqlError>
#include <QString>

// What an SQLite failure of the send log means for the user.

// True when the error says the file is not a database or is malformed: the
// log is then set aside and made anew, never worked around.
bool isDamagedLogError(const QSqlError &error);

// Why the log failed, in Polish ("brak miejsca na dysku"), followed by
// SQLite's own words in parentheses for whoever looks into it.
QString logFailureReason(const QSqlError &error);
