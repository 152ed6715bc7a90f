#include "sending/sendlog/SendLog.h"

#include "model/files/FileAside.h"
#include "model/files/SafeFile.h"

#include "sending/sendlog/SendLogCheck.h"
#include "sending/sendlog/SendLogFailure.h"
#include "sending/sendlog/SendLogSchema.h"
#include "sending/sendlog/SendLogTexts.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd'T'HH:mm:ss";

// A write that finds the file locked by another program waits this long,
// then fails instead of holding back the next job.
constexpr char kConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=200";
constexpr char kReadOnlyOptions[] = "QSQLITE_BUSY_TIMEOUT=200;QSQLITE_OPEN_READONLY";
constexpr char kImmutableOptions[] =
    "QSQLITE_BUSY_TIMEOUT=200;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI";

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("orvanta-send-log-%1").arg(counter.fetchAndAddRelaxed(1));
}

QSqlError insert(const QSqlDatabase &db, const SendRecord &job)
{
    QSqlQuery query(db);
    if (!SendLogSchema::prepareInsert(query))
        return query.lastError();
    return SendLogSchema::insert(query, job);
}

// Renames the damaged log aside (never over an existing file) with its
// write-ahead log, so that the new file cannot pick up the old one's pages.
// The shared-memory index is rebuilt by SQLite and simply removed. Returns
// where the log went, or an empty path and why it could not be moved.
std::pair<QString, QString> moveLogAside(const QString &path)
{
    const AsideResult aside = moveAside(path);
    if (!aside.result.ok())
        return {QString(), QStringLiteral("nie można zmienić nazwy pliku")};
    const QString wal = path + QStringLiteral("-wal");
    if (QFileInfo::exists(wal) && !QFile::rename(wal, aside.asidePath + QStringLiteral("-wal"))
        && !QFile::remove(wal))
        return {QString(),
                QStringLiteral("nie można usunąć pliku %1").arg(QDir::toNativeSeparators(wal))};
    QFile::remove(path + QStringLiteral("-shm"));
    return {aside.asidePath, QString()};
}

// The first of the log's files that is not a plain file of its own (a link,
// a pipe, a second name of another file): the log itself and the files SQLite
// keeps beside it, which it opens and writes through a link without asking.
// Empty when there is none.
QString oddLogEntry(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString entry = path + QLatin1String(suffix);
        if (!isPlainFileOrNothing(entry))
            return entry;
    }
    return {};
}

} // namespace

using namespace SendLogTexts;

// How preparing the file ended.
struct SendLog::Outcome
{
    QSqlError error;        // invalid when all went well
    int newerVersion = 0;   // the file's schema when it is newer than ours
    // Why the file is not used though nothing failed in SQLite: a damaged
    // file could not be renamed aside, or an odd entry stands in its place.
    QString refused;

    static Outcome failed(const QSqlError &error) { return {error, 0, {}}; }

    bool ok() const { return !error.isValid() && newerVersion == 0 && refused.isEmpty(); }
};

QString SendLog::fileName()
{
    return QStringLiteral("dziennik.sqlite");
}

QString SendLog::timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QLatin1String(kTimeFormat));
}

QDateTime SendLog::timeFromText(const QString &text)
{
    return QDateTime::fromString(text, QLatin1String(kTimeFormat));
}

SendLog::SendLog(QObject *parent)
    : QObject(parent)
    , m_connection(newConnectionName())
    , m_check(new SendLogCheck(this))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setConnectOptions(QLatin1String(kConnectOptions));
    connect(m_check, &SendLogCheck::finished, this, [this](bool damaged) {
        // A result for a file set aside since is stale.
        if (damaged && m_open && !m_damagePending && m_checkedGeneration == m_generation) {
            m_damagePending = true;
            setAsideFoundDamage();
        }
    });
}

SendLog::~SendLog()
{
    m_check->wait();
    closeConnection();
    QSqlDatabase::removeDatabase(m_connection);
}

