/*
 * Checks the text rules of a date field that holds ten characters, year-month-day, with blanks
 * where no digit is typed yet. Typed text is normalised to a real date, arrows step one part of
 * it, a typed dot or a pasted text turns day-first input into the field's order, and dates far
 * from today are flagged. Normalising and stepping report failure as an error text; the dot and
 * the paste give an empty optional when they do not apply.
 */
#include "model/calendar/DateEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>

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

// The month is settled before the day, because it sets the day's limit: in 2024-29-31 the month
// becomes 09, and only then is 31 lowered to 30. Zeros are raised to 1. A first digit that cannot
// start a month or day is dropped, but one that can is kept and the number clamped, so day 45
// gives 05 while day 35 in June gives 30.
INSTANTIATE_TEST_SUITE_P(Typed, NormaliseDate, ::testing::Values(
    NormaliseCase{"2024-02-30", "2024-02-29"},
    NormaliseCase{"2023-02-29", "2023-02-28"},   // 2023 is no leap year
    NormaliseCase{"2024-02-29", "2024-02-29"},
    NormaliseCase{"1900-02-29", "1900-02-28"},   // a century, not divisible by 400
    NormaliseCase{"2000-02-29", "2000-02-29"},
    NormaliseCase{"2027-02-31", "2027-02-28"},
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
    // An empty field is a valid answer, not an error, and no date is filled in for it.
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.text.isEmpty());
}

TEST(NormaliseDate, BlankYearIsNotANumber)
{
    const DateResult result = NormaliseDateText(QStringLiteral("    -  -  "));
    // The message quotes the four blanks of the year. A blank is accepted in the first position of
    // a month or day, but a part with no digit at all is not a number.
    EXPECT_EQ(result.error, QStringLiteral("'    ' is not a valid integer value"));
}

