// The daily send's check with a duty change time: the job it gives is the
// duty on now, named by its duty date, which is also what its news and its
// tries are counted by.
#include "sending/DailySend.h"

#include "model/duties/DutyList.h"
#include "model/settings/Settings.h"
#include "support/FixtureDuty.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

QDateTime dailySendMomentOf(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Duties only on their own dates, the change at 08:00, the set time 07:00,
// the night of 13 February the last one sent.
Settings nightChangeSettings()
{
    Settings settings;
    settings.SendAtHour = 1;
    settings.SendHour = 7;
    settings.SendMinute = 0;
    settings.ExactDateOnly = 1;
    settings.DutyChange = QTime(8, 0);
    settings.LastSentDate = QStringLiteral("2024-02-13");
    return settings;
}

SlotStates allSlotsOffered()
{
    SlotStates offered;
    offered.fill(true);
    return offered;
}

} // namespace

// A restart at 03:00 sends the night's duty, retries it by its duty date,
// and the next duty follows at the change.
TEST(DailySend, SendsTheNightsDutyAndThenTheNext)
{
    ManualClock clock(dailySendMomentOf("2024-02-15 03:00:15"));
    DailySend daily(clock);
    DutyList duties;
    duties.assign({makeDuty(2024, 2, 14, "NOC 14/15"), makeDuty(2024, 2, 15, "DZIEN 15")});
    const Settings settings = nightChangeSettings();

    std::optional<DailySendJob> job = daily.check(settings, duties, allSlotsOffered(), false);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->dutyDate, QStringLiteral("2024-02-14"));
    EXPECT_EQ(job->lines.Lines[0], QByteArray("NOC 14/15"));
    EXPECT_EQ(job->retry, 0);
    daily.markFailed(QStringLiteral("nie ma portu /dev/ttyUSB0"));
    EXPECT_EQ(daily.news().failedOn, QDate(2024, 2, 14));
    EXPECT_EQ(daily.news().retryAt, dailySendMomentOf("2024-02-15 03:05:15"));

    // Waiting for the retry: not due, which clears the latch.
    clock.set(dailySendMomentOf("2024-02-15 03:05:00"));
    EXPECT_FALSE(daily.check(settings, duties, allSlotsOffered(), false));
    clock.set(dailySendMomentOf("2024-02-15 03:05:15"));
    job = daily.check(settings, duties, allSlotsOffered(), false);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->dutyDate, QStringLiteral("2024-02-14"));
    EXPECT_EQ(job->retry, 1);
    daily.markCounted();
    EXPECT_EQ(daily.news().countedOn, QDate(2024, 2, 14));
    EXPECT_EQ(daily.news().failedOn, std::nullopt);

    // The set minute: the board already shows the duty on now.
    clock.set(dailySendMomentOf("2024-02-15 07:00:00"));
    EXPECT_FALSE(daily.check(settings, duties, allSlotsOffered(), false));

    clock.set(dailySendMomentOf("2024-02-15 08:00:00"));
    job = daily.check(settings, duties, allSlotsOffered(), false);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->dutyDate, QStringLiteral("2024-02-15"));
    EXPECT_EQ(job->lines.Lines[0], QByteArray("DZIEN 15"));
    EXPECT_EQ(job->retry, 0);
    daily.markCounted();
    EXPECT_EQ(daily.news().countedOn, QDate(2024, 2, 15));
}

// No duty dated the night's date: the news names that duty date, not the
// calendar date.
TEST(DailySend, NoDutyIsToldForTheDutyDate)
{
    ManualClock clock(dailySendMomentOf("2024-02-15 03:00:15"));
    DailySend daily(clock);
    DutyList duties;
    duties.assign({makeDuty(2024, 2, 15, "DZIEN 15")});

    EXPECT_FALSE(daily.check(nightChangeSettings(), duties, allSlotsOffered(), false));
    EXPECT_EQ(daily.news().noDutyOn, QDate(2024, 2, 14));
}

// With the change at 23:00 the duty of the new year goes out on New Year's
// Eve at 23:00, named by its own date.
TEST(DailySend, AnEveningChangeSendsTheNextDatesDuty)
{
    ManualClock clock(dailySendMomentOf("2024-12-31 23:00:00"));
    DailySend daily(clock);
    DutyList duties;
    duties.assign({makeDuty(2024, 12, 31, "SYLWESTER"), makeDuty(2025, 1, 1, "NOWY ROK")});
    Settings settings = nightChangeSettings();
    settings.DutyChange = QTime(23, 0);
    settings.LastSentDate = QStringLiteral("2024-12-31");

    const std::optional<DailySendJob> job = daily.check(settings, duties, allSlotsOffered(), false);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->dutyDate, QStringLiteral("2025-01-01"));
    EXPECT_EQ(job->lines.Lines[0], QByteArray("NOWY ROK"));
}
