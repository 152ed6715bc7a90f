#include "sending/sendlog/SendLogSchema.h"

#include "sending/sendlog/SendLog.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Version 1: the table, newest-first reading by start time (the index also
// serves the date range and the pruning), and the jobs with failures by
// start time for the log window's "tylko błędy" (a partial index: it holds
// only those rows, so the filter never walks the good ones).
const QByteArray kVersion1[] = {
    "CREATE TABLE sends ("
    " id INTEGER PRIMARY KEY,"
    " started_at TEXT NOT NULL,"
    " finished_at TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " frames INTEGER NOT NULL DEFAULT 0,"
    " failed_frames INTEGER NOT NULL DEFAULT 0,"
    " line_count INTEGER NOT NULL DEFAULT 0,"
    " lines TEXT NOT NULL DEFAULT '',"
    " errors TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX sends_by_start ON sends (started_at)",
    QByteArray("CREATE INDEX sends_failed_by_start ON sends (started_at) WHERE ")
        + SendLogSchema::kFailedCondition,
};

QSqlError run(QSqlDatabase &db, const char *statement)
{
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(statement)))
        return query.lastError();
    return {};
}

// One step, from `version` to version + 1.
QSqlError step(QSqlDatabase &db, int version)
{
    switch (version) {
    case 0:
        for (const QByteArray &statement : kVersion1)
            if (QSqlError error = run(db, statement.constData()); error.isValid())
                return error;
        return {};
    default:
        return QSqlError(QStringLiteral("no migration"), QString(), QSqlError::UnknownError);
    }
}

} // namespace

namespace SendLogSchema {

QString newestEntriesQuery()
{
    return QStringLiteral("SELECT (SELECT max(id) FROM sends), (SELECT max(started_at) FROM sends),"
                          " (SELECT max(started_at) FROM sends WHERE %1)")
        .arg(QLatin1String(kFailedCondition));
}

QSqlError migrate(QSqlDatabase &db, int fromVersion, int toVersion)
{
    if (fromVersion >= toVersion)
        return {};
    if (QSqlError error = run(db, "BEGIN IMMEDIATE"); error.isValid())
        return error;
    QSqlError error;
    for (int version = fromVersion; version < toVersion && !error.isValid(); ++version)
        error = step(db, version);
    if (!error.isValid()) {
        // PRAGMA takes no bound values; the version is a number of ours.
        const QByteArray pragma = "PRAGMA user_version = " + QByteArray::number(toVersion);
        error = run(db, pragma.constData());
    }
    if (!error.isValid())
        error = run(db, "COMMIT");
    if (error.isValid())
        (void)run(db, "ROLLBACK");
    return error;
}

bool prepareInsert(QSqlQuery &query)
{
    // An empty list joins to a null text, which would bind as NULL.
    return query.prepare(QStringLiteral(
        "INSERT INTO sends (started_at, finished_at, kind, frames, failed_frames, line_count,"
        " lines, errors) VALUES (?, ?, ?, ?, ?, ?, coalesce(?, ''), coalesce(?, ''))"));
}

QSqlError insert(QSqlQuery &query, const SendRecord &job)
{
    query.bindValue(0, SendLog::timeText(job.startedAt));
    query.bindValue(1, SendLog::timeText(job.finishedAt));
    query.bindValue(2, storedKind(job.kind, job.retry));
    query.bindValue(3, job.frames);
    query.bindValue(4, job.failedFrames);
    query.bindValue(5, int(job.lines.size()));
    query.bindValue(6, joinedLines(job.lines));
    query.bindValue(7, joinedLines(job.errors));
    if (!query.exec())
        return query.lastError();
    return {};
}

SendRecord recordFrom(const std::function<QVariant(Column)> &value)
{
    SendRecord record;
    record.id = value(Id).toLongLong();
    record.startedAt = SendLog::timeFromText(value(StartedAt).toString());
    record.finishedAt = SendLog::timeFromText(value(FinishedAt).toString());
    const StoredKind kind = splitStoredKind(value(Kind).toString());
    record.kind = jobKindFromKey(kind.key).value_or(JobKind::Duty);
    record.retry = kind.retry;
    record.frames = value(Frames).toInt();
    record.failedFrames = value(FailedFrames).toInt();
    record.lines = splitLines(value(Lines).toString(), value(LineCount).toInt());
    record.errors = splitLines(value(Errors).toString(), 0);
    return record;
}

SendRecord recordFrom(const QSqlQuery &query)
{
    return recordFrom([&query](Column column) { return query.value(int(column)); });
}

QString joinedLines(const QStringList &lines)
{
    return lines.join(u'\n');
}

QStringList splitLines(const QString &text, int count)
{
    if (text.isEmpty() && count <= 0)
        return {};
    return text.split(u'\n');
}

} // namespace SendLogSchema
