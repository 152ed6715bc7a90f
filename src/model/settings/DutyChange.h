#pragma once

#include <QByteArray>
#include <QStringView>
#include <QTime>

#include <optional>

struct DutyHours;

// The duty change time, "Dyżur zmienia się o godz.": the time of day at which
// the duty of one date gives way to the next. A town's rota names a night
// duty by its date ("31.01./1.02." is the duty of 31 January) although it runs
// until the next morning; with the change at 08:00 the board, the status bar
// and the window keep that duty until 08:00 instead of moving on at midnight
// (TodaysDuty.h, dutyDateAt). After a short evening duty that ends at 23:00 a
// change at 23:00 shows the next duty from then on.
//
// Kept in apteka.ini as [godziny] zmiana, "GG:MM". A missing, empty or
// malformed value is 00:00: the duty changes at midnight, with the calendar
// date, which is how the program has always behaved.

// The change time that stands for midnight, the calendar date.
inline QTime midnightDutyChange()
{
    return QTime(0, 0);
}

// Whether `change` moves the duty date away from the calendar date at all.
inline bool changesBeforeMidnight(QTime change)
{
    return change.isValid() && change != midnightDutyChange();
}

// The stored text as the change time: "8:00", "08:00", " 23:00 "; anything
// that is no time of day (parseClockTime) gives 00:00.
QTime readDutyChange(QStringView text);

// The form the settings file keeps: "08:00".
QByteArray formatDutyChange(QTime change);

// The change time the duty hours suggest: the end of the weekday hours when
// they end on the next day (20:00–8:00 gives 8:00, a whole day 8:00–8:00
// gives 8:00); nothing when they end on their own day or are not set.
std::optional<QTime> proposedDutyChange(const DutyHours &hours);
