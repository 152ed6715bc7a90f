// A send log that cannot be opened or written is reported once and the
// program goes on without it; a damaged file is kept aside and a new log made.
#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogModel.h"

#include "support/FixtureDir.h"
#include "support/SendLogRows.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

const QDateTime kNow(QDate(2026, 12, 17), QTime(7, 0, 0));

SendRecord aJob(int frames = 2)
{
    SendRecord job;
    job.kind = JobKind::Duty;
    job.startedAt = kNow;
    job.finishedAt = kNow.addSecs(3);
    job.frames = frames;
    for (int k = 0; k < frames; ++k)
        job.lines.append(QStringLiteral("APTEKA NR %1 UL. DŁUGA").arg(k));
    return job;
}

// Overwrites with 0xFF every leaf of the index or table `index` but its first and
// last (the children of its root between them) in the closed log file
// `path`. Returns how many pages it spoiled; 0 when the index has no such leaves.
int spoilMiddleLeaves(const QString &path, const QString &index)
{
    const QString folder = QFileInfo(path).path();
    const QList<QStringList> size = queryLogFile(folder, QStringLiteral("PRAGMA page_size"));
    const QList<QStringList> root = queryLogFile(
        folder, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(index));
    const int pageSize = size.isEmpty() ? 0 : size[0][0].toInt();
    const int rootPage = root.isEmpty() ? 0 : root[0][0].toInt();
    QFile file(path);
    if (rootPage < 2 || pageSize <= 0 || !file.open(QIODevice::ReadWrite))
        return 0;
    file.seek(qint64(rootPage - 1) * pageSize);
    const QByteArray page = file.read(pageSize);
    // An interior page of an index (type 2) or a table (type 5): the cell
    // count at 3, the cell pointers from 12, each cell starting with its
    // left child's page number.
    if (page.size() != pageSize || (page[0] != 2 && page[0] != 5))
        return 0;
    const auto be16 = [&](int at) { return (uchar(page[at]) << 8) | uchar(page[at + 1]); };
    const auto be32 = [&](int at) { return quint32(be16(at)) << 16 | quint32(be16(at + 2)); };
    const int cells = be16(3);
    int spoiled = 0;
    for (int cell = 1; cell < cells; ++cell) {
        const quint32 child = be32(be16(12 + 2 * cell));
        file.seek(qint64(child - 1) * pageSize);
        file.write(QByteArray(pageSize, '\xff'));
        ++spoiled;
    }
    return spoiled;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What a log opened (and then written) in a child process said.
[[maybe_unused]] QByteArray openAndRecordIn(const QString &folder)
{
    SendLog log;
    const FileResult opened = log.open(folder, kNow);
    const FileResult recorded = log.record(aJob());
    return (opened.error + u'|' + (log.isOpen() ? u'1' : u'0') + u'|' + recorded.error).toUtf8();
}

// What a log opened in a child process said, and how many rows it listed.
[[maybe_unused]] QByteArray openAndListIn(const QString &folder)
{
    SendLog log;
    const FileResult opened = log.open(folder, kNow);
    const FileResult recorded = log.record(aJob());
    return (opened.error + u'|' + (log.isWritable() ? u'w' : log.isOpen() ? u'r' : u'0') + u'|'
            + recorded.error + u'|' + QString::number(log.newest(10).size()))
        .toUtf8();
}

TEST(SendLogFailures, AFolderInItsPlaceIsNamedAsSuch)
{
    FixtureDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dziennik.sqlite")));
    SendLog log;
    EXPECT_EQ(log.open(dir.path(), kNow).error.toStdString(),
              ("W miejscu dziennika wysyłek "
               + QDir::toNativeSeparators(dir.filePath(QStringLiteral("dziennik.sqlite")))
               + " jest folder, a nie plik. Program wysyła dalej, ale bez zapisu w dzienniku.")
                  .toStdString());
    EXPECT_FALSE(log.isOpen());
}

TEST(SendLogFailures, AFolderUnderARegularFileIsReportedAndNothingIsMade)
{
    FixtureDir dir;
    dir.write(QStringLiteral("plik"), "not a folder");
    const QString folder = dir.filePath(QStringLiteral("plik/orvanta"));
    SendLog log;
    const FileResult opened = log.open(folder, kNow);
    EXPECT_EQ(opened.error.toStdString(),
              ("Nie można otworzyć dziennika wysyłek "
               + QDir::toNativeSeparators(folder + "/dziennik.sqlite") + ": nie można "
               "utworzyć ani otworzyć pliku w tym folderze (unable to open database file). "
               "Program wysyła dalej, ale bez zapisu w dzienniku.").toStdString());
    EXPECT_FALSE(log.isOpen());
    // Reported once: the jobs that follow are sent without a word.
    EXPECT_TRUE(log.record(aJob()).ok());
    EXPECT_TRUE(log.newest(1).isEmpty());
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("plik")});
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
TEST(SendLogFailures, AFolderTheUserMayNotWriteInIsReported)
{
    FixtureDir dir;
    const ChildOutcome child = runUnprivileged([&] { return openAndRecordIn(dir.path()); });
    ASSERT_TRUE(child.ran);
    const QStringList said = QString::fromUtf8(child.output).split(u'|');
    ASSERT_EQ(said.size(), 3);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Nie można otworzyć dziennika wysyłek ")
                                   + dir.filePath(QStringLiteral("dziennik.sqlite: "))))
        << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("0"));
    EXPECT_EQ(said[2], QString());
    EXPECT_TRUE(dir.entries().isEmpty()) << dir.entries().join(u' ').toStdString();
}

