#include "sending/DailySchedule.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>

namespace {

struct DueCase {
    const char *what;
    quint8 sendAtHour;
    const char *now;          // "yyyy-MM-dd HH:mm:ss"
    const char *lastSentDate;
    const char *countedOn;    // this run's last counted daily send; "" for none
    bool due;
    const char *retryAt = ""; // a failed send's next try; "" for none
};

std::optional<QDate> dayOf(const char *text)
{
    if (!*text)
        return std::nullopt;
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

std::optional<QDateTime> timeOf(const char *text)
{
    if (!*text)
        return std::nullopt;
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void PrintTo(const DueCase &c, std::ostream *os)
{
    *os << c.what;
}

class AutoSendDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(AutoSendDue, FollowsTheDecisionTable)
{
    const QDateTime now = QDateTime::fromString(QString::fromUtf8(GetParam().now),
                                                QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(now.isValid());
    EXPECT_EQ(IsAutoSendDue(7, 0, now, GetParam().sendAtHour,
                            QString::fromLatin1(GetParam().lastSentDate),
                            dayOf(GetParam().countedOn), timeOf(GetParam().retryAt)),
              GetParam().due)
        << GetParam().what;
}

// The rows marked "changed" differ from the day-recorded-before-sending
// rules: a send counts only once it went out whole, a set minute the check
// missed is made up later that day, and a failed send waits for its retry.
INSTANTIATE_TEST_SUITE_P(Table, AutoSendDue, ::testing::Values(
    DueCase{"set minute, fresh", 1, "2024-02-15 07:00:00", "2024-02-14", "", true},
    DueCase{"set minute, last second", 1, "2024-02-15 07:00:59", "2024-02-14", "", true},
    DueCase{"set minute ignores ostatni", 1, "2024-02-15 07:00:30", "2024-02-15", "", true},
    DueCase{"set minute ignores this run", 1, "2024-02-15 07:00:30", "2024-02-14", "2024-02-15", true},
    DueCase{"after, nothing sent", 1, "2024-02-15 09:00:15", "2024-02-14", "", true},
    DueCase{"after, never sent", 1, "2024-02-15 09:00:15", "brak", "", true},
    DueCase{"after, ostatni today", 1, "2024-02-15 09:00:15", "2024-02-15", "", false},
    DueCase{"after, counted today in this run", 1, "2024-02-15 09:00:15", "2024-02-14", "2024-02-15", false},
    // changed: was not due after any send of this run (the computer asleep
    // at 07:00 kept yesterday's duty on the board all day)
    DueCase{"changed: after, counted yesterday in this run", 1, "2024-02-15 09:30:00", "2024-02-14",
            "2024-02-14", true},
    // changed: a failed try waits for its retry, then is due again
    DueCase{"changed: after, waiting for the retry", 1, "2024-02-15 07:04:45", "2024-02-14", "", false,
            "2024-02-15 07:05:00"},
    DueCase{"changed: after, retry time", 1, "2024-02-15 07:05:00", "2024-02-14", "", true,
            "2024-02-15 07:05:00"},
    DueCase{"changed: clock put back an hour", 1, "2024-02-15 08:00:00", "2024-02-14", "", true,
            "2024-02-15 09:05:00"},
    DueCase{"set minute while waiting", 1, "2024-02-16 07:00:00", "2024-02-14", "", true,
            "2024-02-16 07:03:00"},
    DueCase{"before the set time", 1, "2024-02-15 06:59:59", "2024-02-14", "", false},
    DueCase{"before, even unsent", 1, "2024-02-15 00:00:00", "brak", "", false},
    DueCase{"at start-up", 0, "2024-02-15 03:00:00", "2024-02-14", "", true},
    DueCase{"at start-up, ostatni today", 0, "2024-02-15 03:00:00", "2024-02-15", "", false},
    DueCase{"at start-up, sent this run", 0, "2024-02-16 07:00:00", "2024-02-15", "2024-02-15", false},
    DueCase{"changed: at start-up, waiting for the retry", 0, "2024-02-15 03:04:00", "2024-02-14", "",
            false, "2024-02-15 03:05:00"},
    DueCase{"at start-up, retry time", 0, "2024-02-15 03:05:00", "2024-02-14", "", true,
            "2024-02-15 03:05:00"},
    DueCase{"mode 2 never", 2, "2024-02-15 07:00:00", "brak", "", false},
    DueCase{"mode 255 never", 255, "2024-02-15 09:00:00", "brak", "", false}));

TEST(AutoSendDue, ClampsAStoredTimeOutOfRange)
{
    const QDateTime at2300(QDate(2024, 2, 15), QTime(23, 0));
    EXPECT_TRUE(IsAutoSendDue(24, 0, at2300, 1, QStringLiteral("brak"), at2300.date()));
    EXPECT_FALSE(IsAutoSendDue(24, 0, at2300.addSecs(-60), 1, QStringLiteral("brak"), std::nullopt));
}

TEST(BeginAutoSend, LatchKeepsOneSendPerDuePeriod)
{
    AutoSendState state;
    EXPECT_EQ(BeginAutoSend(state, true, false), AutoSendStep::Proceed);
    EXPECT_TRUE(state.latched);
    EXPECT_EQ(BeginAutoSend(state, true, true), AutoSendStep::AlreadyLatched);
    EXPECT_EQ(BeginAutoSend(state, true, false), AutoSendStep::AlreadyLatched);
    EXPECT_EQ(BeginAutoSend(state, false, false), AutoSendStep::NotDue);
    EXPECT_FALSE(state.latched);
}

TEST(BeginAutoSend, DueDuringATransmissionIsSentOnceAfterIt)
{
    AutoSendState state;
    EXPECT_EQ(BeginAutoSend(state, true, true), AutoSendStep::Busy);
    EXPECT_FALSE(state.latched);
    // The set minute passes while the transmission still runs.
    EXPECT_EQ(BeginAutoSend(state, false, true), AutoSendStep::Busy);
    EXPECT_EQ(BeginAutoSend(state, false, false), AutoSendStep::Proceed);
    EXPECT_EQ(BeginAutoSend(state, false, false), AutoSendStep::NotDue);
}

// A program left running for a year with the send set to 07:00, the check
// ticking every 15 seconds and each send keeping the transmission busy for
// the next few ticks: exactly one send a day, in the set minute.
TEST(DailySchedule, OneSendADayForAYear)
{
    AutoSendState state;
    const QString lastSentDate = QStringLiteral("2023-12-31"); // read once at start-up, never changed
    // UTC keeps the year of ticks quick (no time-zone lookups); the check only
    // looks at the date and the time of day.
    QDateTime now(QDate(2024, 1, 1), QTime(5, 30, 7), Qt::UTC);
    const QDateTime end = now.addDays(366);
    int busyTicks = 0;
    std::map<QDate, QTime> sends;

    for (; now < end; now = now.addSecs(15)) {
        const bool due = IsAutoSendDue(7, 0, now, 1, lastSentDate, state.countedOn);
        if (BeginAutoSend(state, due, busyTicks > 0) == AutoSendStep::Proceed) {
            state.countedOn = now.date();
            const bool first = sends.emplace(now.date(), now.time()).second;
            ASSERT_TRUE(first) << "second send on " << now.toString().toStdString();
            busyTicks = 3; // two passes of a short duty
        } else if (busyTicks > 0) {
            --busyTicks;
        }
    }
    EXPECT_EQ(sends.size(), 366u);
    for (const auto &[day, time] : sends)
        EXPECT_EQ(time.toString(QStringLiteral("HH:mm")), QStringLiteral("07:00"))
            << day.toString().toStdString();
}

} // namespace
