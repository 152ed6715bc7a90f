// The status bar's text about the last send and today's daily send, and the
// words it shares with the log window.
#include "sending/sendlog/SendStatus.h"

#include "sending/SendWording.h"
#include "sending/sendlog/SendLog.h"
#include "support/FixtureDir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The start of the sample sends and also the default send time of dailyAt(), so a status asked for
// shortly after it falls just past the daily send.
const QDateTime kSevenAm(QDate(2026, 12, 17), QTime(7, 0, 0));

// The first argument chooses when the daily send happens: 1 at the given time, 0 at start-up, 2
// not at all. The duty change is left at its default, with which the texts speak of the calendar
// day.
Settings dailyAt(quint8 sendAtHour, qint32 hour = 7, qint32 minute = 0)
{
    Settings settings;
    settings.SendAtHour = sendAtHour;
    settings.SendHour = hour;
    settings.SendMinute = minute;
    return settings;
}

struct StatusCase
{
    const char *what;
    // With no last send, logOpen decides the wording: an open log without rows means nothing was
    // sent, a closed one means it is not known. A last send that is present is told even when the
    // log is closed.
    std::optional<LastSend> last;
    bool logOpen;
    Settings settings;
    DailySendNews daily;
    const char *text;
};

// Today's daily send has counted in this run.
DailySendNews countedOn(const QDate &day = kSevenAm.date())
{
    DailySendNews news;
    news.countedOn = day;
    return news;
}

// No send counted, none failed and no missing duty: the state of a run that has not yet tried.
const DailySendNews kNotYet;

// Today's last try failed for `failure`; the next comes at `retry`.
DailySendNews failedToday(const char *failure, const std::optional<QDateTime> &retry)
{
    // The retry time is optional, and a failure without one is still today's failure.
    DailySendNews news;
    news.failedOn = kSevenAm.date();
    news.failure = QString::fromUtf8(failure);
    news.retryAt = retry;
    return news;
}

DailySendNews noDutyOn(const QDate &day)
{
    DailySendNews news;
    news.noDutyOn = day;
    return news;
}

void PrintTo(const StatusCase &c, std::ostream *os)
{
    *os << c.what;
}

class StatusText : public ::testing::TestWithParam<StatusCase> {};

// The status is asked for at 07:01:00. That makes a retry at 07:05 still to come and one at
// 07:00:30 already past, which the cases below rely on.
TEST_P(StatusText, SaysWhatTheBoardLastGot)
{
    const StatusCase &c = GetParam();
    EXPECT_EQ(sendStatusText(c.last, c.logOpen, c.settings, c.daily, kSevenAm.addSecs(60)).toStdString(),
              std::string(c.text));
}

const LastSend kDaily{JobKind::Daily, kSevenAm, 14, 0, 0};

// Works on a copy, so the shared sample stays as it is. Lines lost in the data and in the
// preparation are counted apart because the text reports them apart.
LastSend with(LastSend last, int failedLines, int failedPreparationLines = 0)
{
    last.failedLines = failedLines;
    last.failedPreparationLines = failedPreparationLines;
    return last;
}

