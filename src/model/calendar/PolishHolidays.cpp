/*
 * Finds the public holidays of Poland from two tables, one of fixed dates and one of distances in
 * days from Easter Sunday. polishHolidays lists a whole year and polishHolidayName looks up a
 * single date; both read the same tables, so an entry added there reaches both. The lookup skips
 * Easter outside March to June, so a movable day beyond those months would need that test widened.
 */
#include "model/calendar/PolishHolidays.h"

#include <algorithm>

namespace {

struct FixedHoliday
{
    int month;
    int day;
    // 0 for a day that has no starting year here.
    int firstYear; // the first year the day is free by law
    const char16_t *name;
};

constexpr FixedHoliday fixedHolidays[] = {
    {1, 1, 0, u"Nowy Rok"},
    {1, 6, 2011, u"Święto Trzech Króli"},
    {5, 1, 0, u"Święto Pracy"},
    {5, 3, 0, u"Święto Konstytucji 3 Maja"},
    {8, 15, 0, u"Wniebowzięcie Najświętszej Maryi Panny"},
    {11, 1, 0, u"Wszystkich Świętych"},
    {11, 11, 0, u"Narodowe Święto Niepodległości"},
    {12, 24, 2025, u"Wigilia Bożego Narodzenia"},
    {12, 25, 0, u"Boże Narodzenie (pierwszy dzień)"},
    {12, 26, 0, u"Boże Narodzenie (drugi dzień)"},
};

struct MovableHoliday
{
    int daysAfterEaster;
    const char16_t *name;
};

constexpr MovableHoliday movableHolidays[] = {
    {0, u"Wielkanoc"},
    {1, u"Poniedziałek Wielkanocny"},
    {49, u"Zielone Świątki"},
    {60, u"Boże Ciało"},
};

} // namespace

QDate easterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    // For 2025: a = 11, b = 20 and c = 25 give h = 23, l = 6 and m = 0, so monthAndDay is 143; 143
    // / 31 = 4 and 143 % 31 + 1 = 20, which is 20 April.
    const int h = (19 * a + b - b / 4 - (b - (b + 8) / 25 + 1) / 3 + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthAndDay = h + l - 7 * m + 114;
    return QDate(year, monthAndDay / 31, monthAndDay % 31 + 1);
}

std::vector<PolishHoliday> polishHolidays(int year)
{
    std::vector<PolishHoliday> days;
    for (const FixedHoliday &h : fixedHolidays) {
        if (year >= h.firstYear)
            days.push_back({QDate(year, h.month, h.day), QString::fromUtf16(h.name)});
    }
    const QDate easter = easterSunday(year);
    for (const MovableHoliday &h : movableHolidays)
        days.push_back({easter.addDays(h.daysAfterEaster), QString::fromUtf16(h.name)});
    // The movable days were appended after December. The dates are all different, as Easter Monday
    // is 26 April at the latest and Pentecost 10 May at the earliest, so the sort need not be
    // stable.
    std::sort(days.begin(), days.end(),
              [](const PolishHoliday &x, const PolishHoliday &y) { return x.date < y.date; });
    return days;
}

QString polishHolidayName(QDate date)
{
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    for (const FixedHoliday &h : fixedHolidays) {
        // A fixed date is settled here even before its first year: 24 December 2024 gives an empty
        // name.
        if (month == h.month && day == h.day)
            return year >= h.firstYear ? QString::fromUtf16(h.name) : QString();
    }
    // Easter falls between 22 March and 25 April, so every movable holiday
    // between March and June: other months never compute it.
    if (month < 3 || month > 6)
        return {};
    // Negative for a date before Easter, which then matches no entry.
    const qint64 afterEaster = easterSunday(year).daysTo(date);
    for (const MovableHoliday &h : movableHolidays) {
        if (afterEaster == h.daysAfterEaster)
            return QString::fromUtf16(h.name);
    }
    return {};
}
