#pragma once

#include "model/files/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <utility>

class IniFile;

// The hours of a duty, which the county sets by the kind of day: for example
// Monday to Friday 20:00–8:00, Saturday 15:00–8:00, Sundays and holidays
// 8:00–8:00, or short duties such as 19:00–23:00. They are printed on the
// notice for the door and on the printed schedule, never sent to the board.
//
// Kept in apteka.ini, section [godziny], keys robocze (Monday to Friday),
// sobota and swieta (Sundays and public holidays), each "GG:MM-GG:MM" or
// empty. A missing, empty or malformed value is "not set": then no hours are
// printed for that kind of day.

enum class DayKind { Weekday, Saturday, SundayOrHoliday };

// The kind of day a date is: a public holiday (PolishHolidays.h) on any
// weekday is a SundayOrHoliday.
DayKind dayKindOf(QDate date);

// One from–to range. An end not later than the start is on the next day
// (20:00–8:00, and 8:00–8:00 for a whole day and night).
struct DutyHoursRange
{
    QTime from;
    QTime to;

    bool isSet() const { return from.isValid() && to.isValid(); }
    bool endsNextDay() const { return isSet() && to <= from; }
    bool operator==(const DutyHoursRange &) const = default;
};

// "GG:MM": an hour 0–23 with one or two digits, a minute with two, blanks
// around each part allowed. Anything else gives nothing.
std::optional<QTime> parseClockTime(QStringView text);

// Two clock times joined by '-' ('–' accepted for it); an empty text is the
// range that is not set. Anything else gives nothing.
std::optional<DutyHoursRange> parseDutyHoursRange(QStringView text);

// The form parseDutyHoursRange reads and the settings file keeps:
// "20:00-08:00", or empty when the range is not set.
QByteArray formatDutyHoursRange(const DutyHoursRange &range);

// The range as the notice prints it: "19:00–23:00", "20:00–8:00 następnego
// dnia"; empty when not set.
QString describeDutyHours(const DutyHoursRange &range);

struct DutyHours
{
    DutyHoursRange weekday;
    DutyHoursRange saturday;
    DutyHoursRange sundayOrHoliday;

    const DutyHoursRange &forKind(DayKind kind) const;
    DutyHoursRange &forKind(DayKind kind)
    {
        return const_cast<DutyHoursRange &>(std::as_const(*this).forKind(kind));
    }
    const DutyHoursRange &forDate(QDate date) const { return forKind(dayKindOf(date)); }
    bool operator==(const DutyHours &) const = default;
};

// Reads [godziny] from the settings file; never fails (see above).
DutyHours readDutyHours(const IniFile &ini);

// Writes the three keys, robocze, sobota, swieta in this order; stops at the
// first refused write and returns its error.
FileResult writeDutyHours(const IniFile &ini, const DutyHours &hours);