// The cases fix which fact wins. Today's missing duty goes before today's failure, and both go
// before the last send. A retry is mentioned only while it is ahead and still today: 07:05 is
// shown, 07:00:30 and tomorrow's 07:00 are not. If the daily send has not counted, the text waits
// for it, unless none is configured. At start-up a count from 15 December is still enough on the
// 17th, because that send happens once a run, while at a set time yesterday's count is not.
INSTANTIATE_TEST_SUITE_P(Table, StatusText, ::testing::Values(
    StatusCase{"daily sent, no errors", kDaily, true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 14 linii, bez błędów"},
    StatusCase{"daily sent, three lines lost", with(kDaily, 3), true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 3 z 14 linii nie wysłano"},
    StatusCase{"every frame lost", with(kDaily, 14, 14), true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 14 z 14 linii nie wysłano, "
               "przygotowanie tablicy: 14 z 14 linii nie wysłano"},
    StatusCase{"only the preparation lost lines", with(kDaily, 0, 2), true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 14 linii, "
               "przygotowanie tablicy: 2 z 14 linii nie wysłano"},
    StatusCase{"not yet sent today", kDaily, true, dailyAt(1), kNotYet,
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"},
    StatusCase{"not yet sent, another time", std::nullopt, true, dailyAt(1, 6, 5), kNotYet,
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 06:05)"},
    StatusCase{"a stored hour of 24 is the check's 23:00", kDaily, true, dailyAt(1, 24, 0), kNotYet,
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 23:00)"},
    StatusCase{"not yet sent, daily send at start-up", kDaily, true, dailyAt(0), kNotYet,
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka przy uruchomieniu programu)"},
    StatusCase{"no daily send configured", kDaily, true, dailyAt(2), kNotYet,
               "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 14 linii, bez błędów"},
    StatusCase{"a log with no rows", std::nullopt, true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: brak"},
    StatusCase{"no log and nothing sent in this run", std::nullopt, false, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)"},
    StatusCase{"a job with nothing to send", LastSend{JobKind::Duty, kSevenAm.addSecs(3600), 0, 0, 0},
               true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 08:00 — dyżur, brak linii do wysłania"},
    StatusCase{"free text of two lines", LastSend{JobKind::Text, kSevenAm, 2, 0, 0}, false,
               dailyAt(1), countedOn(), "Ostatnia wysyłka: 17.12.2026 07:00 — tekst, 2 linie, bez błędów"},
    StatusCase{"blank board", LastSend{JobKind::Blank, kSevenAm, 2, 2, 0}, true, dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — gaszenie tablicy, 2 z 2 linii nie wysłano"},
    StatusCase{"simulation of one line", LastSend{JobKind::Simulation, kSevenAm, 1, 0, 0}, true,
               dailyAt(1), countedOn(),
               "Ostatnia wysyłka: 17.12.2026 07:00 — symulacja, 1 linia, bez błędów"},
    StatusCase{"today's try failed, next at 07:05", kDaily, true, dailyAt(1),
               failedToday("nie ma portu /dev/ttyUSB0", kSevenAm.addSecs(300)),
               "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu /dev/ttyUSB0. "
               "Kolejna próba o 07:05."},
    StatusCase{"failed at start-up, the port busy", kDaily, true, dailyAt(0),
               failedToday("port jest zajęty przez inny program", kSevenAm.addSecs(300)),
               "Dzisiejszy dyżur nie dotarł do tablicy: port jest zajęty przez inny program. "
               "Kolejna próba o 07:05."},
    StatusCase{"failed late, no retry before midnight", kDaily, true, dailyAt(1),
               failedToday("nie ma portu COM1", kSevenAm.addDays(1)),
               "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu COM1."},
    StatusCase{"the retry's time has passed", kDaily, true, dailyAt(1),
               failedToday("nie ma portu /dev/ttyUSB0", kSevenAm.addSecs(30)),
               "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu /dev/ttyUSB0."},
    StatusCase{"the retry found today's duty deleted", kDaily, true, dailyAt(1),
               [] { DailySendNews n = failedToday("nie ma portu /dev/ttyUSB0", kSevenAm.addSecs(30));
                    // The earlier failure stays in the news when the retry finds no duty; the
                    // missing duty is the later fact and must hide it.
                    n.noDutyOn = kSevenAm.date(); return n; }(),
               "Na dziś nie ma dyżuru na liście — tablica pokazuje poprzedni."},
    StatusCase{"a failure of yesterday", kDaily, true, dailyAt(1),
               [] { DailySendNews n = failedToday("x", std::nullopt);
                    // Only the date is moved to yesterday, so the text "x" appearing in the result
                    // would show that the date was not checked.
                    n.failedOn = kSevenAm.date().addDays(-1); return n; }(),
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"},
    StatusCase{"no duty for today", kDaily, true, dailyAt(1), noDutyOn(kSevenAm.date()),
               "Na dziś nie ma dyżuru na liście — tablica pokazuje poprzedni."},
    StatusCase{"no duty for today, at start-up", kDaily, true, dailyAt(0), noDutyOn(kSevenAm.date()),
               "Na dziś nie ma dyżuru na liście — tablica pokazuje poprzedni."},
    StatusCase{"no duty yesterday", kDaily, true, dailyAt(1), noDutyOn(kSevenAm.date().addDays(-1)),
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"},
    StatusCase{"sent at start-up on an earlier day", kDaily, true, dailyAt(0),
               countedOn(kSevenAm.date().addDays(-2)),
               "Tablica pokazuje dyżur wysłany przy uruchomieniu programu 15.12.2026"},
    StatusCase{"sent at start-up, then free text", LastSend{JobKind::Text, kSevenAm, 2, 0, 0}, true,
               dailyAt(0), countedOn(kSevenAm.date().addDays(-2)),
               "Ostatnia wysyłka: 17.12.2026 07:00 — tekst, 2 linie, bez błędów"},
    StatusCase{"sent at a set time yesterday", kDaily, true, dailyAt(1),
               countedOn(kSevenAm.date().addDays(-1)),
               "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"}));

// One second a frame and one more: 14 frames end 15 seconds after the start, which is when the
// tests start the data job that follows a preparation. The lines depend only on their count, so
// two jobs of equal count carry the same lines.
SendRecord job(JobKind kind, const QDateTime &start, int lineCount, int frames, int failedFrames)
{
    SendRecord record;
    record.kind = kind;
    record.startedAt = start;
    record.finishedAt = start.addSecs(frames + 1);
    for (int k = 1; k <= lineCount; ++k)
        record.lines.append(QStringLiteral("APTEKA %1").arg(k));
    record.frames = frames;
    record.failedFrames = failedFrames;
    return record;
}

// The records go in newest first, as the log's newest() gives them. The result starts with the
// preparation at 07:00:00, not with the data at 07:00:15, and keeps the 14 lines of the data
// instead of adding up both jobs.
TEST(LastSendOf, TheDailySendIsOneSendFromItsPreparationOn)
{
    const SendRecord preparation = job(JobKind::DailyInit, kSevenAm, 14, 14, 1);
    const SendRecord data = job(JobKind::Daily, kSevenAm.addSecs(15), 14, 14, 3);
    const std::optional<LastSend> last = lastSendOf({data, preparation});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->kind, JobKind::Daily);
    EXPECT_EQ(last->startedAt, kSevenAm);
    EXPECT_EQ(last->lines, 14);
    EXPECT_EQ(last->failedLines, 3);
    EXPECT_EQ(last->failedPreparationLines, 1);
}

// A preparation is joined to the data only when the lines are the same. Here it has 4 lines
// against 14, so its start and its 4 lost lines must stay out of the result.
TEST(LastSendOf, TakesInOnlyThePreparationOfTheSameLines)
{
    const SendRecord otherDuty = job(JobKind::DailyInit, kSevenAm, 4, 4, 4);
    const SendRecord data = job(JobKind::Daily, kSevenAm.addSecs(15), 14, 14, 0);
    const std::optional<LastSend> last = lastSendOf({data, otherDuty});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->startedAt, data.startedAt);
    EXPECT_EQ(last->failedPreparationLines, 0);

    // Any other newest job stands alone, even with a daily send right behind it.
    const std::optional<LastSend> text = lastSendOf({job(JobKind::Text, kSevenAm, 2, 2, 0), data});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, JobKind::Text);
    EXPECT_EQ(lastSendOf({}), std::nullopt);
}

// The scrolling board sends a pair a frame: a lost frame is two lost lines.
TEST(LastSendOf, CountsTheLinesOfLostPairsOnTheScrollingBoard)
{
    // 14 lines in 7 frames are two a frame, so 2 failed frames lose 4 lines.
    const std::optional<LastSend> last = lastSendOf({job(JobKind::Duty, kSevenAm, 14, 7, 2)});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->lines, 14);
    EXPECT_EQ(last->failedLines, 4);
    EXPECT_EQ(sendStatusText(last, true, dailyAt(1), countedOn(), kSevenAm).toStdString(),
              "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur, 4 z 14 linii nie wysłano");
}

// Recorded in the settings file by an earlier run today: the check will not
// send again today, so the status must not promise it.
TEST(StatusText, TodayRecordedByAnEarlierRunCounts)
{
    // The news stays empty in both halves, so the stored date alone decides: today's date lets the
    // last send be shown, yesterday's makes the status wait.
    Settings settings = dailyAt(1);
    settings.LastSentDate = QStringLiteral("2026-12-17");
    EXPECT_EQ(sendStatusText(kDaily, true, settings, kNotYet, kSevenAm.addSecs(3600)).toStdString(),
              "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny, 14 linii, bez błędów");
    settings.LastSentDate = QStringLiteral("2026-12-16");
    EXPECT_EQ(sendStatusText(kDaily, true, settings, kNotYet, kSevenAm.addSecs(3600)).toStdString(),
              "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");
}

// The status over the real log through a day: before 07:00 it waits for the
// daily send, whatever else was sent; after it, it tells how the send went;
// after midnight it waits again.
TEST(SendStatusOverTheLog, ADayBeforeAndAfterItsDailySend)
{
    FixtureDir dir;
    SendLog log;
    ASSERT_TRUE(log.open(dir.path(), kSevenAm.addSecs(-3600)).ok());
    Settings settings = dailyAt(1);
    // Left unchanged for the rest of the test, so from here on the status changes through the log,
    // the news and the time.
    settings.LastSentDate = QStringLiteral("2026-12-16"); // as read at start-up
    DailySendNews daily;
    // Two rows are enough, since a daily send is at most a preparation and its data. The lambda
    // captures by reference and so sees each later change to the news and the log.
    const auto status = [&](const QDateTime &now) {
        return sendStatusText(lastSendOf(log.newest(2)), log.isOpen(), settings, daily, now)
            .toStdString();
    };

    // Yesterday's full send and a free text at 06:40 today. At 06:50 the newest row is the text,
    // yet the status must speak of the daily send still to come.
    ASSERT_TRUE(log.record(job(JobKind::DailyInit, kSevenAm.addDays(-1), 14, 14, 0)).ok());
    ASSERT_TRUE(log.record(job(JobKind::Daily, kSevenAm.addDays(-1).addSecs(15), 14, 14, 0)).ok());
    ASSERT_TRUE(log.record(job(JobKind::Text, kSevenAm.addSecs(-1200), 2, 2, 0)).ok());
    EXPECT_EQ(status(kSevenAm.addSecs(-600)),
              "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");

    // The data job loses 3 of its 14 lines. The log would say so, but the news of the failure,
    // with its retry at 07:05, goes first.
    ASSERT_TRUE(log.record(job(JobKind::DailyInit, kSevenAm, 14, 14, 0)).ok());
    ASSERT_TRUE(log.record(job(JobKind::Daily, kSevenAm.addSecs(15), 14, 14, 3)).ok());
    daily.failedOn = kSevenAm.date();
    daily.failure = QStringLiteral("port jest zajęty przez inny program");
    daily.retryAt = kSevenAm.addSecs(300);
    EXPECT_EQ(status(kSevenAm.addSecs(60)),
              "Dzisiejszy dyżur nie dotarł do tablicy: port jest zajęty przez inny program. "
              "Kolejna próba o 07:05.");

    // The retry leaves a second pair of rows, and these are now the newest two, so the status
    // takes its time and its clean result from them.
    ASSERT_TRUE(log.record(job(JobKind::DailyInit, kSevenAm.addSecs(300), 14, 14, 0)).ok());
    ASSERT_TRUE(log.record(job(JobKind::Daily, kSevenAm.addSecs(315), 14, 14, 0)).ok());
    // The news is replaced as a whole. Setting only the counted date would leave the old failure
    // of the same day beside it.
    daily = DailySendNews();
    daily.countedOn = kSevenAm.date();
    EXPECT_EQ(status(kSevenAm.addSecs(360)),
              "Ostatnia wysyłka: 17.12.2026 07:05 — dyżur dzienny, 14 linii, bez błędów");

    // Ten seconds past midnight neither the log nor the news has changed; the count of the 17th
    // simply no longer covers the day.
    EXPECT_EQ(status(QDateTime(kSevenAm.date().addDays(1), QTime(0, 0, 10))),
              "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");
}

// The log window names a stored kind; a retry of the daily send is named as
// such, and a text this version does not know is shown as stored.
TEST(JobKindName, NamesRetriesOfTheDailySend)
{
    // A retry number is accepted from 1 up and may have several digits. Zero, a non-number or an
    // unknown kind before the suffix gives the stored text back whole. The longer "daily-init"
    // must also not be taken for "daily" with something after it.
    const std::pair<const char *, const char *> cases[] = {
        {"daily", "dyżur dzienny"},
        {"daily-retry-3", "dyżur dzienny, ponowienie 3"},
        {"daily-init-retry-12", "przygotowanie tablicy, ponowienie 12"},
        {"daily-init", "przygotowanie tablicy"},
        {"daily-retry-0", "daily-retry-0"},
        {"daily-retry-x", "daily-retry-x"},
        {"later-kind-retry-2", "later-kind-retry-2"}};
    for (const auto &[stored, name] : cases)
        EXPECT_EQ(jobKindNameOfKey(QString::fromUtf8(stored)).toStdString(), name) << stored;
    // Retry 0 is the first try and gets no suffix, so "daily-retry-0" is a text the program does
    // not write itself.
    EXPECT_EQ(storedKind(JobKind::Daily, 0), QStringLiteral("daily"));
    EXPECT_EQ(storedKind(JobKind::DailyInit, 2), QStringLiteral("daily-init-retry-2"));
}

// The status bar's reason for a failed daily send: the advice's first
// sentence, or the port's own message when there is no advice.
TEST(SendWording, SaysWhyAFrameFailedInShort)
{
    // The first sentence loses its full stop and its capital, because the status bar puts it after
    // a colon in a sentence of its own.
    EXPECT_EQ(failureInShort(QStringLiteral("Unable to open com port (error code: 2)"),
                             QStringLiteral("Nie ma portu /dev/ttyUSB0. Sprawdź kabel lub "
                                            "przejściówkę USB i ustawienie portu."))
                  .toStdString(),
              "nie ma portu /dev/ttyUSB0");
    EXPECT_EQ(failureInShort(QStringLiteral("Unable to open com port (error code: 16)"),
                             QStringLiteral("Port jest zajęty przez inny program."))
                  .toStdString(),
              "port jest zajęty przez inny program");
    // With no advice the port's message is used, cut at its first newline, so the status stays on
    // one line.
    EXPECT_EQ(failureInShort(QStringLiteral("Write timeout\nmore"), QString()).toStdString(),
              "błąd wysyłania (Write timeout)");
}

// Polish has three forms: 1 takes "linia", numbers ending in 2 to 4 take "linie", and the rest
// take "linii". Those ending in 12 to 14 are the exception and take "linii", so the last two
// digits count: 22 and 123 give "linie", 12 and 112 do not.
TEST(SendWording, CountsLinesInPolish)
{
    const std::pair<int, const char *> cases[] = {
        {0, "0 linii"},   {1, "1 linia"},   {2, "2 linie"},   {4, "4 linie"},
        {5, "5 linii"},   {11, "11 linii"}, {12, "12 linii"}, {14, "14 linii"},
        {16, "16 linii"}, {22, "22 linie"}, {25, "25 linii"}, {112, "112 linii"},
        {123, "123 linie"}};
    for (const auto &[count, text] : cases)
        EXPECT_EQ(lineCountText(count).toStdString(), text) << count;
}

TEST(SendWording, ShortensLinesForAList)
{
    EXPECT_EQ(linesInShort({}), QString());
    // Lines that hold nothing but spaces get a note, while a job without lines gives an empty
    // text, so the two can be told apart in a list.
    EXPECT_EQ(linesInShort({QString(20, u' '), QString()}), QStringLiteral("(bez tekstu)"));
    // Outer spaces are trimmed and empty lines dropped before joining, which leaves no doubled
    // separator.
    EXPECT_EQ(linesInShort({QStringLiteral("   APTEKA POD ORŁEM "), QString(),
                            QStringLiteral("UL. DŁUGA 5")}),
              QStringLiteral("APTEKA POD ORŁEM / UL. DŁUGA 5"));
    // The limit of 40 includes the ellipsis: two names of 15 characters and two separators of 3
    // make 36, then "APT" and the ellipsis fill the last 4.
    const QString shortened = linesInShort(QStringList(8, QStringLiteral("APTEKA NR 12345")), 40);
    EXPECT_EQ(shortened, QStringLiteral("APTEKA NR 12345 / APTEKA NR 12345 / APT…"));
}

} // namespace
