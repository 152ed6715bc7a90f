#pragma once

#include <QDate>
#include <QString>

// Dates as a schedule writes them: in a file, "RRRR-MM-DD" (the duty list's
// own form), "DD.MM.RRRR" or "D.M.RRRR" (as spreadsheets in Poland show
// dates); on paper, "DD.MM.RRRR" with the Polish weekday. Unlike the date
// field, a schedule follows the real calendar: 29 February only in leap years.

struct ScheduleDate
{
    enum Kind {
        NotADate,   // not in one of the three forms (a column title, say)
        NoSuchDate, // in a date's form, but no such day: 30.02.2027, 2027-13-01
        Valid,
    };
    Kind kind = NotADate;
    QDate date; // set when Valid
};

// Reads a date cell; spaces around the date are ignored. A year has four
// digits; the month and day two in "RRRR-MM-DD", one or two with dots.
ScheduleDate readScheduleDate(const QString &cell);

// "DD.MM.RRRR".
QString polishDate(const QDate &date);

// "poniedziałek" ... "niedziela".
QString polishWeekday(const QDate &date);
