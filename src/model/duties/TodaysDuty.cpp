#include "model/duties/TodaysDuty.h"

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
        if (key > list.key(candidate) && key <= todayKey)
            candidate = i;
    }
    return candidate;
}
