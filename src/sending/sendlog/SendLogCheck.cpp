/*
 * Runs SQLite's integrity check on a worker thread and posts the verdict back as a queued call.
 * start() makes the thread, which opens its own connection, reads one answer and has finished()
 * emitted on the object's thread. The thread object stays until the next start() replaces it.
 */
#include "sending/sendlog/SendLogCheck.h"

#include "sending/sendlog/SendLogFailure.h"

#include <QAtomicInt>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

bool isDamaged(const QString &path)
{
    static QAtomicInt counter;
    const QString name =
        QStringLiteral("orvanta-send-log-check-%1").arg(counter.fetchAndAddRelaxed(1));
    bool damaged = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            // A sound file gives the single row "ok" and a damaged one gives rows describing
            // faults, so the first row decides.
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()) {
                damaged = query.value(0).toString() != QLatin1String("ok");
            } else {
                // Only the damage codes count here: a busy file leaves the result false.
                damaged = isDamagedLogError(query.lastError());
            }
        }
        db.close();
    }
    // The block above has destroyed the query and the connection handle by now; Qt requires that
    // before a connection is removed.
    QSqlDatabase::removeDatabase(name);
    return damaged;
}

} // namespace

SendLogCheck::SendLogCheck(QObject *parent)
    : QObject(parent)
{
}

SendLogCheck::~SendLogCheck()
{
    wait();
}

void SendLogCheck::wait()
{
    if (m_thread)
        m_thread->wait();
}

bool SendLogCheck::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

bool SendLogCheck::start(const QString &path)
{
    if (isRunning())
        return false;
    // The reset below destroys the old QThread, which must have ended by then.
    if (m_thread)
        m_thread->wait();
    m_thread.reset(QThread::create([path, this] {
        const bool damaged = isDamaged(path);
        // Queued to the check's own thread; a check destroyed meanwhile has
        // waited for this thread, and the queued call goes with it.
        QMetaObject::invokeMethod(
            this, [this, damaged] { emit finished(damaged); }, Qt::QueuedConnection);
    }));
    m_thread->start(QThread::LowPriority);
    return true;
}
