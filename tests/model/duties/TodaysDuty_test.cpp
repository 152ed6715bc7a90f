/*
 * Checks which duty of the list applies on a day and which duty date a moment belongs to.
 * FindTodaysDuty takes a sorted DutyList, a date key and a mode, and answers with a row or -1.
 * dutyDateAt and dutyKeyAt turn a moment and the daily change time into a duty date, and
 * dutyComesOnDay goes the other way, so the tests also run the two directions against each other.
 */
#include "model/duties/TodaysDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Replaces the content of the list with one record for each date, given as year, month and day.
// assign sorts them, so rows follow date order and not the order of the argument.
void Fill(DutyList &list, std::initializer_list<std::array<int, 3>> dates)
{
    std::vector<DutyRecord> records;
    for (const auto &[year, month, day] : dates) {
        DutyRecord record;
        record.Year = year;
        record.Month = month;
        record.Day = day;
        records.push_back(record);
    }
    list.assign(std::move(records));
}

// One question to FindTodaysDuty; an index of -1 means that no duty applies.
struct TodayCase {
    const char *today;
    quint8 exactDateOnly;
    int index;
};

// quint8 is a character type, and without the cast the stream would print a control character
// instead of the number.
void PrintTo(const TodayCase &c, std::ostream *os)
{
    *os << c.today << ", zgodny=" << int(c.exactDateOnly);
}

class FindTodaysDutyTest : public ::testing::TestWithParam<TodayCase> {};

// The rows are 0 for January, 1 and 2 for the two February duties and 3 for March. Mode 0 takes
// the latest date that is not after today, and the first row of that date: on 2024-02-15 this is
// row 1. Mode 1 wants the very date and gives -1 on that same day. Mode 2 gives row 0 there.
TEST_P(FindTodaysDutyTest, PicksTheDutyThatApplies)
{
    DutyList list;
    Fill(list, {{2024, 1, 1}, {2024, 2, 1}, {2024, 2, 1}, {2024, 3, 1}});
    EXPECT_EQ(FindTodaysDuty(list, QString::fromLatin1(GetParam().today), GetParam().exactDateOnly),
              GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Days, FindTodaysDutyTest, ::testing::Values(
    TodayCase{"2024-02-15", 0, 1},   // the first of the two 2024-02-01 duties
    TodayCase{"2023-12-31", 0, 0},   // all in the future: the earliest
    TodayCase{"2024-03-01", 0, 3},
    TodayCase{"2030-01-01", 0, 3},
    TodayCase{"2024-02-15", 1, -1},
    TodayCase{"2024-02-01", 1, 1},
    TodayCase{"2024-03-01", 1, 3},
    TodayCase{"2024-02-15", 2, 0}));

// No mode may answer with row 0 when there are no rows, not even a value other than 0 and 1.
TEST(FindTodaysDuty, EmptyListHasNone)
{
    const DutyList empty;
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 0), -1);
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 1), -1);
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 7), -1);
}

} // namespace

