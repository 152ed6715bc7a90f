#include "model/calendar/DateEntry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct NormaliseCase {
    const char *typed;
    const char *expected;
};

void PrintTo(const NormaliseCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class NormaliseDate : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseDate, GivesAValidText)
{
    const DateResult result = NormaliseDateText(QString::fromUtf8(GetParam().typed));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.text.toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Typed, NormaliseDate, ::testing::Values(
    NormaliseCase{"2024-02-30", "2024-02-29"},
    NormaliseCase{"2023-02-29", "2023-02-29"},   // no leap-year rule
    NormaliseCase{"2024-04-31", "2024-04-30"},
    NormaliseCase{"2024-00-00", "2024-01-01"},
    NormaliseCase{"2024-19-31", "2024-12-31"},   // 1 and 9 taken, clamped to 12
    NormaliseCase{"2024-29-31", "2024-09-30"},   // first month digit 2 dropped
    NormaliseCase{"2024-13-05", "2024-12-05"},
    NormaliseCase{"2024- 5- 7", "2024-05-07"},   // blanks in the optional positions
    NormaliseCase{"2024-05-45", "2024-05-05"},   // first day digit 4 dropped
    NormaliseCase{"2024-06-35", "2024-06-30"},
    NormaliseCase{"2024-01-31", "2024-01-31"},
    NormaliseCase{"0999-03-03", "0999-03-03"}));

TEST(NormaliseDate, EmptyTextStaysEmpty)
{
    const DateResult result = NormaliseDateText(QString());
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.text.isEmpty());
}

TEST(NormaliseDate, BlankYearIsNotANumber)
{
    const DateResult result = NormaliseDateText(QStringLiteral("    -  -  "));
    EXPECT_EQ(result.error, QStringLiteral("'    ' is not a valid integer value"));
}

struct StepCase {
    const char *before;
    DateStep step;
    const char *after;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    static const char *const names[] = {"year up", "month up", "day up",
                                        "year down", "month down", "day down"};
    *os << c.before << ' ' << names[int(c.step)];
}

class StepDate : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepDate, MovesOneStep)
{
    const DateResult result = StepDateText(QString::fromUtf8(GetParam().before), GetParam().step);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.text.toStdString(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Arrows, StepDate, ::testing::Values(
    StepCase{"2024-12-31", DateStep::DayUp, "2024-01-01"},     // the year stays
    StepCase{"2024-01-01", DateStep::DayDown, "2024-12-31"},
    StepCase{"2024-03-01", DateStep::DayDown, "2024-02-29"},
    StepCase{"2024-02-29", DateStep::DayUp, "2024-03-01"},
    StepCase{"2024-04-30", DateStep::DayUp, "2024-05-01"},
    StepCase{"2024-05-01", DateStep::DayDown, "2024-04-30"},
    StepCase{"2024-12-15", DateStep::MonthUp, "2024-01-15"},
    StepCase{"2024-01-15", DateStep::MonthDown, "2024-12-15"},
    StepCase{"2024-01-31", DateStep::MonthUp, "2024-02-31"},   // the day is not fitted
    StepCase{"2024-03-31", DateStep::YearUp, "2025-03-31"},
    StepCase{"2000-06-01", DateStep::YearDown, "2000-06-01"},
    StepCase{"1990-06-01", DateStep::YearDown, "2000-06-01"},
    StepCase{"9999-06-01", DateStep::YearUp, "9999-06-01"},    // the key keeps ten characters
    StepCase{"2024- 5- 7", DateStep::DayUp, "2024-05-08"}));

TEST(StepDate, BlankDayIsNotANumber)
{
    const DateResult result = StepDateText(QStringLiteral("2024-05-  "), DateStep::DayUp);
    EXPECT_EQ(result.error, QStringLiteral("'  ' is not a valid integer value"));
}

TEST(ReadDateNumber, AcceptsLeadingBlanksAndOneSignOnly)
{
    qint32 value = 0;
    QString error;
    EXPECT_TRUE(ReadDateNumber(QStringLiteral(" 5"), value, error));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(ReadDateNumber(QStringLiteral("-12"), value, error));
    EXPECT_EQ(value, -12);
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("5 "), value, error));
    EXPECT_EQ(error, QStringLiteral("'5 ' is not a valid integer value"));
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("1-"), value, error));
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("+-1"), value, error));
}

} // namespace
