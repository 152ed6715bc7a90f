/*
 * Checks how a schedule cell is read as a date and how dates and weekdays are written in Polish. A
 * table of cell texts goes through readScheduleDate, and each result is compared by kind and by
 * date. The writing side is checked on a few fixed days.
 */
#include "model/ScheduleDate.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DateCase
{
    const char *cell;
    ScheduleDate::Kind kind;
    // Null for both failing kinds, written {} in the table, so a refused cell must bring no date
    // either.
    QDate date;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.cell << '"';
}

class ReadScheduleDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReadScheduleDateTest, ReadsTheThreeForms)
{
    // Decoded as UTF-8 so that the Arabic digits of the last case arrive as digits, not as single
    // bytes.
    const ScheduleDate read = readScheduleDate(QString::fromUtf8(GetParam().cell));
    EXPECT_EQ(read.kind, GetParam().kind);
    EXPECT_EQ(read.date, GetParam().date);
}

// Day-first cells may have one-digit days and months, year-first cells may not: 5.3.2027 is March
// 5, while 2027-3-5 is not a date's form. Blanks around the cell are ignored.
INSTANTIATE_TEST_SUITE_P(Cells, ReadScheduleDateTest, ::testing::Values(
    DateCase{"2027-03-05", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"05.03.2027", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"5.3.2027", ScheduleDate::Valid, QDate(2027, 3, 5)},
    DateCase{"15.3.2027", ScheduleDate::Valid, QDate(2027, 3, 15)},
    DateCase{" 2027-12-31 ", ScheduleDate::Valid, QDate(2027, 12, 31)},
    DateCase{"29.02.2028", ScheduleDate::Valid, QDate(2028, 2, 29)},
    // A date's form, but no such day: the real calendar, leap years included.
    DateCase{"30.02.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"29.02.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"2027-13-01", ScheduleDate::NoSuchDate, {}},
    DateCase{"2027-04-31", ScheduleDate::NoSuchDate, {}},
    DateCase{"0.1.2027", ScheduleDate::NoSuchDate, {}},
    DateCase{"01.01.0000", ScheduleDate::NoSuchDate, {}},
    // Not a date's form at all: a column title, other forms, other digits.
    DateCase{"data", ScheduleDate::NotADate, {}},
    DateCase{"", ScheduleDate::NotADate, {}},
    DateCase{"2027-3-5", ScheduleDate::NotADate, {}},
    DateCase{"05.03.27", ScheduleDate::NotADate, {}},
    DateCase{"05/03/2027", ScheduleDate::NotADate, {}},
    DateCase{"2027-03-05 10:00", ScheduleDate::NotADate, {}},
    DateCase{"٢٠٢٧-٠٣-٠٥", ScheduleDate::NotADate, {}}));

TEST(PolishDate, WritesDayMonthYearAndTheWeekday)
{
    EXPECT_EQ(polishDate(QDate(2027, 3, 5)), QStringLiteral("05.03.2027"));
    // The year is padded to four digits: 999 gives 0999.
    EXPECT_EQ(polishDate(QDate(999, 12, 31)), QStringLiteral("31.12.0999"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 1)), QStringLiteral("poniedziałek"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 3)), QStringLiteral("środa"));
    EXPECT_EQ(polishWeekday(QDate(2027, 3, 7)), QStringLiteral("niedziela"));
}

} // namespace
