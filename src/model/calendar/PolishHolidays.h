#pragma once

#include <QDate>
#include <QString>

#include <vector>

// The public holidays of Poland (days free from work by law), which take the
// duty hours of a Sunday on the printed schedule and on the notice for the
// door.
//
// The fixed days: 1 January, 6 January (from 2011), 1 and 3 May, 15 August,
// 1 and 11 November, 24 December (from 2025), 25 and 26 December. The movable
// days follow Easter Sunday (the Gregorian computus): Easter Sunday and
// Monday, Pentecost Sunday (49 days after Easter) and Corpus Christi (60 days
// after). Years before 1990 are answered by the same rules, which the law of
// that time did not follow exactly; the program never needs them.

struct PolishHoliday
{
    QDate date;
    QString name; // in Polish, as a calendar prints it: "Boże Ciało"
};

// Easter Sunday of a Gregorian year (1583 and later).
QDate easterSunday(int year);

// The holidays of one year in date order.
std::vector<PolishHoliday> polishHolidays(int year);

// The holiday's name when `date` is a public holiday, otherwise empty. An
// invalid date is no holiday.
QString polishHolidayName(QDate date);
