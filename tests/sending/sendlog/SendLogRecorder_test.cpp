// What the window records of each job it ran, and what the status bar says
// when the log cannot be used.
#include "sending/sendlog/SendLogRecorder.h"

#include "model/settings/Settings.h"
#include "support/FixtureDir.h"
#include "support/SendLogRows.h"
#ifndef Q_OS_WIN
#include "support/Unprivileged.h"
#endif

#include <QFile>


#include <gtest/gtest.h>

#include <ostream>

namespace {

const QDateTime kSevenAm(QDate(2026, 12, 17), QTime(7, 0, 0));

struct KindCase
{
    SendKind kind;
    bool dataHeader;
    bool simulated;
    const char *key;
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.key << (c.dataHeader ? " data" : " init") << (c.simulated ? " simulated" : "");
}

class KindOfJob : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindOfJob, NamesWhatTheJobWasFor)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(jobKindKey(jobKindOf(c.kind, c.dataHeader, c.simulated)).toStdString(),
              std::string(c.key));
}

INSTANTIATE_TEST_SUITE_P(Table, KindOfJob, ::testing::Values(
    KindCase{SendKind::Automatic, false, false, "daily-init"},
    KindCase{SendKind::Automatic, true, false, "daily"},
    // A daily send that falls due while the simulation runs is still the daily send.
    KindCase{SendKind::Automatic, true, true, "daily"},
    KindCase{SendKind::Duty, true, false, "duty"},
    KindCase{SendKind::Duty, true, true, "simulation"},
    KindCase{SendKind::FreeText, true, false, "text"},
    KindCase{SendKind::BlankBoard, true, false, "blank"}));

EndedJob fourLines()
{
    EndedJob job;
    job.kind = JobKind::Duty;
    job.startedAt = kSevenAm;
    job.finishedAt = kSevenAm.addSecs(5);
    job.frames = 4;
    const char *texts[] = {"APTEKA POD ORŁEM", "UL. DŁUGA 1", "APTEKA CENTRALNA", "RYNEK 5",
                           "NOT SENT"};
    for (int k = 0; k < 5; ++k)
        job.lines[std::size_t(k)] = QString::fromUtf8(texts[k]).toLatin1();
    job.lines[0] = "APTEKA POD OR\xA3" "EM"; // Ł in Windows-1250
    job.lines[1] = "UL. D\xA3UGA 1";
    return job;
}

TEST(RecordOf, KeepsTheLinesAsTypedAndEachFailureWithItsAdvice)
{
    EndedJob job = fourLines();
    job.failures = {QStringLiteral("Unable to open com port (error code: 2)\n"
                                   "Nie ma portu /dev/ttyS0: sprawdź kabel."),
                    QStringLiteral("Write timeout")};
    const SendRecord row = recordOf(job);
    EXPECT_EQ(row.kind, JobKind::Duty);
    EXPECT_EQ(row.startedAt, kSevenAm);
    EXPECT_EQ(row.finishedAt, kSevenAm.addSecs(5));
    EXPECT_EQ(row.frames, 4);
    EXPECT_EQ(row.lines, (QStringList{QStringLiteral("APTEKA POD ORŁEM"),
                                      QStringLiteral("UL. DŁUGA 1"),
                                      QStringLiteral("APTEKA CENTRALNA"),
                                      QStringLiteral("RYNEK 5")}));
    EXPECT_EQ(row.failedFrames, 2);
    // The advice in Polish stays with its failure, on the same line.
    EXPECT_EQ(row.errors, (QStringList{QStringLiteral("Unable to open com port (error code: 2). "
                                                      "Nie ma portu /dev/ttyS0: sprawdź kabel."),
                                       QStringLiteral("Write timeout")}));
}

