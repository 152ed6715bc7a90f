#include "model/schedule/ScheduleDate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

struct DateCase
{
    const char *cell;
    ScheduleDate::Kind kind;
    QDate date;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.cell << '"';
}

class ReadScheduleDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReadScheduleDateTest, ReadsTheThreeForms)
{
    const ScheduleDate read = readScheduleDate(QString::fromUtf8(GetParam().cell));
    EXPECT_EQ(read.kind, GetParam().kind);
    EXPECT_EQ(read.date, GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Cells, ReadScheduleDateTest, ::testing::Values(
    DateCase{"2027-03-05", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"05.03.2027", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"5.3.2027", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"15.3.2027", ScheduleDate::Valid, QDate(2027, 3, 15)},
    DateCase{" 2027-12-31 ", ScheduleDate::Valid, QDate(2027, 12, 31)},
    DateCase{"29.02.2028", ScheduleDate::Valid, QDate(2028, 2, 29)},
    // Forms spreadsheets write.
    DateCase{"2027-3-5", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"2027-03-05 10:00", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"2027-05-01 00:00:00", ScheduleDate::Valid, QDate(2027, 5, 1)},
    DateCase{"02.05.2027 r.", ScheduleDate::Valid, QDate(2027, 5, 2)},
    DateCase{"2.5.2027r", ScheduleDate::Valid, QDate(2027, 5, 2)},
    DateCase{"2027.05.04", ScheduleDate::Valid, QDate(2027, 5, 4)},
    DateCase{"13/01/2027", ScheduleDate::Valid, QDate(2027, 1, 13)},
    DateCase{"01/13/2027", ScheduleDate::Valid, QDate(2027, 1, 13)},
    DateCase{"05/05/2027", ScheduleDate::Valid, QDate(2027, 5, 5)},
    DateCase{"05/03/2027", ScheduleDate::Ambiguous, {}},
    // Dates the list holds, though no real day: 29 February of a common
    // year, and a day up to 31 in any month (the month arrows make them).
    DateCase{"29.02.2027", ScheduleDate::Valid, {}},
    DateCase{"31.02.2027", ScheduleDate::Valid, {}},
    DateCase{"31/04/2027", ScheduleDate::Valid, {}},
    // In the list's own form, every month and day it may hold.
    DateCase{"2027-04-31", ScheduleDate::Valid, {}},
    DateCase{"2027-13-40", ScheduleDate::Valid, {}},
    DateCase{"0000-00-00", ScheduleDate::Valid, {}},
    // A date's form, but no date a list holds.
    DateCase{"32.01.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"15.13.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"0.1.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"01.01.0000", ScheduleDate::NoSuchDate, {}},
    DateCase{"13/13/2027", ScheduleDate::NoSuchDate, {}},
    // Not a date's form at all: a column title, other forms, other digits.
    DateCase{"data", ScheduleDate::NotADate, {}},
    DateCase{"", ScheduleDate::NotADate, {}},
    DateCase{"05.03.27", ScheduleDate::NotADate, {}},
    DateCase{"2027-03-05 jutro", ScheduleDate::NotADate, {}},
    DateCase{"٢٠٢٧-٠٣-٠٥", ScheduleDate::NotADate, {}}));

TEST(ReadScheduleDate, GivesTheFieldsOfTheLeapDayOfACommonYear)
{
    const ScheduleDate read = readScheduleDate(QStringLiteral("2027-02-29"));
    EXPECT_EQ(read.kind, ScheduleDate::Valid);
    EXPECT_EQ(read.year, 2027);
    EXPECT_EQ(read.month, 2);
    EXPECT_EQ(read.day, 29);
    EXPECT_FALSE(read.date.isValid());
    EXPECT_TRUE(read.isLeapDayOfACommonYear());
}

// A date no calendar has is read as written, so that a duty the list holds
// under it comes back from a schedule file.
TEST(ReadScheduleDate, GivesTheFieldsOfADateAsWritten)
{
    struct Written
    {
        const char *cell;
        int year, month, day;
    };
    for (const Written &w : {Written{"2027-02-31", 2027, 2, 31}, Written{"31.04.2027", 2027, 4, 31},
                             Written{"2027-13-40", 2027, 13, 40}, Written{"0000-00-00", 0, 0, 0}}) {
        const ScheduleDate read = readScheduleDate(QString::fromLatin1(w.cell));
        EXPECT_EQ(read.kind, ScheduleDate::Valid) << w.cell;
        EXPECT_EQ(std::tuple(read.year, read.month, read.day), std::tuple(w.year, w.month, w.day)) << w.cell;
        EXPECT_FALSE(read.date.isValid()) << w.cell;
        EXPECT_FALSE(read.isLeapDayOfACommonYear()) << w.cell;
    }
}

// A schedule file may write the year with two digits, as spreadsheets write
// short dates; the date fields keep to four.
TEST(ReadScheduleDate, TakesTwoDigitYearsOnlyWhenAsked)
{
    struct Short
    {
        const char *cell;
        SlashOrder slashes;
        QDate date;
    };
    for (const Short &s : {Short{"04.01.27", SlashOrder::Unknown, QDate(2027, 1, 4)},
                           Short{"4.1.27 r.", SlashOrder::Unknown, QDate(2027, 1, 4)},
                           Short{"1/4/27", SlashOrder::MonthFirst, QDate(2027, 1, 4)},
                           Short{"1/13/27 0:00", SlashOrder::Unknown, QDate(2027, 1, 13)},
                           Short{"13/1/27", SlashOrder::Unknown, QDate(2027, 1, 13)},
                           Short{"31/12/99", SlashOrder::Unknown, QDate(2099, 12, 31)}}) {
        const ScheduleDate read = readScheduleDate(QString::fromLatin1(s.cell), s.slashes, YearDigits::TwoOrFour);
        EXPECT_EQ(read.kind, ScheduleDate::Valid) << s.cell;
        EXPECT_EQ(read.date, s.date) << s.cell;
        EXPECT_EQ(readScheduleDate(QString::fromLatin1(s.cell), s.slashes).kind, ScheduleDate::NotADate) << s.cell;
    }
    EXPECT_EQ(readScheduleDate(QStringLiteral("1/4/27"), SlashOrder::Unknown, YearDigits::TwoOrFour).kind,
              ScheduleDate::Ambiguous);
    EXPECT_EQ(readScheduleDate(QStringLiteral("27.05.4"), SlashOrder::Unknown, YearDigits::TwoOrFour).kind,
              ScheduleDate::NotADate);
}

// The file as a whole tells the order of slash dates.
TEST(SlashOrder, IsReadFromTheNumbersAbove12)
{
    EXPECT_EQ(slashOrderOf({"data", "01/02/2027", "13/02/2027"}), SlashOrder::DayFirst);
    EXPECT_EQ(slashOrderOf({"01/02/2027", "02/13/2027 00:00"}), SlashOrder::MonthFirst);
    EXPECT_EQ(slashOrderOf({"01/02/2027", "02/03/2027"}), SlashOrder::Unknown);
    EXPECT_EQ(slashOrderOf({"13/02/2027", "02/13/2027"}), SlashOrder::Unknown);
    // The English locale's short dates, two-digit years.
    EXPECT_EQ(slashOrderOf({"1/4/27", "1/13/27"}), SlashOrder::MonthFirst);
    EXPECT_EQ(slashOrderOf({"1/4/27", "1/5/27"}), SlashOrder::Unknown);
    EXPECT_EQ(readScheduleDate(QStringLiteral("01/02/2027"), SlashOrder::DayFirst).date, QDate(2027, 2, 1));
    EXPECT_EQ(readScheduleDate(QStringLiteral("01/02/2027"), SlashOrder::MonthFirst).date, QDate(2027, 1, 2));
}

TEST(PolishWeekdayName, KnowsFullAndShortNames)
{
    for (const char *name : {"poniedziałek", "Wtorek", "ŚRODA", "sroda", "czw.", "pt", "Sob.", "niedz.", "nd"})
        EXPECT_TRUE(isPolishWeekdayName(QString::fromUtf8(name))) << name;
    for (const char *name : {"APTEKA", "poniedziałki", "2027-01-01", ""})
        EXPECT_FALSE(isPolishWeekdayName(QString::fromUtf8(name))) << name;
}

TEST(PolishDate, WritesDayMonthYearAndTheWeekday)
{
    EXPECT_EQ(polishDate(QDate(2027, 3, 5)), QStringLiteral("05.03.2027"));
    EXPECT_EQ(polishDate(QDate(999, 12, 31)), QStringLiteral("31.12.0999"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 1)), QStringLiteral("poniedziałek"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 3)), QStringLiteral("środa"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 7)), QStringLiteral("niedziela"));
}

// A week from Monday 4 January 2027; the short names are also ones a weekday
// column of a schedule file may hold.
TEST(PolishWeekdayShort, NamesEachDayOfAWeek)
{
    const char *const names[] = {"pon", "wt", "śr", "czw", "pt", "sob", "nd"};
    for (int i = 0; i < 7; ++i) {
        const QString name = polishWeekdayShort(QDate(2027, 1, 4).addDays(i));
        EXPECT_EQ(name, QString::fromUtf8(names[i])) << i;
        EXPECT_TRUE(isPolishWeekdayName(name)) << i;
    }
    EXPECT_EQ(polishWeekdayShort(QDate()), QString());
    EXPECT_EQ(polishWeekday(QDate()), QString());
}

} // namespace
