#pragma once

#include "model/duties/DutyList.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The duty that applies today, as start-up shows it and the daily send sends
// it; -1 for none. Keys are compared as plain text, which for dates is
// chronological order. `todayKey` is the duty date as "yyyy-mm-dd"
// (dutyDateAt), with the duty changing at midnight today's date.
// ExactDateOnly 1: the first duty dated today. ExactDateOnly 0: the latest
// duty dated on or before today (the first of several of that date), or the
// first duty of the list when every duty lies after today. Any other value:
// the first duty of the list.
int FindTodaysDuty(const DutyList &list, const QString &todayKey, quint8 exactDateOnly);

// The duty date of `moment`: the date of the duty that is on then, given the
// time of day the duty changes at (`change`, [godziny] zmiana, DutyChange.h).
// - 00:00: the calendar date.
// - A change before noon ends a duty on the day after its date: with 08:00
//   the duty of 3 May is on from 3 May 08:00 to 4 May 08:00, so until 08:00
//   the duty date is the day before.
// - A change from noon on ends a duty on its own date: with 23:00 the duty of
//   3 May is on until 3 May 23:00, and from then the duty date is the next
//   day.
// An invalid `change` counts as 00:00.
QDate dutyDateAt(const QDateTime &moment, QTime change);

// The calendar day on which the duty of `dutyDate` comes on, at `change`:
// the duty date itself for a change before noon (and midnight), the day
// before it for a change from noon on.
QDate dutyComesOnDay(const QDate &dutyDate, QTime change);

// The duty date of `moment` as the key of the duty list, "yyyy-mm-dd".
QString dutyKeyAt(const QDateTime &moment, QTime change);