// A log the user may read but not write (nor its folder): its rows are
// listed, the user hears once that new jobs are not recorded, and the file
// stays as it was.
TEST(SendLogFailures, ALogTheUserMayOnlyReadIsListedAndLeftAsItWas)
{
    FixtureDir dir;
    {
        SendLog log;
        ASSERT_TRUE(log.open(dir.path(), kNow).ok());
        ASSERT_TRUE(log.record(aJob()).ok());
    }
    const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                    | QFile::ReadOther);
    const QByteArray before = fileBytes(path);
    const QStringList entries = dir.entries();
    const ChildOutcome child = runUnprivileged([&] { return openAndListIn(dir.path()); });
    ASSERT_TRUE(child.ran);
    const QStringList said = QString::fromUtf8(child.output).split(u'|');
    ASSERT_EQ(said.size(), 4) << child.output.constData();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Dziennik wysyłek ") + path
                                   + QStringLiteral(" można tylko czytać: ")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(
        QStringLiteral("Program wysyła dalej, ale nowych wysyłek w nim nie zapisuje.")))
        << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("r"));
    EXPECT_EQ(said[2], QString()); // said once, at opening
    EXPECT_EQ(said[3], QStringLiteral("1"));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(dir.entries(), entries);
}
#endif

#ifndef Q_OS_WIN // symbolic links: Linux only
// SQLite opens the log and the files it keeps beside it through a link and
// writes where it points: in the shared folder a link there could point at
// anyone's file. The log stays closed, says which entry, and the file the
// link points to stays as it was.
TEST(SendLogFailures, ALinkWhereTheLogOrItsFilesShouldBeKeepsTheLogClosed)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        FixtureDir dir, elsewhere;
        const QString victim = elsewhere.write(QStringLiteral("prywatny"), QByteArray());
        const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
        const QString odd = path + QLatin1String(suffix);
        ASSERT_TRUE(QFile::link(victim, odd));
        SendLog log;
        const FileResult opened = log.open(dir.path(), kNow);
        EXPECT_EQ(opened.error.toStdString(),
                  ("Dziennik wysyłek " + path + " nie został otwarty: " + odd
                   + " nie jest zwykłym plikiem (to dowiązanie albo inny szczególny wpis), a "
                     "program nie pisze przez dowiązania w folderze, do którego piszą też inni. "
                     "Usuń ten wpis. Program wysyła dalej, ale bez zapisu w dzienniku.")
                      .toStdString())
            << suffix;
        EXPECT_FALSE(log.isOpen()) << suffix;
        EXPECT_TRUE(log.record(aJob()).ok()) << suffix;
        EXPECT_EQ(fileBytes(victim), QByteArray()) << suffix;
        EXPECT_EQ(elsewhere.entries(), QStringList{QStringLiteral("prywatny")}) << suffix;
        EXPECT_EQ(dir.entries(), QStringList{QFileInfo(odd).fileName()}) << suffix;
    }
}
#endif

