/*
 * Computes send log rows from their index alone and writes them to a log file through a second
 * SQLite connection. SendLog creates the file first and goes out of scope, then a single
 * transaction inserts the rows, so a failed insert leaves none of them behind. Queries on the file
 * likewise open a named connection just for the call and remove it afterwards.
 */
#include "SendLogRows.h"

#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogSchema.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

constexpr JobKind kKinds[] = {JobKind::DailyInit, JobKind::Daily, JobKind::Duty,
                              JobKind::Text,      JobKind::Blank, JobKind::Simulation};

bool insertRows(QSqlDatabase &db, const SendLogRows &rows)
{
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    if (!SendLogSchema::prepareInsert(query))
        return false;
    for (int i = 0; i < rows.count; ++i) {
        if (SendLogSchema::insert(query, rows.row(i)).isValid()) {
            // An active statement can keep SQLite from ending a transaction, so it is finished
            // before the rollback, and before the commit below.
            query.finish();
            db.rollback();
            return false;
        }
    }
    query.finish();
    return db.commit();
}

} // namespace

SendRecord SendLogRows::row(int i) const
{
    SendRecord job;
    job.kind = kKinds[i % 6];
    job.startedAt = firstStart.addSecs(qint64(i) * spacingSeconds);
    job.finishedAt = job.startedAt.addSecs(1);
    // Seven pairs make 14 lines, hence 14 frames; row 100 begins with "APTEKA NR 4" and "UL. DŁUGA
    // 0".
    for (int k = 1; k <= 7; ++k) {
        job.lines.append(QStringLiteral("APTEKA NR %1").arg((i + k) % 97));
        job.lines.append(QStringLiteral("UL. DŁUGA %1").arg(i % 100));
    }
    job.frames = int(job.lines.size());
    // With 50, rows 49, 99 and 149 fail. The check for a positive value comes first, so that 0
    // never reaches the modulo.
    if (failedEvery > 0 && i % failedEvery == failedEvery - 1) {
        job.failedFrames = 2;
        job.errors = {QStringLiteral("Unable to open com port (error code: 2)"),
                      QStringLiteral("Unable to open com port (error code: 2)")};
    }
    return job;
}

QList<QStringList> queryLogFile(const QString &folder, const QString &sql)
{
    static int counter = 0;
    const QString name = QStringLiteral("outside-%1").arg(++counter);
    QList<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(SendLog::fileName()));
        // A failed open or query gives an empty list, just like a query that finds nothing.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql))
                while (query.next()) {
                    QStringList row;
                    for (int c = 0; c < query.record().count(); ++c)
                        row.append(query.value(c).toString());
                    rows.append(row);
                }
        }
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, hence the
    // inner block.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

bool writeSendLogRows(const QString &folder, const SendLogRows &rows)
{
    {
        SendLog log;
        if (!log.open(folder, rows.firstStart).ok())
            return false;
    }
    const QString connection = QStringLiteral("send-log-rows-%1").arg(quintptr(&rows));
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(folder).filePath(SendLog::fileName()));
        written = db.open() && insertRows(db, rows);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}
