// The send log's rows as any outside tool reads them, its file's settings,
// and keeping two years.
#include "sending/sendlog/SendLog.h"

#include "support/FixtureDir.h"
#include "support/SendLogRows.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// Passed to the log as its clock and used as the start of the sample jobs, so no test here depends
// on the machine's date. It is a local time, and its stored text "2026-12-17T07:00:00" carries no
// offset.
const QDateTime kStart(QDate(2026, 12, 17), QTime(7, 0, 0));

// The column order sets the positions in the rows compared below, and ordering by id gives the
// rows in the order they were recorded.
const QString kColumnsAsText = QStringLiteral(
    "SELECT started_at, finished_at, kind, frames, failed_frames, lines, errors FROM sends ORDER BY id");

// Builds a finished job with fixed times, 07:00:00 to 07:00:15. The frame counts are taken as
// given and not checked against the number of lines, so a caller must choose a pair that fits the
// board it has in mind.
SendRecord job(JobKind kind, QStringList lines, int frames, int failedFrames = 0,
               QStringList errors = {})
{
    SendRecord record;
    record.kind = kind;
    record.startedAt = kStart;
    record.finishedAt = kStart.addSecs(15);
    record.lines = std::move(lines);
    record.frames = frames;
    record.failedFrames = failedFrames;
    record.errors = std::move(errors);
    return record;
}

// Pairs a kind with the exact word expected in the kind column.
struct KindCase
{
    JobKind kind;
    const char *key;
};

// GoogleTest finds this by argument-dependent lookup and prints the key for a failing case, where
// it would otherwise dump the struct's bytes.
void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.key;
}

class SendLogKinds : public ::testing::TestWithParam<KindCase> {};

// Checks one recorded job from both sides: the raw columns as a separate reader of the file gets
// them, then the record the log builds back from them. A mistake made the same way in writing and
// in reading would pass the second check but not the first.
TEST_P(SendLogKinds, AJobLeavesItsRowWithEveryColumn)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    const QStringList lines{QStringLiteral("APTEKA POD ORŁEM"), QStringLiteral("UL. ŻÓŁTA 5")};
    const FileResult recorded = log.record(job(GetParam().kind, lines, 2));
    ASSERT_TRUE(recorded.ok()) << recorded.error.toStdString();

    const QList<QStringList> rows = queryLogFile(dir.path(), kColumnsAsText);
    ASSERT_EQ(rows.size(), 1);
    // The two lines share one column, joined by a newline. A null QString equals an empty one, so
    // the last value shows that no error text is there, but not whether the column holds NULL or
    // an empty string.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("2026-12-17T07:00:00"),
                                     QStringLiteral("2026-12-17T07:00:15"),
                                     QString::fromLatin1(GetParam().key), QStringLiteral("2"),
                                     QStringLiteral("0"),
                                     QStringLiteral("APTEKA POD ORŁEM\nUL. ŻÓŁTA 5"), QString()}));
    // The lines are stored as UTF-8 text: Ł is C5 81, Ż C5 BB.
    const QList<QStringList> hex =
        queryLogFile(dir.path(), QStringLiteral("SELECT typeof(lines), hex(lines) FROM sends"));
    ASSERT_EQ(hex.size(), 1);
    EXPECT_EQ(hex[0][0], QStringLiteral("text"));
    EXPECT_TRUE(hex[0][1].contains(QStringLiteral("C581"))) << hex[0][1].toStdString();
    EXPECT_TRUE(hex[0][1].contains(QStringLiteral("C5BB"))) << hex[0][1].toStdString();

    // Asking for more rows than there are gives just the ones that exist.
    const QList<SendRecord> back = log.newest(5);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].kind, GetParam().kind);
    EXPECT_EQ(back[0].lines, lines);
    EXPECT_EQ(back[0].startedAt, kStart);
    EXPECT_EQ(back[0].finishedAt, kStart.addSecs(15));
}

// The keys are spelled out here and not taken from the log's code, so a changed stored word fails
// the test. Rows already in users' files keep the old word, which is why such a change matters.
INSTANTIATE_TEST_SUITE_P(EveryKind, SendLogKinds,
                         ::testing::Values(KindCase{JobKind::DailyInit, "daily-init"},
                                           KindCase{JobKind::Daily, "daily"},
                                           KindCase{JobKind::Duty, "duty"},
                                           KindCase{JobKind::Text, "text"},
                                           KindCase{JobKind::Blank, "blank"},
                                           KindCase{JobKind::Simulation, "simulation"}));