namespace {

// Times are kept as text and parsed in the test, which lets the table be read like a timetable.
struct DutyDateCase {
    const char *what;
    const char *change; // "HH:mm"
    const char *moment; // "yyyy-MM-dd HH:mm:ss"
    const char *dutyDate;
};

void PrintTo(const DutyDateCase &c, std::ostream *os)
{
    *os << c.what;
}

// A change before noon ends the duty of the day before: with 08:00, the moment 2024-05-04 07:59:59
// still belongs to 2024-05-03. A change at noon or later begins the duty of the next day: with
// 23:00, 2024-05-03 23:00:00 already belongs to 2024-05-04. The change moment itself counts to the
// new duty.
class DutyDateAt : public ::testing::TestWithParam<DutyDateCase> {};

TEST_P(DutyDateAt, FollowsTheChangeTime)
{
    const DutyDateCase &c = GetParam();
    const QTime change = QTime::fromString(QString::fromLatin1(c.change), QStringLiteral("HH:mm"));
    const QDateTime moment =
        QDateTime::fromString(QString::fromLatin1(c.moment), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A mistyped time would parse as invalid, so the test stops here before comparing anything.
    ASSERT_TRUE(change.isValid() && moment.isValid()) << c.what;
    EXPECT_EQ(dutyKeyAt(moment, change).toStdString(), c.dutyDate) << c.what;
}

// Around midnight and around the change time, across a month's and a year's
// end and a leap day.
INSTANTIATE_TEST_SUITE_P(Moments, DutyDateAt, ::testing::Values(
    DutyDateCase{"midnight change: the calendar date", "00:00", "2024-05-03 23:59:59", "2024-05-03"},
    DutyDateCase{"midnight change: at midnight", "00:00", "2024-05-04 00:00:00", "2024-05-04"},
    DutyDateCase{"midnight change: at night", "00:00", "2024-05-04 03:00:00", "2024-05-04"},
    DutyDateCase{"08:00: the evening of its date", "08:00", "2024-05-03 20:00:00", "2024-05-03"},
    DutyDateCase{"08:00: just before midnight", "08:00", "2024-05-03 23:59:59", "2024-05-03"},
    DutyDateCase{"08:00: past midnight, still the night's", "08:00", "2024-05-04 00:00:00", "2024-05-03"},
    DutyDateCase{"08:00: at 03:00", "08:00", "2024-05-04 03:00:00", "2024-05-03"},
    DutyDateCase{"08:00: the last second", "08:00", "2024-05-04 07:59:59", "2024-05-03"},
    DutyDateCase{"08:00: at the change", "08:00", "2024-05-04 08:00:00", "2024-05-04"},
    DutyDateCase{"08:30: between 08:00 and 08:30", "08:30", "2024-05-04 08:15:00", "2024-05-03"},
    DutyDateCase{"08:00: a month's end", "08:00", "2024-06-01 03:00:00", "2024-05-31"},
    DutyDateCase{"08:00: the leap day", "08:00", "2024-03-01 07:00:00", "2024-02-29"},
    DutyDateCase{"08:00: a year's end", "08:00", "2025-01-01 03:00:00", "2024-12-31"},
    DutyDateCase{"08:00: new year's morning", "08:00", "2025-01-01 08:00:00", "2025-01-01"},
    DutyDateCase{"23:00: before it", "23:00", "2024-05-03 22:59:59", "2024-05-03"},
    DutyDateCase{"23:00: at it, the next date", "23:00", "2024-05-03 23:00:00", "2024-05-04"},
    DutyDateCase{"23:00: past midnight", "23:00", "2024-05-04 03:00:00", "2024-05-04"},
    DutyDateCase{"23:00: a month's end", "23:00", "2024-04-30 23:30:00", "2024-05-01"},
    DutyDateCase{"23:00: a year's end", "23:00", "2024-12-31 23:00:00", "2025-01-01"},
    DutyDateCase{"12:00: from noon on closes its own date", "12:00", "2024-05-03 12:00:00", "2024-05-04"},
    DutyDateCase{"11:59: before noon closes the day before", "11:59", "2024-05-04 11:58:00", "2024-05-03"}));

// A duty comes on at the change time of dutyComesOnDay, and that moment has
// it as its duty date; the minute before has the date before.
TEST(DutyComesOnDay, IsWhereItsDutyDateBegins)
{
    // The times lie on both sides of noon, where the rule turns over: 11:59 and 12:00 are a minute
    // apart but put the start of the same duty on different days.
    for (const char *text : {"00:00", "06:00", "08:00", "11:59", "12:00", "19:00", "23:00", "23:59"}) {
        const QTime change = QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm"));
        // These four dates cross the end of a year. With a change at 23:00 the duty of 2025-01-01
        // comes on at 23:00 on 2024-12-31.
        for (QDate dutyDate(2024, 12, 30); dutyDate <= QDate(2025, 1, 2); dutyDate = dutyDate.addDays(1)) {
            const QDateTime comesOn(dutyComesOnDay(dutyDate, change), change);
            EXPECT_EQ(dutyDateAt(comesOn, change), dutyDate) << text;
            EXPECT_EQ(dutyDateAt(comesOn.addSecs(-60), change), dutyDate.addDays(-1)) << text;
        }
    }
}

// A default QTime is invalid. Read as midnight it leaves 03:00 on its calendar date, where a
// change at 08:00 would give 2024-05-03.
TEST(DutyDateAt, AnInvalidChangeIsMidnight)
{
    const QDateTime night(QDate(2024, 5, 4), QTime(3, 0));
    EXPECT_EQ(dutyDateAt(night, QTime()), QDate(2024, 5, 4));
}

} // namespace