struct StepCase {
    const char *before;
    DateStep step;
    const char *after;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    // Indexed by the value of the step, so the order must match DateStep; a mismatch would only
    // mislabel the printed cases.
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

// Day and month steps wrap inside the year, so December 31 goes up to January 1 of the same year.
// After a month or year step the day is fitted to the new month, starting from the day as shown:
// 2027-02-31 goes up to 03-31, not 03-28. Years stay within 2000 to 9999, and 1990 stepped down
// comes out as 2000.
INSTANTIATE_TEST_SUITE_P(Arrows, StepDate, ::testing::Values(
    StepCase{"2024-12-31", DateStep::DayUp, "2024-01-01"},     // the year stays
    StepCase{"2024-01-01", DateStep::DayDown, "2024-12-31"},
    StepCase{"2024-03-01", DateStep::DayDown, "2024-02-29"},
    StepCase{"2024-02-29", DateStep::DayUp, "2024-03-01"},
    StepCase{"2024-04-30", DateStep::DayUp, "2024-05-01"},
    StepCase{"2024-05-01", DateStep::DayDown, "2024-04-30"},
    StepCase{"2024-12-15", DateStep::MonthUp, "2024-01-15"},
    StepCase{"2024-01-15", DateStep::MonthDown, "2024-12-15"},
    StepCase{"2024-01-31", DateStep::MonthUp, "2024-02-29"},   // fitted to the month
    StepCase{"2023-01-31", DateStep::MonthUp, "2023-02-28"},
    StepCase{"2024-05-31", DateStep::MonthUp, "2024-06-30"},
    StepCase{"2024-03-31", DateStep::MonthDown, "2024-02-29"},
    StepCase{"2024-02-29", DateStep::YearUp, "2025-02-28"},
    StepCase{"2023-03-01", DateStep::DayDown, "2023-02-28"},
    StepCase{"2023-02-28", DateStep::DayUp, "2023-03-01"},
    // A date the list holds that does not exist, shown and stepped.
    StepCase{"2027-02-31", DateStep::DayUp, "2027-03-01"},
    StepCase{"2027-02-31", DateStep::DayDown, "2027-02-28"},
    StepCase{"2027-02-31", DateStep::MonthUp, "2027-03-31"},
    StepCase{"2027-04-31", DateStep::YearDown, "2026-04-30"},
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

struct DateDotCase {
    const char *text;
    // Counted in characters from the start of the text: 5 is before the month, 8 before the day.
    int cursor;
    const char *typed; // nullptr: the dot does nothing
    // Not looked at when the dot does nothing.
    int cursorAfter;
};

void PrintTo(const DateDotCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" at " << c.cursor;
}

class DateDot : public ::testing::TestWithParam<DateDotCase> {};

TEST_P(DateDot, TakesTheDayThenTheMonth)
{
    const std::optional<DateTyping> typed = TypeDateDot(QString::fromLatin1(GetParam().text),
                                                          GetParam().cursor);
    // These cases expect an empty optional, so there is no text or cursor to compare.
    if (!GetParam().typed) {
        EXPECT_FALSE(typed.has_value()) << typed->text.toStdString();
        return;
    }
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->text, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(typed->cursor, GetParam().cursorAfter);
}

// Typing "4.1.2027" runs through the first and fourth cases: the 4 lands in the year, the first
// dot moves it to the day as 04 and puts the cursor on the month, and the dot after the 1 makes
// that 01 and sends the cursor to the start for the year. A dot after a complete year, or with no
// digit before it, changes nothing.
INSTANTIATE_TEST_SUITE_P(Typed, DateDot, ::testing::Values(
    DateDotCase{"4   -  -  ", 1, "    -  -04", 5},   // "4." over a selected date
    DateDotCase{"04  -  -  ", 2, "    -  -04", 5},
    DateDotCase{"0424-02-15", 2, "    -  -04", 5},   // typed over a date from its start
    DateDotCase{"    -1 -04", 6, "    -01-04", 0},   // "4.1."
    DateDotCase{"    -01-04", 8, "    -01-04", 0},   // "04.01.": the cursor moved on to the day
    DateDotCase{"    -12-31", 8, "    -12-31", 0},
    DateDotCase{"2027-  -  ", 5, nullptr, 0},        // "2027." types as the field's own "-"
    DateDotCase{"2027-01-  ", 8, nullptr, 0},
    DateDotCase{"2024-02-15", 0, nullptr, 0},
    DateDotCase{"202 -  -  ", 3, nullptr, 0},
    DateDotCase{"    -  -04", 5, nullptr, 0},        // no month digit yet
    DateDotCase{"2027-01-04", 10, nullptr, 0}));

TEST(PastedDate, DayFirstOrYearFirstBecomesTheFieldsText)
{
    // The second text is nullptr where the paste must be refused: mixed separators, a two-digit
    // year, slashes or extra words. The parts are only reordered and padded, so February 31 passes
    // through unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"4.1.2027", "2027-01-04"},  {"04.01.2027", "2027-01-04"}, {" 31.02.2027 ", "2027-02-31"},
        {"2027-1-4", "2027-01-04"},  {"2027.01.04", "2027-01-04"}, {"2027-01.04", nullptr},
        {"4.1.27", nullptr},         {"04/01/2027", nullptr},      {"", nullptr},
        {"4.1.2027 r.", nullptr},
    };
    for (const auto &[pasted, text] : cases) {
        const std::optional<QString> read = PastedDateText(QString::fromLatin1(pasted));
        if (text)
            EXPECT_EQ(read, std::optional(QString::fromLatin1(text))) << pasted;
        else
            EXPECT_FALSE(read.has_value()) << pasted;
    }
}

TEST(FarFromToday, MoreThanFiveYearsEitherWay)
{
    // A fixed day, so the results do not depend on the computer's clock.
    const QDate today(2026, 12, 17);
    const auto far = [&today](qint32 year, qint32 month, qint32 day) {
        return IsFarFromToday(DateFields{year, month, day}, today);
    };
    // The limit itself still counts as near: five years to the day is not far, one day more is.
    EXPECT_FALSE(far(2031, 12, 17));
    EXPECT_TRUE(far(2031, 12, 18));
    EXPECT_FALSE(far(2021, 12, 17));
    EXPECT_TRUE(far(2021, 12, 16));
    EXPECT_TRUE(far(401, 1, 27)); // "04.01.2027" read the wrong way
    // Neither month 27 nor day 0 exists, yet the fields are still judged; likewise February 31 of
    // a near year, below, is not far.
    EXPECT_TRUE(far(4120, 27, 0));
    EXPECT_FALSE(far(2027, 2, 31));
    EXPECT_FALSE(far(2026, 12, 17));
    // From February 29, five years on is February 28.
    EXPECT_TRUE(IsFarFromToday(DateFields{2029, 3, 1}, QDate(2024, 2, 29)));
    // The limit day itself, so still near.
    EXPECT_FALSE(IsFarFromToday(DateFields{2029, 2, 28}, QDate(2024, 2, 29)));
}

TEST(ReadDateNumber, AcceptsLeadingBlanksAndOneSignOnly)
{
    qint32 value = 0;
    QString error;
    EXPECT_TRUE(ReadDateNumber(QStringLiteral(" 5"), value, error));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(ReadDateNumber(QStringLiteral("-12"), value, error));
    EXPECT_EQ(value, -12);
    // Blanks may lead but not follow, which is why a part typed as " 5" is read and "5 " is not.
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("5 "), value, error));
    EXPECT_EQ(error, QStringLiteral("'5 ' is not a valid integer value"));
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("1-"), value, error));
    // Only one sign is accepted, and only before the digits.
    EXPECT_FALSE(ReadDateNumber(QStringLiteral("+-1"), value, error));
}

} // namespace