QString setAsideText(const QString &path, const QString &copy)
{
    return QStringLiteral("Dziennik wysyłek %1 był uszkodzony: odłożono go jako %2 i założono nowy.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy));
}

// A real log of `rows` rows, wholly in its main file (the write-ahead log
// folded in when its last connection closed).
QByteArray realLogBytes(int rows)
{
    FixtureDir dir;
    if (!writeSendLogRows(dir.path(), SendLogRows{kNow.addDays(-30), rows, 600, 7}))
        return {};
    if (dir.entries() != QStringList{QStringLiteral("dziennik.sqlite")})
        return {};
    return dir.read(QStringLiteral("dziennik.sqlite"));
}

struct Damage
{
    const char *what;
    QByteArray (*bytes)();
};

void PrintTo(const Damage &c, std::ostream *os)
{
    *os << c.what;
}

class DamagedLog : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedLog, IsKeptAsideByteForByteAndANewLogTakesItsPlace)
{
    FixtureDir dir;
    const QByteArray damaged = GetParam().bytes();
    ASSERT_FALSE(damaged.isEmpty());
    const QString path = dir.write(QStringLiteral("dziennik.sqlite"), damaged);
    const QString copy = path + QStringLiteral(".uszkodzony");
    {
        SendLog log;
        EXPECT_EQ(log.open(dir.path(), kNow).error.toStdString(), setAsideText(path, copy).toStdString());
        ASSERT_TRUE(log.isOpen());
        EXPECT_TRUE(dir.read(QStringLiteral("dziennik.sqlite.uszkodzony")) == damaged);
        ASSERT_TRUE(log.record(aJob()).ok());
        EXPECT_EQ(log.newest(10).size(), 1);
    }

    // Damaged again: the next name, the first copy untouched.
    const QByteArray again = "SQLite format 3" + QByteArray(4000, '\xff');
    dir.write(QStringLiteral("dziennik.sqlite"), again);
    SendLog log;
    EXPECT_EQ(log.open(dir.path(), kNow).error.toStdString(),
              setAsideText(path, copy + QStringLiteral("-2")).toStdString());
    EXPECT_TRUE(dir.read(QStringLiteral("dziennik.sqlite.uszkodzony")) == damaged);
    EXPECT_TRUE(dir.read(QStringLiteral("dziennik.sqlite.uszkodzony-2")) == again);
    EXPECT_TRUE(log.record(aJob()).ok());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedLog, ::testing::Values(
    Damage{"not a database", [] { return QByteArray("To nie jest baza danych.\n").repeated(300); }},
    Damage{"cut in half", [] {
        const QByteArray whole = realLogBytes(2000);
        return whole.left(whole.size() / 2);
    }}));

// Damage the opening read does not reach: the leaves in the middle of the
// start-time index. A job whose start falls there (the clock was set back)
// meets it; the file is set aside then and the job goes to a new log.
TEST(SendLogFailures, DamageMetWhileRecordingIsSetAsideAndTheJobKept)
{
    FixtureDir dir;
    const SendLogRows rows{kNow.addDays(-30), 2000, 600, 7};
    ASSERT_TRUE(writeSendLogRows(dir.path(), rows));
    ASSERT_EQ(dir.entries(), QStringList{QStringLiteral("dziennik.sqlite")});
    const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
    ASSERT_GT(spoilMiddleLeaves(path, QStringLiteral("sends_by_start")), 0);
    const QByteArray damaged = dir.read(QStringLiteral("dziennik.sqlite"));

    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kNow).ok());
    SendRecord late = aJob();
    late.startedAt = rows.row(1000).startedAt.addSecs(1);
    EXPECT_EQ(log.record(late).error.toStdString(),
              setAsideText(path, path + QStringLiteral(".uszkodzony")).toStdString());
    EXPECT_TRUE(log.isOpen());
    EXPECT_TRUE(dir.read(QStringLiteral("dziennik.sqlite.uszkodzony")) == damaged);
    const QList<SendRecord> kept = log.newest(10);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].startedAt, late.startedAt);
}

// Damage in the middle of the table, which neither opening nor recording
// reaches: the list of the log window meets it as it reads on. It is said
// once, and the file is set aside as at opening, with a new log in its place.
// The full check finds damage no read has met yet, in the background.
struct FoundDamage
{
    const char *what;
    const char *spoiled;                   // the table or index spoiled
    void (*find)(SendLog &, SendLogModel &); // what meets the damage
};