TEST(RecordOf, FramesNeverSentCountAsFailedWithTheReason)
{
    EndedJob job = fourLines();
    job.failures = {QStringLiteral("Write timeout")};
    job.framesNotSent = 2;
    const SendRecord row = recordOf(job);
    EXPECT_EQ(row.failedFrames, 3);
    ASSERT_EQ(row.errors.size(), 3);
    EXPECT_EQ(row.errors[1], QStringLiteral("Wysyłanie przerwane: program został zamknięty"));
    EXPECT_EQ(row.failedLines(), 3);
}

TEST(RecordOf, AJobThatSendsNothingHasNoLines)
{
    EndedJob job = fourLines();
    job.frames = 0;
    const SendRecord row = recordOf(job);
    EXPECT_TRUE(row.lines.isEmpty());
    EXPECT_EQ(row.failedFrames, 0);
}

TEST(RecordOf, PairsOnTheScrollingBoard)
{
    EndedJob job = fourLines();
    job.frames = 2;
    job.boardKind = 1;
    EXPECT_EQ(recordOf(job).lines.size(), 4);
}

Settings sendsAtSeven(const char *lastSent)
{
    Settings settings;
    settings.SendAtHour = 1;
    settings.SendHour = 7;
    settings.SendMinute = 0;
    settings.LastSentDate = QString::fromLatin1(lastSent);
    return settings;
}

TEST(SendLogRecorder, RecordsInTheLogAndReadsTheStatusFromIt)
{
    FixtureDir dir;
    SendLogRecorder recorder;
    ASSERT_TRUE(recorder.open(dir.path(), kSevenAm).ok());
    EXPECT_TRUE(recorder.log().isOpen());

    EndedJob job = fourLines();
    job.kind = JobKind::Daily;
    job.failures = {QStringLiteral("Write timeout")};
    ASSERT_TRUE(recorder.record(job).ok());
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("SELECT kind, failed_frames, errors FROM sends")),
              (QList<QStringList>{{"daily", "1", "Write timeout"}}));
    // Today's send is known from the daily check, no longer from a daily row
    // of the log (a row may be a try that failed).
    DailySendNews counted;
    counted.countedOn = kSevenAm.date();
    EXPECT_EQ(recorder.statusText(sendsAtSeven("2026-12-16"), counted, kSevenAm.addSecs(60))
                  .toStdString(),
              "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 1 z 4 linii nie wysłano");
    EXPECT_EQ(recorder.statusText(sendsAtSeven("2026-12-16"), DailySendNews(), kSevenAm.addSecs(60))
                  .toStdString(),
              "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");
}

// A retry of the daily send is kept in the kind column as the key with its
// number, and read back as the kind and the number; outside tools still find
// the daily send's rows by "daily%".
TEST(SendLogRecorder, RecordsARetryInTheKind)
{
    FixtureDir dir;
    SendLogRecorder recorder;
    ASSERT_TRUE(recorder.open(dir.path(), kSevenAm).ok());
    for (const JobKind kind : {JobKind::DailyInit, JobKind::Daily}) {
        EndedJob job = fourLines();
        job.kind = kind;
        job.retry = 3;
        job.failures = {QStringLiteral("Unable to open com port (error code: 2)")};
        ASSERT_TRUE(recorder.record(job).ok());
    }
    EXPECT_EQ(queryLogFile(dir.path(), QStringLiteral("SELECT kind FROM sends ORDER BY id")),
              (QList<QStringList>{{"daily-init-retry-3"}, {"daily-retry-3"}}));
    const QList<SendRecord> back = recorder.log().newest(2);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].kind, JobKind::Daily);
    EXPECT_EQ(back[0].retry, 3);
    EXPECT_EQ(back[1].kind, JobKind::DailyInit);
    EXPECT_EQ(back[1].retry, 3);
}