// No port is opened here: the record is filled as a fully failed job would leave it, and the test
// follows its counts and messages through the file and back.
TEST(SendLog, AJobOnAMissingPortRecordsEveryFrameFailedWithItsMessages)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    // The scrolling board: four pairs, every frame refused by the port.
    QStringList lines;
    for (int k = 1; k <= 8; ++k)
        lines.append(QStringLiteral("LINIA %1").arg(k));
    const QString refused = QStringLiteral("Unable to open com port (error code: 2)");
    ASSERT_TRUE(log.record(job(JobKind::Duty, lines, 4, 4, {refused, refused, refused, refused})).ok());

    const QList<QStringList> rows =
        queryLogFile(dir.path(), QStringLiteral("SELECT frames, failed_frames, errors FROM sends"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QStringLiteral("4"));
    EXPECT_EQ(rows[0][1], QStringLiteral("4"));
    // One message for each failed frame, repeats included: four equal texts joined by three
    // newlines, not folded into one.
    EXPECT_EQ(rows[0][2], QStringList(4, refused).join(u'\n'));

    const QList<SendRecord> back = log.newest(1);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].errors, QStringList(4, refused));
    // Eight lines in four frames make two lines a frame, so four failed frames lose 4 x 2 = 8
    // lines.
    EXPECT_EQ(back[0].failedLines(), 8);
}

// The daily send is recorded as two jobs, the board's preparation and then the data. The table
// keeps them in the order recorded, while newest() turns that order round.
TEST(SendLog, TheDailySendLeavesItsTwoRowsNewestFirst)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    const QStringList lines{QStringLiteral("APTEKA 1"), QStringLiteral("UL. KRÓTKA 1")};
    SendRecord preparation = job(JobKind::DailyInit, lines, 2);
    SendRecord data = job(JobKind::Daily, lines, 2);
    // The helper gives both records the same 15 seconds, so the times are reset to follow each
    // other: 07:00:00 to 07:00:03, then 07:00:03 to 07:00:06.
    preparation.finishedAt = kStart.addSecs(3);
    data.startedAt = kStart.addSecs(3);
    data.finishedAt = kStart.addSecs(6);
    ASSERT_TRUE(log.record(preparation).ok());
    ASSERT_TRUE(log.record(data).ok());

    const QList<QStringList> rows = queryLogFile(
        dir.path(), QStringLiteral("SELECT kind, started_at, finished_at FROM sends ORDER BY id"));
    EXPECT_EQ(rows, (QList<QStringList>{
                        {"daily-init", "2026-12-17T07:00:00", "2026-12-17T07:00:03"},
                        {"daily", "2026-12-17T07:00:03", "2026-12-17T07:00:06"}}));
    const QList<SendRecord> newest = log.newest(2);
    ASSERT_EQ(newest.size(), 2);
    EXPECT_EQ(newest[0].kind, JobKind::Daily);
    EXPECT_EQ(newest[1].kind, JobKind::DailyInit);
    // The day asked about is included, and the answer is the start of the data job, 07:00:03, not
    // that of its preparation. From the next day on, or for a kind with no row, there is no value.
    EXPECT_EQ(log.lastStartSince(JobKind::Daily, kStart.date()), kStart.addSecs(3));
    EXPECT_EQ(log.lastStartSince(JobKind::Daily, kStart.date().addDays(1)), std::nullopt);
    EXPECT_EQ(log.lastStartSince(JobKind::Text, kStart.date()), std::nullopt);
}

// Joining no lines and joining one empty line both give an empty string, so the log needs more
// than the joined text to give back the right list for each.
TEST(SendLog, AJobThatSendsNothingIsRecordedToo)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    ASSERT_TRUE(log.record(job(JobKind::Duty, {}, 0)).ok());
    // One empty line is not the same as none.
    ASSERT_TRUE(log.record(job(JobKind::Text, {QString()}, 1)).ok());

    const QList<SendRecord> back = log.newest(2);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].lines, QStringList{QString()});
    // Newest first, so the job without lines, recorded first under id 1, comes second.
    EXPECT_TRUE(back[1].lines.isEmpty());
    EXPECT_EQ(back[1].frames, 0);
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("SELECT lines, errors FROM sends WHERE id = 1")),
              (QList<QStringList>{{QString(), QString()}}));
}

// Both settings are kept in the database file itself, so a separate connection can read them. The
// query helper returns text, hence the version number turned into a string.
TEST(SendLog, TheFileIsInWalModeWithItsSchemaVersion)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    EXPECT_EQ(log.filePath(), dir.filePath(QStringLiteral("dziennik.sqlite")));
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("PRAGMA journal_mode")),
              (QList<QStringList>{{"wal"}}));
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("PRAGMA user_version")),
              (QList<QStringList>{{QString::number(SendLog::kSchemaVersion)}}));
}