void PrintTo(const FoundDamage &c, std::ostream *os)
{
    *os << c.what;
}

class DamageFoundLater : public ::testing::TestWithParam<FoundDamage> {};

TEST_P(DamageFoundLater, IsSaidOnceAndTheFileSetAside)
{
    FixtureDir dir;
    ASSERT_TRUE(writeSendLogRows(dir.path(), SendLogRows{kNow.addDays(-30), 2000, 600, 7}));
    const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
    ASSERT_GT(spoilMiddleLeaves(path, QString::fromLatin1(GetParam().spoiled)), 0);
    const QByteArray damaged = dir.read(QStringLiteral("dziennik.sqlite"));

    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kNow).ok());
    SendLogModel model(log);
    QStringList said;
    QObject::connect(&log, &SendLog::damageHandled,
                     [&](const FileResult &result) { said.append(result.error); });
    GetParam().find(log, model);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 20000));
    QTest::qWait(100);
    EXPECT_EQ(said, QStringList{setAsideText(path, path + QStringLiteral(".uszkodzony"))});
    EXPECT_TRUE(log.isWritable());
    EXPECT_TRUE(dir.read(QStringLiteral("dziennik.sqlite.uszkodzony")) == damaged);
    EXPECT_EQ(model.rowCount(), 0); // the new log
    EXPECT_TRUE(log.record(aJob()).ok());
    EXPECT_EQ(model.rowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, DamageFoundLater, ::testing::Values(
    FoundDamage{"the list reading on", "sends", [](SendLog &, SendLogModel &model) {
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
    }},
    FoundDamage{"the full check", "sends_by_start", [](SendLog &log, SendLogModel &) {
        log.checkIntegrity();
    }}));

TEST(SendLogFailures, ALogOfANewerVersionIsLeftAsItIs)
{
    FixtureDir dir;
    {
        SendLog log;
        ASSERT_TRUE(log.open(dir.path(), kNow).ok());
        ASSERT_TRUE(log.record(aJob()).ok());
    }
    queryLogFile(dir.path(), QStringLiteral("PRAGMA user_version = 7"));
    const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
    const QByteArray before = fileBytes(path);

    SendLog log;
    EXPECT_EQ(log.open(dir.path(), kNow.addYears(5)).error.toStdString(),
              ("Dziennik wysyłek " + QDir::toNativeSeparators(path) + " pochodzi z nowszej wersji programu (schemat 7) i "
               "pozostaje bez zmian. Program wysyła dalej, ale bez zapisu w dzienniku.").toStdString());
    EXPECT_FALSE(log.isOpen());
    EXPECT_TRUE(log.record(aJob()).ok());
    EXPECT_TRUE(fileBytes(path) == before);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("dziennik.sqlite")});
}

#ifndef Q_OS_WIN // a child process with a file size limit: Linux only
// A full disk, as a file-size limit that every write of the log's files
// would cross: the first job after it is refused, reported, and the log
// closes, so the jobs that follow are sent without another word.
TEST(SendLogFailures, AFullDiskIsReportedOnceAndTheLogCloses)
{
    FixtureDir dir;
    const QString path = dir.filePath(QStringLiteral("dziennik.sqlite"));
    const ChildOutcome child = runInChild([&] {
        SendLog log;
        if (!log.open(dir.path(), kNow).ok())
            return QByteArray("(not opened)");
        const qint64 largest = std::max(QFileInfo(path).size(), QFileInfo(path + "-wal").size());
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(largest), rlim_t(largest)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult first = log.record(aJob(16));
        const FileResult second = log.record(aJob(16));
        return (first.error + u'|' + (log.isOpen() ? u'1' : u'0') + u'|' + second.error).toUtf8();
    });
    ASSERT_TRUE(child.ran);
    const QStringList said = QString::fromUtf8(child.output).split(u'|');
    ASSERT_EQ(said.size(), 3) << child.output.constData();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Nie można zapisać wysyłki w dzienniku ") + path + u':'))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(". Program wysyła dalej, ale bez zapisu w dzienniku.")))
        << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("0"));
    EXPECT_EQ(said[2], QString());
}
#endif

} // namespace
