#pragma once

#include "sending/sendlog/SendRecord.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

// The table of the send log and how a row becomes a SendRecord.
//
//   sends(id, started_at, finished_at, kind, frames, failed_frames,
//         line_count, lines, errors)
//
// Times are local "YYYY-MM-DDTHH:MM:SS" texts, which order as the times do.
// `lines` holds the lines one a line (UTF-8); `line_count` tells an empty
// single line from no lines. `errors` holds the failure messages one a line,
// empty when none. Outside tools read these columns: they are only ever added
// to, never renamed.
namespace SendLogSchema {

// The columns that recordFrom() reads, selected in this order.
inline constexpr char kColumns[] =
    "id, started_at, finished_at, kind, frames, failed_frames, line_count, lines, errors";
enum Column { Id, StartedAt, FinishedAt, Kind, Frames, FailedFrames, LineCount, Lines, Errors };

// The jobs with failures. The partial index on them has exactly this WHERE,
// and a query must repeat it word for word for SQLite to use that index.
inline constexpr char kFailedCondition[] = "failed_frames > 0 OR errors <> ''";

// Reads the last entry of the table and of each of its indexes.
QString newestEntriesQuery();

// Brings the file from schema `fromVersion` (0: a new, empty file) to
// `toVersion`, one step a version, in one transaction with the new
// PRAGMA user_version. Returns the first error, or an invalid error.
QSqlError migrate(QSqlDatabase &db, int fromVersion, int toVersion);

// Prepares `query` to add rows, each with insert(); false when it cannot.
bool prepareInsert(QSqlQuery &query);
// Adds the row of `job` through a query made ready by prepareInsert().
// Returns the error, or an invalid error.
QSqlError insert(QSqlQuery &query, const SendRecord &job);

// A row selected as kColumns, from the value of each Column. A kind this
// version does not know reads as JobKind::Duty.
SendRecord recordFrom(const std::function<QVariant(Column)> &value);
// The row the query stands on.
SendRecord recordFrom(const QSqlQuery &query);

// The values of `lines` and `errors` as stored: one a line. An empty text
// is no lines at all unless `count` (line_count) says there is one.
QString joinedLines(const QStringList &lines);
QStringList splitLines(const QString &text, int count);

} // namespace SendLogSchema