// Without a log the status bar still tells what this run sent, and says
// that nothing older is known.
TEST(SendLogRecorder, WithoutTheLogTheStatusComesFromThisRunsJobs)
{
    FixtureDir dir;
    SendLogRecorder recorder;
    const FileResult opened = recorder.open(dir.filePath(QStringLiteral("missing")), kSevenAm);
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(recorder.log().isOpen());
    const Settings sentToday = sendsAtSeven("2026-12-17");
    DailySendNews countedToday;
    countedToday.countedOn = kSevenAm.date();
    EXPECT_EQ(recorder.statusText(sentToday, DailySendNews(), kSevenAm).toStdString(),
              "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)");

    EndedJob preparation = fourLines();
    preparation.kind = JobKind::DailyInit;
    preparation.failures = {QStringLiteral("Write timeout")};
    EndedJob data = fourLines();
    data.kind = JobKind::Daily;
    data.startedAt = kSevenAm.addSecs(5);
    EXPECT_TRUE(recorder.record(preparation).ok());
    EXPECT_TRUE(recorder.record(data).ok());
    EXPECT_EQ(recorder.statusText(sentToday, countedToday, kSevenAm.addSecs(60)).toStdString(),
              "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 4 linie, "
              "przygotowanie tablicy: 1 z 4 linii nie wysłano");

    // The next morning, before the set time, the day's send is awaited
    // though this run has sent; sent at start-up, this run sends no more,
    // and the status says the board keeps the duty of that day (changed:
    // it used to show the last send as if it were today's).
    const QDateTime nextMorning = kSevenAm.addDays(1).addSecs(-3600);
    EXPECT_EQ(recorder.statusText(sentToday, countedToday, nextMorning).toStdString(),
              "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");
    Settings atStartUp = sentToday;
    atStartUp.SendAtHour = 0;
    EXPECT_EQ(recorder.statusText(atStartUp, countedToday, nextMorning).toStdString(),
              "Tablica pokazuje dyżur wysłany przy uruchomieniu programu 17.12.2026");
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
// A log the user may only read: the status tells the last send, of this run
// or else from the log, and says that the log is read-only and new sends are
// not recorded (it used to call the log unavailable).
TEST(SendLogRecorder, WithALogThatCanOnlyBeReadTheStatusSaysSo)
{
    FixtureDir dir;
    {
        SendLogRecorder writer;
        ASSERT_TRUE(writer.open(dir.path(), kSevenAm).ok());
        EndedJob yesterday = fourLines();
        yesterday.startedAt = kSevenAm.addDays(-1);
        yesterday.finishedAt = yesterday.startedAt.addSecs(5);
        ASSERT_TRUE(writer.record(yesterday).ok());
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("dziennik.sqlite")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const ChildOutcome child = runUnprivileged([&] {
        SendLogRecorder recorder;
        const FileResult opened = recorder.open(dir.path(), kSevenAm);
        const Settings settings = sendsAtSeven("2026-12-17");
        QString said = recorder.statusText(settings, DailySendNews(), kSevenAm.addSecs(60));
        EndedJob now = fourLines();
        now.kind = JobKind::Text;
        now.startedAt = kSevenAm.addSecs(600);
        (void)recorder.record(now);
        said += u'|' + recorder.statusText(settings, DailySendNews(), kSevenAm.addSecs(660));
        return (QString::number(recorder.log().isOpen()) + QString::number(recorder.log().isWritable())
                + u'|' + said)
            .toUtf8();
    });
    ASSERT_TRUE(child.ran);
    const QString readOnly =
        QStringLiteral("Dziennik wysyłek jest tylko do odczytu: nowe wysyłki nie są w nim zapisywane.");
    EXPECT_EQ(QString::fromUtf8(child.output).toStdString(),
              (QStringLiteral("10|Ostatnia wysyłka: 16.12.2026 07:00 — dyżur, 4 linie, bez błędów. ")
               + readOnly + QStringLiteral("|Ostatnia wysyłka: 17.12.2026 07:10 — tekst, 4 linie, bez błędów. ")
               + readOnly)
                  .toStdString());
}
#endif

} // namespace