FileResult SendLog::open(const QString &folder, const QDateTime &now)
{
    closeConnection();
    m_path = QDir(folder).filePath(fileName());
    m_openedAt = now;
    useForWriting();
    if (QFileInfo(m_path).isDir())
        return FileResult::failure(folderInItsPlace(m_path));
    Outcome outcome = prepare(now);
    QString note;
    if (isDamagedLogError(outcome.error))
        outcome = setAsideAndPrepare(now, note);
    if (note.isEmpty() && mayBeReadOnlyLog(outcome.error) && QFileInfo(m_path).isFile()) {
        closeConnection();
        if (prepareReadOnly()) {
            m_open = true;
            m_writable = false;
            return FileResult::failure(onlyReadable(m_path, logFailureReason(outcome.error)));
        }
    }
    if (!outcome.ok()) {
        closeConnection();
        QString failure = outcome.refused;
        if (failure.isEmpty())
            failure = outcome.newerVersion != 0 ? fromNewerVersion(m_path, outcome.newerVersion)
                                                : cannotOpen(m_path, logFailureReason(outcome.error));
        return FileResult::failure(note.isEmpty() ? failure : note + u' ' + failure);
    }
    m_open = true;
    m_writable = true;
    return note.isEmpty() ? FileResult::success() : FileResult::failure(note);
}

void SendLog::useForWriting()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.setConnectOptions(QLatin1String(kConnectOptions));
    db.setDatabaseName(m_path);
}

bool SendLog::prepareReadOnly()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Read-only, then, in a folder where SQLite cannot make the -shm file a
    // log in WAL mode needs, as a file nobody writes while it is read (the
    // one copy of the program is this one, and it does not write it).
    const QString immutable =
        QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    for (const auto &[options, name] :
         {std::pair{QLatin1String(kReadOnlyOptions), m_path},
          std::pair{QLatin1String(kImmutableOptions), immutable}}) {
        db.setConnectOptions(options);
        db.setDatabaseName(name);
        if (!db.open())
            continue;
        QSqlQuery query(db);
        // Only a log this version can read as it stands: nothing is migrated.
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            && query.value(0).toInt() == kSchemaVersion
            && query.exec(SendLogSchema::newestEntriesQuery()))
            return true;
        query.finish();
        db.close();
    }
    return false;
}

void SendLog::readFailed(const QSqlError &error) const
{
    if (!m_open || m_damagePending || !isDamagedLogError(error))
        return;
    m_damagePending = true;
    auto *self = const_cast<SendLog *>(this);
    QMetaObject::invokeMethod(self, [self] { self->setAsideFoundDamage(); }, Qt::QueuedConnection);
}

void SendLog::checkIntegrity()
{
    if (m_open && !m_damagePending && oddLogEntry(m_path).isEmpty() && m_check->start(m_path))
        m_checkedGeneration = m_generation;
}

void SendLog::setAsideFoundDamage()
{
    m_damagePending = false;
    if (!m_open)
        return;
    QString note;
    const Outcome outcome = setAsideAndPrepare(m_openedAt, note);
    FileResult result;
    if (outcome.ok()) {
        m_open = true;
        m_writable = true;
        result = FileResult::failure(note);
    } else {
        closeConnection();
        QString failure = outcome.refused;
        if (failure.isEmpty())
            failure = cannotOpen(m_path, logFailureReason(outcome.error));
        result = FileResult::failure(note.isEmpty() ? failure : note + u' ' + failure);
    }
    emit changed();
    emit damageHandled(result);
}

SendLog::Outcome SendLog::setAsideAndPrepare(const QDateTime &now, QString &note)
{
    closeConnection();
    // A check of the damaged file may still read it (on Windows a file held
    // open cannot be renamed).
    m_check->wait();
    ++m_generation;
    useForWriting(); // after a log that could only be read, too
    const auto [copy, why] = moveLogAside(m_path);
    if (copy.isEmpty())
        return {{}, 0, cannotSetAside(m_path, why)};
    note = setAsideNote(m_path, copy);
    return prepare(now);
}

