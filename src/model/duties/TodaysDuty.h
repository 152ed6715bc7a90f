#pragma once

#include "model/duties/DutyList.h"

#include <QString>

// The duty that applies today, as start-up shows it and the daily send sends
// it; -1 for none. Keys are compared as plain text, which for dates is
// chronological order. `todayKey` is today's date as "yyyy-mm-dd".
// ExactDateOnly 1: the first duty dated today. ExactDateOnly 0: the latest
// duty dated on or before today (the first of several of that date), or the
// first duty of the list when every duty lies after today. Any other value:
// the first duty of the list.
int FindTodaysDuty(const DutyList &list, const QString &todayKey, quint8 exactDateOnly);
