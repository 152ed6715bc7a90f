// The daily send with a duty change time: the send is for the duty on now,
// the duty of the duty date, and one duty date gives one automatic send.
#include "sending/DailySchedule.h"

#include "model/duties/TodaysDuty.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

struct ChangeCase {
    const char *what;
    quint8 sendAtHour;
    const char *change;       // "HH:mm"
    const char *set;          // "HH:mm"
    const char *now;          // "yyyy-MM-dd HH:mm:ss"
    const char *lastSentDate; // [dyzur] ostatni as read at start-up
    const char *countedOn;    // the duty date this run last sent; "" for none
    bool due;
    const char *retryAt = ""; // a failed send's next try; "" for none
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.what;
}

QDateTime changeCaseMoment(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QTime changeCaseTime(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm"));
}

class DutyChangeDue : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DutyChangeDue, FollowsTheDutyDate)
{
    const ChangeCase &c = GetParam();
    const QDateTime now = changeCaseMoment(c.now);
    const QTime set = changeCaseTime(c.set);
    ASSERT_TRUE(now.isValid() && set.isValid()) << c.what;
    const std::optional<QDate> countedOn =
        *c.countedOn ? std::optional(QDate::fromString(QString::fromLatin1(c.countedOn), Qt::ISODate))
                     : std::nullopt;
    const std::optional<QDateTime> retryAt =
        *c.retryAt ? std::optional(changeCaseMoment(c.retryAt)) : std::nullopt;
    EXPECT_EQ(IsAutoSendDue(set.hour(), set.minute(), now, c.sendAtHour,
                            QString::fromLatin1(c.lastSentDate), countedOn, retryAt,
                            changeCaseTime(c.change)),
              c.due)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DutyChangeDue, ::testing::Values(
    // The change at 08:00, the set time earlier: the board moves on at 08:00.
    ChangeCase{"08/07: the set minute, the night's duty shown", 1, "08:00", "07:00", "2024-02-15 07:00:00",
               "2024-02-14", "", false},
    ChangeCase{"08/07: at the change", 1, "08:00", "07:00", "2024-02-15 08:00:00", "2024-02-14", "", true},
    ChangeCase{"08/07: the change's minute ignores ostatni", 1, "08:00", "07:00", "2024-02-15 08:00:30",
               "2024-02-15", "", true},
    ChangeCase{"08/07: restart at 03:00, the night's duty not shown", 1, "08:00", "07:00",
               "2024-02-15 03:00:15", "2024-02-13", "", true},
    ChangeCase{"08/07: restart at 03:00, the night's duty shown", 1, "08:00", "07:00", "2024-02-15 03:00:15",
               "2024-02-14", "", false},
    ChangeCase{"08/07: the night's duty counted in this run", 1, "08:00", "07:00", "2024-02-15 07:59:45",
               "2024-02-13", "2024-02-14", false},
    ChangeCase{"08/07: woken at 09:30 after sleeping through the change", 1, "08:00", "07:00",
               "2024-02-15 09:30:00", "2024-02-14", "2024-02-14", true},
    ChangeCase{"08/07: after the change, sent", 1, "08:00", "07:00", "2024-02-15 12:00:00", "2024-02-14",
               "2024-02-15", false},
    ChangeCase{"08/07: at night, waiting for the retry", 1, "08:00", "07:00", "2024-02-15 03:04:45",
               "2024-02-13", "", false, "2024-02-15 03:05:00"},
    ChangeCase{"08/07: at night, the retry time", 1, "08:00", "07:00", "2024-02-15 03:05:00", "2024-02-13", "",
               true, "2024-02-15 03:05:00"},
    ChangeCase{"08/07: a month's end, the leap day's night not shown", 1, "08:00", "07:00",
               "2024-03-01 03:00:00", "2024-02-28", "", true},
    ChangeCase{"08/07: a month's end, the leap day's night shown", 1, "08:00", "07:00", "2024-03-01 03:00:00",
               "2024-02-29", "", false},
    ChangeCase{"08/07: new year's night, shown", 1, "08:00", "07:00", "2025-01-01 03:00:00", "2024-12-31", "",
               false},
    ChangeCase{"08/07: new year's morning", 1, "08:00", "07:00", "2025-01-01 08:00:00", "2024-12-31", "",
               true},
    // The change at 08:00, the set time later: the board moves on at 09:00.
    ChangeCase{"08/09: between the change and the set time", 1, "08:00", "09:00", "2024-02-15 08:30:00",
               "2024-02-14", "", false},
    ChangeCase{"08/09: between them, nothing sent for days", 1, "08:00", "09:00", "2024-02-15 08:30:00",
               "2024-02-10", "", false},
    ChangeCase{"08/09: the set minute", 1, "08:00", "09:00", "2024-02-15 09:00:00", "2024-02-14", "", true},
    ChangeCase{"08/09: restart at 03:00, the night's duty not shown", 1, "08:00", "09:00",
               "2024-02-15 03:00:15", "2024-02-13", "", true},
    ChangeCase{"08/09: restart at 03:00, the night's duty shown", 1, "08:00", "09:00", "2024-02-15 03:00:15",
               "2024-02-14", "", false},
    // The change at 23:00, after a short evening duty.
    ChangeCase{"23/07: the evening, the day's duty shown", 1, "23:00", "07:00", "2024-02-14 22:59:45",
               "2024-02-14", "", false},
    ChangeCase{"23/07: at 23:00, the next date's duty", 1, "23:00", "07:00", "2024-02-14 23:00:00",
               "2024-02-14", "", true},
    ChangeCase{"23/07: the set minute, the duty shown since 23:00", 1, "23:00", "07:00", "2024-02-15 07:00:00",
               "2024-02-15", "", false},
    ChangeCase{"23/07: restart at 03:00, not shown", 1, "23:00", "07:00", "2024-02-15 03:00:15", "2024-02-14",
               "", true},
    ChangeCase{"23/07: a year's end", 1, "23:00", "07:00", "2024-12-31 23:00:00", "2024-12-31", "", true},
    ChangeCase{"23/07: new year's night, shown", 1, "23:00", "07:00", "2025-01-01 01:00:00", "2025-01-01", "",
               false},
    ChangeCase{"23/23:30: at 23:10, waiting for the set time", 1, "23:00", "23:30", "2024-02-14 23:10:00",
               "2024-02-14", "", false},
    ChangeCase{"23/23:30: at 23:30", 1, "23:00", "23:30", "2024-02-14 23:30:00", "2024-02-14", "", true},
    // At start-up: with a change time, once a duty date instead of once a run.
    ChangeCase{"start-up 08: restart at 03:00, the night's duty not shown", 0, "08:00", "07:00",
               "2024-02-15 03:00:15", "2024-02-13", "", true},
    ChangeCase{"start-up 08: restart at 03:00, the night's duty shown", 0, "08:00", "07:00",
               "2024-02-15 03:00:15", "2024-02-14", "", false},
    ChangeCase{"start-up 08: the change while running", 0, "08:00", "07:00", "2024-02-15 08:00:00",
               "2024-02-13", "2024-02-14", true},
    ChangeCase{"start-up 08: the duty date sent", 0, "08:00", "07:00", "2024-02-15 09:00:00", "2024-02-13",
               "2024-02-15", false},
    ChangeCase{"start-up 08: waiting for the retry", 0, "08:00", "07:00", "2024-02-15 03:04:00", "2024-02-13",
               "", false, "2024-02-15 03:05:00"},
    ChangeCase{"start-up 23: the change while running", 0, "23:00", "07:00", "2024-02-14 23:00:15",
               "2024-02-13", "2024-02-14", true},
    ChangeCase{"start-up, midnight: once a run", 0, "00:00", "07:00", "2024-02-15 08:00:00", "2024-02-13",
               "2024-02-14", false},
    ChangeCase{"start-up, midnight: restart at 03:00 sends the calendar date's", 0, "00:00", "07:00",
               "2024-02-15 03:00:15", "2024-02-14", "", true},
    ChangeCase{"mode 2 never", 2, "08:00", "07:00", "2024-02-15 08:00:00", "brak", "", false}));

