#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Dates as a schedule writes them: in a file, "RRRR-MM-DD" (the duty list's
// own form; also "RRRR-M-D"), "DD.MM.RRRR" or "D.M.RRRR" (as spreadsheets in
// Poland show dates, also followed by " r."), "RRRR.MM.DD", and "DD/MM/RRRR"
// or "MM/DD/RRRR" (spreadsheets in English); any of them may be followed by a
// time ("2027-05-01 00:00:00"), which is ignored. A schedule file may also
// write the year with two digits ("04.01.27", "1/4/27", as a spreadsheet in
// English writes its short dates), which stand for 2000 to 2099. On paper,
// "DD.MM.RRRR" with the Polish weekday.
//
// A date is one the duty list can hold, as the date field makes them: a year
// of four digits, a month 1 to 12 and a day 1 to 31, whether or not the month
// has that day (the month arrows take 31 January to 31 February, and a typed
// 31.04 is stored as typed). Such a date, and 29 February of a common year,
// has no real day (`date` is invalid): the daily send and the printed
// schedule take it from the next real day on. In the list's own form
// "RRRR-MM-DD", the form the export writes, every date a list may hold is
// read as written: any year from 0000, any month and day of two digits.
// Which of the two numbers of a slash date is the day.
enum class SlashOrder {
    Unknown,    // the file does not tell: a slash date is ambiguous unless both numbers are equal
    DayFirst,   // "DD/MM/RRRR"
    MonthFirst, // "MM/DD/RRRR"
};

// How many digits a year may have: four, as the date fields take it, or
// also two, as a schedule file may write it.
enum class YearDigits {
    Four,
    TwoOrFour,
};

struct ScheduleDate
{
    enum Kind {
        NotADate,   // not in one of the forms (a column title, say)
        NoSuchDate, // in a date's form, but no date the list holds: 32.01.2027, 15.13.2027
        Ambiguous,  // a slash date whose order the file does not tell: 01/02/2027
        Valid,
    };
    Kind kind = NotADate;
    // Set when Valid.
    int year = 0;
    int month = 0;
    int day = 0;
    // The real day; invalid for a date the calendar lacks (29 February of a
    // common year, 31 April, 2027-13-40 as a list may hold it).
    QDate date;

    // 29 February of a common year.
    bool isLeapDayOfACommonYear() const { return kind == Valid && month == 2 && day == 29 && !date.isValid(); }
};

// Reads a date cell; spaces around the date are ignored.
ScheduleDate readScheduleDate(const QString &cell, SlashOrder slashes = SlashOrder::Unknown,
                              YearDigits years = YearDigits::Four);

// Whether a cell has a date's form as a schedule file writes it (two-digit
// years included): a date, a day no list holds, a slash date the file
// leaves open; not a column title or a row's title.
bool hasScheduleDateForm(const QString &cell);

// The order of the slash dates among `cells`: the day comes first when some
// first number is above 12 and no second one is, and last when it is the
// other way round; Unknown when neither is above 12 anywhere, or both are.
SlashOrder slashOrderOf(const QStringList &cells);

// The forms a date cell of a schedule file may have, for messages:
// "RRRR-MM-DD, DD.MM.RRRR, D.M.RRRR, DD.MM.RR, …".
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
