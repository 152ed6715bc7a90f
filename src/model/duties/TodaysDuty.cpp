/*
 * Turns a moment and the change time into a duty date, and picks the list entry that applies for
 * such a date's key. The noon rule in closesItsOwnDate serves both dutyDateAt and dutyComesOnDay,
 * so the two agree on which day a duty begins.
 */
#include "model/duties/TodaysDuty.h"

namespace {

// A change from noon on closes the duty of its own date; one before noon
// closes the duty of the day before.
bool closesItsOwnDate(QTime change)
{
    return change.isValid() && change.hour() >= 12;
}

} // namespace

int FindTodaysDuty(const DutyList &list, const QString &todayKey, quint8 exactDateOnly)
{
    if (exactDateOnly == 1)
        return list.indexOf(todayKey);
    if (list.count() == 0)
        return -1;
    if (exactDateOnly != 0)
        return 0;
    int candidate = 0;
    for (int i = 1; i < list.count(); ++i) {
        const QString &key = list.key(i);
        // The strict comparison keeps the first of several duties of one date. When every key lies
        // after today nothing passes, and entry 0 stays.
        if (key > list.key(candidate) && key <= todayKey)
            candidate = i;
    }
    return candidate;
}

QDate dutyDateAt(const QDateTime &moment, QTime change)
{
    const QDate day = moment.date();
    if (!change.isValid())
        return day;
    // A change at 00:00 needs no case of its own: no valid time is earlier, so the calendar date
    // comes back.
    const bool beforeChange = moment.time() < change;
    if (closesItsOwnDate(change))
        return beforeChange ? day : day.addDays(1);
    return beforeChange ? day.addDays(-1) : day;
}

QDate dutyComesOnDay(const QDate &dutyDate, QTime change)
{
    return closesItsOwnDate(change) ? dutyDate.addDays(-1) : dutyDate;
}

QString dutyKeyAt(const QDateTime &moment, QTime change)
{
    return dutyDateAt(moment, change).toString(Qt::ISODate);
}
