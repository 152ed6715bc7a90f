#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Dates as a schedule writes them: in a file, "RRRR-MM-DD" (the duty list's
// own form; also "RRRR-M-D"), "DD.MM.RRRR" or "D.M.RRRR" (as spreadsheets in
// Poland show dates, also followed by " r."), "RRRR.MM.DD", and "DD/MM/RRRR"
// or "MM/DD/RRRR" (spreadsheets in English); any of them may be followed by a
// time ("2027-05-01 00:00:00"), which is ignored. On paper, "DD.MM.RRRR"
// with the Polish weekday.
//
// A date is one the duty list can hold, as the date field makes them: a year
// of four digits from 0001, a month 1 to 12, a day up to the month's length
// with 29 days in every February (MonthLength, DateEntry.h). So 29 February
// of a common year is a date, which the daily send and the printed schedule
// take from 1 March on.

// Which of the two numbers of a slash date is the day.
enum class SlashOrder {
    Unknown,    // the file does not tell: a slash date is ambiguous unless both numbers are equal
    DayFirst,   // "DD/MM/RRRR"
    MonthFirst, // "MM/DD/RRRR"
};

struct ScheduleDate
{
    enum Kind {
        NotADate,   // not in one of the forms (a column title, say)
        NoSuchDate, // in a date's form, but no such day: 30.02.2027, 2027-13-01
        Ambiguous,  // a slash date whose order the file does not tell: 01/02/2027
        Valid,
    };
    Kind kind = NotADate;
    // Set when Valid.
    int year = 0;
    int month = 0;
    int day = 0;
    // The real day; invalid for 29 February of a common year.
    QDate date;
};

// Reads a date cell; spaces around the date are ignored.
ScheduleDate readScheduleDate(const QString &cell, SlashOrder slashes = SlashOrder::Unknown);

// The order of the slash dates among `cells`: the day comes first when some
// first number is above 12 and no second one is, and last when it is the
// other way round; Unknown when neither is above 12 anywhere, or both are.
SlashOrder slashOrderOf(const QStringList &cells);

// The forms a date cell may have, for messages: "RRRR-MM-DD, DD.MM.RRRR, …".
QString scheduleDateForms();

// "DD.MM.RRRR".
QString polishDate(const QDate &date);

// "poniedziałek" ... "niedziela"; empty for an invalid date.
QString polishWeekday(const QDate &date);

// The short name, as calendars print it: "pon", "wt", "śr", "czw", "pt",
// "sob", "nd"; empty for an invalid date.
QString polishWeekdayShort(const QDate &date);

// Whether a cell names a weekday in Polish, in full or short ("pon.", "śr",
// "Niedz."), in any case, with or without the Polish marks.
bool isPolishWeekdayName(const QString &cell);
