#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The start date of a duty as typed into the date field: ten characters, the
// year in characters 1-4, "-", the month in 6-7, "-", the day in 9-10; an
// empty position reads as a blank. These functions are what the date field does
// when it is left (normalising), what its six arrow buttons do (stepping),
// and how a date typed or pasted the Polish way, D.M.RRRR, lands in it.
//
// The field makes only days that exist: normalising and stepping fit the day
// to the month of that year (28 days in February of a common year, 29 in a
// leap year). A list may still hold a date that does not exist (written by an
// older version, or by hand): shown in the field it stays as it is until the
// user changes it, so that it can be sent, replaced and deleted.

struct DateFields
{
    qint32 Year = 0;
    qint32 Month = 0;
    qint32 Day = 0;
};

// The outcome of reading or changing a date text: `text` is the new text, or
// `error` the message for the error box (the text was not a number where a
// number must stand).
struct DateResult
{
    QString text;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The most days a month can have: 31, 30, or 29 for February, whatever the
// year; what a date the duty list can hold may reach. A month outside 1..12
// (possible only in a key from a hand-made file) is given 31.
int MonthLength(qint32 month);

// Days in `month` of `year` by the calendar: February has 29 days in a leap
// year (every fourth, but of the centuries only those divisible by 400) and
// 28 in the others. A month outside 1..12 is given 31.
int DaysInMonth(qint32 year, qint32 month);

// A decimal number as the date field's numbers are read: leading blanks and
// one sign allowed, nothing after the digits. Fails with
// "'<text>' is not a valid integer value".
bool ReadDateNumber(const QString &text, qint32 &value, QString &error);

// The year, month and day of a date text, each read with ReadDateNumber from
// characters 1-4, 6-7 and 9-10 (no filtering, no clamping).
bool ReadDateFields(const QString &text, DateFields &fields, QString &error);

// The text of a date: the year as four digits (zeros in front of a shorter
// year, so the text always fits the field), "-", the month as two digits, "-",
// the day as two digits.
QString FormatDateText(const DateFields &date);

// What leaving the date field does to a typed date: the month is taken from a
// first digit "0" or "1" and a second digit (1 when neither is there), the day
// from a first digit "0" to "3" and a second digit (1 when neither); a month
// above 12 becomes 12 and below 1 becomes 1; a day below 1 becomes 1 and a day
// beyond the month's length in that year becomes that length. So typed 25 as a
// month gives 5, 13 gives 12, 2024-02-30 gives 2024-02-29 and 2023-02-29 gives
// 2023-02-28. An empty text stays empty.
DateResult NormaliseDateText(const QString &text);

enum class DateStep { YearUp, MonthUp, DayUp, YearDown, MonthDown, DayDown };

// One press of an arrow button. The year goes up to 9999 at most and down to
// 2000 at least; the month wraps from 12 to 1 and from 1 to 12 without touching
// the year; the day wraps into the next or previous month (December to January
// in the same year, and back), taking the new month's length when it goes
// down. A step of the month or the year fits the day to the month it lands in
// (January 31 stepped up a month gives February 28, or 29 in a leap year), and
// a day step from a day the month does not have starts from its last day.
// An empty text stays empty.
DateResult StepDateText(const QString &text, DateStep step);

// A date typed the Polish way, day first, into the field's year-first form:
// what a dot typed at `cursor` of the field's text `text` does.
// - After the one or two digits of a day typed at the start of the field
//   (the cursor at 1 or 2), the dot takes them as the day: the text becomes
//   "    -  -DD" and the cursor goes to the month.
// - After the one or two digits of the month while the year is still blank
//   (the cursor in the month, or just after it), the dot takes them as the
//   month: "    -MM-DD", and the cursor goes to the year.
// So "4.1.2027" and "04.01.2027" typed key by key give 2027-01-04, and an
// unfinished one leaves required positions blank, which the field refuses as
// incomplete. Any other dot does nothing (nullopt), as before: "2027.01.04"
// types as 2027-01-04 through the field's own separators.
struct DateTyping
{
    QString text;
    int cursor = 0;
};
std::optional<DateTyping> TypeDateDot(const QString &text, int cursor);

// A whole date pasted into the field: "D.M.RRRR", "DD.MM.RRRR", "RRRR-M-D",
// "RRRR.M.D" (spaces around it ignored) as the field's text "RRRR-MM-DD",
// which leaving the field then normalises like a typed one. nullopt for any
// other text.
std::optional<QString> PastedDateText(const QString &pasted);

// Whether "Dodaj do listy" asks before storing a duty of this date: it lies
// more than five years before or after `today`, most likely a mistyped year.
// Compared by year, month and day as written, so a date that does not exist
// (February 31) counts where it would stand.
bool IsFarFromToday(const DateFields &date, const QDate &today);
