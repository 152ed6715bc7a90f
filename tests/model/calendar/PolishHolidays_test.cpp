#include "model/calendar/PolishHolidays.h"

#include <gtest/gtest.h>

namespace {

// Easter Sundays as the published calendars give them, the late 25 April
// 2038 and the early 23 March 2008 among them.
struct EasterCase
{
    int year;
    int month;
    int day;
};

class EasterSunday : public ::testing::TestWithParam<EasterCase> {};

TEST_P(EasterSunday, MatchesThePublishedCalendar)
{
    const EasterCase c = GetParam();
    EXPECT_EQ(easterSunday(c.year), QDate(c.year, c.month, c.day));
}

INSTANTIATE_TEST_SUITE_P(Years, EasterSunday, ::testing::Values(
    EasterCase{2008, 3, 23}, EasterCase{2011, 4, 24}, EasterCase{2019, 4, 21},
    EasterCase{2024, 3, 31}, EasterCase{2025, 4, 20}, EasterCase{2026, 4, 5},
    EasterCase{2027, 3, 28}, EasterCase{2028, 4, 16}, EasterCase{2029, 4, 1},
    EasterCase{2030, 4, 21}, EasterCase{2038, 4, 25}));

} // namespace

// Every holiday of 2027 as the Polish calendar lists it: the fixed days and
// those that follow Easter (28 March 2027).
TEST(PolishHolidays, AYearHasEveryDayInDateOrder)
{
    const std::vector<PolishHoliday> days = polishHolidays(2027);
    std::vector<QDate> dates;
    for (const PolishHoliday &d : days)
        dates.push_back(d.date);
    const std::vector<QDate> expected = {
        QDate(2027, 1, 1), QDate(2027, 1, 6), QDate(2027, 3, 28), QDate(2027, 3, 29),
        QDate(2027, 5, 1), QDate(2027, 5, 3), QDate(2027, 5, 16), QDate(2027, 5, 27),
        QDate(2027, 8, 15), QDate(2027, 11, 1), QDate(2027, 11, 11), QDate(2027, 12, 24),
        QDate(2027, 12, 25), QDate(2027, 12, 26)};
    EXPECT_EQ(dates, expected);
    for (const PolishHoliday &d : days)
        EXPECT_EQ(polishHolidayName(d.date), d.name) << d.date.toString(Qt::ISODate).toStdString();
}

TEST(PolishHolidays, NamesTheDayOrAnswersEmpty)
{
    struct Case
    {
        QDate date;
        QString name;
    };
    const Case cases[] = {
        {QDate(2027, 5, 27), QStringLiteral("Boże Ciało")},
        {QDate(2027, 5, 3), QStringLiteral("Święto Konstytucji 3 Maja")},
        {QDate(2026, 4, 6), QStringLiteral("Poniedziałek Wielkanocny")},
        {QDate(2026, 5, 24), QStringLiteral("Zielone Świątki")},
        {QDate(2026, 6, 4), QStringLiteral("Boże Ciało")},
        // Christmas Eve is free only from 2025, Epiphany from 2011.
        {QDate(2025, 12, 24), QStringLiteral("Wigilia Bożego Narodzenia")},
        {QDate(2024, 12, 24), QString()},
        {QDate(2011, 1, 6), QStringLiteral("Święto Trzech Króli")},
        {QDate(2010, 1, 6), QString()},
        // Ordinary days, the day after Corpus Christi, Holy Saturday.
        {QDate(2027, 5, 28), QString()},
        {QDate(2027, 3, 27), QString()},
        {QDate(2026, 12, 17), QString()},
        {QDate(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(polishHolidayName(c.date), c.name) << c.date.toString(Qt::ISODate).toStdString();
}