struct DaysCase {
    const char *what;
    quint8 sendAtHour;
    const char *change;
    const char *set;
    const char *sentAt; // the time of day of every send
};

void PrintTo(const DaysCase &c, std::ostream *os)
{
    *os << c.what;
}

class DutyChangeDays : public ::testing::TestWithParam<DaysCase> {};

// A program left running for six weeks across the year's end, the check
// ticking every 15 seconds, each send keeping the line busy for the next few
// ticks: one send a duty date, at the later of the change and the set time,
// each for the duty date of its moment and none missed.
TEST_P(DutyChangeDays, OneSendADutyDate)
{
    const DaysCase &c = GetParam();
    const QTime change = changeCaseTime(c.change);
    const QTime set = changeCaseTime(c.set);
    AutoSendState state;
    // ostatni as read at start-up: the duty on at the start was sent.
    QDateTime now(QDate(2024, 12, 10), QTime(12, 0, 7), Qt::UTC);
    const QString lastSentDate = dutyKeyAt(now, change);
    const QDateTime end = now.addDays(42);
    int busyTicks = 0;
    std::map<QDate, QDateTime> sends; // by duty date

    for (; now < end; now = now.addSecs(15)) {
        const bool due = IsAutoSendDue(set.hour(), set.minute(), now, c.sendAtHour, lastSentDate,
                                       state.countedOn, std::nullopt, change);
        if (BeginAutoSend(state, due, busyTicks > 0) == AutoSendStep::Proceed) {
            const QDate dutyDate = dutyDateAt(now, change);
            state.countedOn = dutyDate;
            ASSERT_TRUE(sends.emplace(dutyDate, now).second)
                << "second send for " << dutyDate.toString(Qt::ISODate).toStdString() << " at "
                << now.toString(Qt::ISODate).toStdString();
            busyTicks = 3;
        } else if (busyTicks > 0) {
            --busyTicks;
        }
    }
    ASSERT_EQ(sends.size(), 42u) << c.what;
    QDate expected = sends.begin()->first;
    for (const auto &[dutyDate, at] : sends) {
        EXPECT_EQ(dutyDate, expected) << c.what;
        EXPECT_EQ(at.time().toString(QStringLiteral("HH:mm:ss")).toStdString(), c.sentAt)
            << c.what << ": " << dutyDate.toString(Qt::ISODate).toStdString();
        expected = expected.addDays(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, DutyChangeDays, ::testing::Values(
    DaysCase{"set time, midnight change", 1, "00:00", "07:00", "07:00:07"},
    DaysCase{"set 07:00, change 08:00", 1, "08:00", "07:00", "08:00:07"},
    DaysCase{"set 09:00, change 08:00", 1, "08:00", "09:00", "09:00:07"},
    DaysCase{"set 07:00, change 23:00", 1, "23:00", "07:00", "23:00:07"},
    DaysCase{"set 23:30, change 23:00", 1, "23:00", "23:30", "23:30:07"},
    DaysCase{"at start-up, change 08:00", 0, "08:00", "07:00", "08:00:07"},
    DaysCase{"at start-up, change 23:00", 0, "23:00", "07:00", "23:00:07"}));

// With the change at midnight the send at start-up is made once a run: the
// program does not know when the duty changes.
TEST(DutyChangeDays, AtStartUpWithAMidnightChangeOnceARun)
{
    AutoSendState state;
    int sends = 0;
    for (QDateTime now(QDate(2024, 12, 30), QTime(3, 0, 15), Qt::UTC); now.date() < QDate(2025, 1, 3);
         now = now.addSecs(15)) {
        const bool due = IsAutoSendDue(7, 0, now, 0, QStringLiteral("2024-12-29"), state.countedOn,
                                       std::nullopt, QTime(0, 0));
        if (BeginAutoSend(state, due, false) == AutoSendStep::Proceed) {
            state.countedOn = now.date();
            ++sends;
        }
    }
    EXPECT_EQ(sends, 1);
}

// The send moment of a duty date: the day its duty comes on, at the later of
// the set time and the change time.
TEST(DailySendMoment, IsTheLaterOfTheChangeAndTheSetTime)
{
    const QDate dutyDate(2025, 1, 1);
    const auto moment = [&](int setHour, int setMinute, QTime change) {
        const DailySendMoment m = dailySendMoment(dutyDate, SendTime{setHour, setMinute}, change);
        return (m.day.toString(Qt::ISODate) + u' ' + m.time.toString(QStringLiteral("HH:mm"))).toStdString();
    };
    EXPECT_EQ(moment(7, 0, QTime(0, 0)), "2025-01-01 07:00");
    EXPECT_EQ(moment(7, 0, QTime(8, 0)), "2025-01-01 08:00");
    EXPECT_EQ(moment(9, 15, QTime(8, 0)), "2025-01-01 09:15");
    EXPECT_EQ(moment(7, 0, QTime(23, 0)), "2024-12-31 23:00");
    EXPECT_EQ(moment(23, 30, QTime(23, 0)), "2024-12-31 23:30");
}

} // namespace