// The settings folder is shared by a group: so is the log, and the files
// SQLite makes beside it while it is open.
TEST(SendLog, ALogInAGroupWritableFolderIsGroupWritable)
{
    FixtureDir dir;
    // The mode must be set before the log is opened, because the files are created from then on.
    // 2775 gives the group write access, and the leading 2 makes new files take the folder's
    // group.
    dir.setMode(02775);
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart).ok());
    // A written row while the log stays open makes sure the write-ahead file exists when the
    // folder is listed. SQLite removes that file when the last connection closes.
    ASSERT_TRUE(log.record(job(JobKind::Duty, {QStringLiteral("A")}, 1)).ok());
    for (const QString &name : dir.entries())
        EXPECT_TRUE(QFile::permissions(dir.filePath(name)).testFlag(QFile::WriteGroup))
            << name.toStdString();
    // Without this the loop above could pass on the main file alone.
    EXPECT_TRUE(dir.entries().contains(QStringLiteral("dziennik.sqlite-wal")));
}

// The inner block destroys the first log before the second one opens the same file, as happens
// between two runs of the program. The blank board's lines are 20 spaces each, so the test also
// shows that nothing trims them on the way.
TEST(SendLog, RowsOutliveTheLogAndComeBackWhenItIsOpenedAgain)
{
    FixtureDir dir;
    {
        SendLog log;
        ASSERT_TRUE(log.open(dir.path(), kStart).ok());
        ASSERT_TRUE(log.record(job(JobKind::Blank, {QString(20, u' '), QString(20, u' ')}, 2)).ok());
    }
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kStart.addDays(1)).ok());
    ASSERT_TRUE(log.record(job(JobKind::Text, {QStringLiteral("ZAMKNIĘTE")}, 1)).ok());
    const QList<SendRecord> back = log.newest(5);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].kind, JobKind::Blank);
    EXPECT_EQ(back[1].lines, QStringList(2, QString(20, u' ')));
}

// Two logs are open at once, and the first is destroyed while the second still has rows to write.
// Closing one must not close or redirect the other.
TEST(SendLog, LogsInOneProcessKeepToTheirOwnFiles)
{
    FixtureDir first;
    FixtureDir second;
    // Held by pointer so that it can be destroyed halfway through the test.
    auto one = std::make_unique<SendLog>();
    SendLog two;
    ASSERT_TRUE(one->open(first.path(), kStart).ok());
    ASSERT_TRUE(two.open(second.path(), kStart).ok());
    ASSERT_TRUE(one->record(job(JobKind::Duty, {QStringLiteral("A")}, 1)).ok());
    one.reset();
    ASSERT_TRUE(two.record(job(JobKind::Text, {QStringLiteral("B")}, 1)).ok());
    ASSERT_TRUE(two.record(job(JobKind::Text, {QStringLiteral("C")}, 1)).ok());
    EXPECT_EQ(queryLogFile(first.path(), QStringLiteral("SELECT lines FROM sends")),
              (QList<QStringList>{{"A"}}));
    EXPECT_EQ(queryLogFile(second.path(), QStringLiteral("SELECT lines FROM sends ORDER BY id")),
              (QList<QStringList>{{"B"}, {"C"}}));
}

// The age limit is counted from the time passed to open(), not from the machine's clock.
TEST(SendLog, OpeningKeepsTwoYearsOfRows)
{
    FixtureDir dir;
    // One row a day from 1 December 2024 to 31 December 2026.
    SendLogRows rows{QDateTime(QDate(2024, 12, 1), QTime(12, 0)), 761, 24 * 3600, 0};
    ASSERT_TRUE(writeSendLogRows(dir.path(), rows));

    // Two years before 17 December 2026 12:00:00 is 17 December 2024
    // 12:00:00: the row started at that very second stays.
    SendLog log;
    // Of the 761 rows, the 16 from 1 to 16 December 2024 are older than the limit and go, which
    // leaves 745. Rows dated after the opening time, 18 to 31 December 2026, stay as well.
    ASSERT_TRUE(log.open(dir.path(), QDateTime(QDate(2026, 12, 17), QTime(12, 0))).ok());
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("SELECT min(started_at), count(*) FROM sends")),
              (QList<QStringList>{{"2024-12-17T12:00:00", "745"}}));

    // Rows are only removed when the log is opened.
    ASSERT_TRUE(log.record(job(JobKind::Duty, {QStringLiteral("A")}, 1)).ok());
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("SELECT count(*) FROM sends")),
              (QList<QStringList>{{"746"}}));
}

} // namespace