SendLog::Outcome SendLog::prepare(const QDateTime &now)
{
    if (const QString odd = oddLogEntry(m_path); !odd.isEmpty())
        return {{}, 0, notAPlainFile(m_path, odd)};
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.open())
        return Outcome::failed(db.lastError());
    // SQLite makes a new log with the mode 0644 less the umask, and its -wal
    // and -shm files take the log's mode: in a folder shared by one group,
    // the first user to start the program would keep the others from writing
    // the log. Best effort: only the file's owner may change it.
    shareWithFolderGroup(m_path);
    QSqlQuery query(db);
    // The first read of the file: one that is not a database, or whose
    // schema is malformed, fails here.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return Outcome::failed(query.lastError());
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
        return {{}, version, {}};
    // The newest entry of the table and of each index: the pages the next
    // row goes to, so that damage there is found now and not in the middle of
    // the day's sending. Reading them is a few pages whatever the size;
    // checking every page (PRAGMA quick_check) would take seconds on a large log.
    if (version >= 1 && !query.exec(SendLogSchema::newestEntriesQuery()))
        return Outcome::failed(query.lastError());

    // WAL: a row is one append to the -wal file. With synchronous NORMAL that
    // append is not synced (checkpoints are): a crash of the program loses
    // nothing, a power cut at most the newest rows, and recording stays far
    // below a frame's pace.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
        || !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return Outcome::failed(query.lastError());
    query.finish();
    if (QSqlError error = SendLogSchema::migrate(db, version, kSchemaVersion); error.isValid())
        return Outcome::failed(error);

    // Start-up keeps two years; the index on started_at makes this cheap when
    // nothing is old enough.
    query.prepare(QStringLiteral("DELETE FROM sends WHERE started_at < ?"));
    query.addBindValue(timeText(now.addYears(-kKeptYears)));
    if (!query.exec())
        return Outcome::failed(query.lastError());
    return {};
}

void SendLog::close()
{
    closeConnection();
    emit changed();
}

void SendLog::closeConnection()
{
    m_open = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        db.close();
}

bool SendLog::isOpen() const
{
    return m_open;
}

QSqlDatabase SendLog::database() const
{
    return m_open ? QSqlDatabase::database(m_connection, false) : QSqlDatabase();
}

FileResult SendLog::record(const SendRecord &job)
{
    // A log that can only be read said so when it was opened.
    if (!m_open || !m_writable)
        return FileResult::success();
    QSqlError error = insert(database(), job);
    QString note;
    if (isDamagedLogError(error)) {
        // The row goes to a new file in the damaged one's place.
        const Outcome outcome = setAsideAndPrepare(job.finishedAt, note);
        if (!outcome.refused.isEmpty()) {
            closeConnection();
            emit changed();
            return FileResult::failure(note.isEmpty() ? outcome.refused
                                                      : note + u' ' + outcome.refused);
        }
        m_open = outcome.ok();
        error = m_open ? insert(database(), job) : outcome.error;
    }
    if (!error.isValid()) {
        emit changed();
        return note.isEmpty() ? FileResult::success() : FileResult::failure(note);
    }
    closeConnection();
    emit changed();
    const QString failure = cannotWrite(m_path, logFailureReason(error));
    return FileResult::failure(note.isEmpty() ? failure : note + u' ' + failure);
}

QList<SendRecord> SendLog::newest(int count) const
{
    QList<SendRecord> records;
    if (!m_open || count <= 0)
        return records;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM sends ORDER BY started_at DESC, id DESC LIMIT ?")
                      .arg(QLatin1String(SendLogSchema::kColumns)));
    query.addBindValue(count);
    if (query.exec())
        while (query.next())
            records.append(SendLogSchema::recordFrom(query));
    readFailed(query.lastError());
    return records;
}

std::optional<QDateTime> SendLog::lastStartSince(JobKind kind, const QDate &day) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // A day's rows start at or after its date as a text.
    query.prepare(QStringLiteral("SELECT max(started_at) FROM sends WHERE started_at >= ? AND kind = ?"));
    query.addBindValue(day.toString(Qt::ISODate));
    query.addBindValue(jobKindKey(kind));
    if (query.exec() && query.next() && !query.value(0).isNull())
        return timeFromText(query.value(0).toString());
    readFailed(query.lastError());
    return std::nullopt;
}

std::optional<SendRecord> SendLog::recordById(qint64 id) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM sends WHERE id = ?")
                      .arg(QLatin1String(SendLogSchema::kColumns)));
    query.addBindValue(id);
    if (query.exec() && query.next())
        return SendLogSchema::recordFrom(query);
    readFailed(query.lastError());
    return std::nullopt;
}
