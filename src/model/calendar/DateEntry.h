#pragma once

#include <QString>

// The start date of a duty as typed into the date field: ten characters, the
// year in characters 1-4, "-", the month in 6-7, "-", the day in 9-10; an
// empty position reads as a blank. These functions are what the date field does
// when it is left (normalising) and what its six arrow buttons do (stepping).
// Month lengths have no leap-year rule: February always has 29 days.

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

// Days in a month: 31, 30, or 29 for February. A month outside 1..12 (possible
// only in a key from a hand-made file) is given 31.
int MonthLength(qint32 month);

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
// beyond the month's length becomes that length. So typed 25 as a month gives
// 5, 13 gives 12, and 2024-02-30 gives 2024-02-29. An empty text stays empty.
DateResult NormaliseDateText(const QString &text);

enum class DateStep { YearUp, MonthUp, DayUp, YearDown, MonthDown, DayDown };

// One press of an arrow button. The year goes up to 9999 at most and down to
// 2000 at least; the month wraps from 12 to 1 and from 1 to 12 without touching
// the year; the day wraps into the next or previous month (December to January
// in the same year, and back), taking the new month's length when it goes
// down. The day is not fitted to the month when the month or year is stepped
// (January 31 stepped up a month gives February 31). An empty text stays empty.
DateResult StepDateText(const QString &text, DateStep step);
