#include "model/schedule/DutyNotice.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/calendar/PolishHolidays.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/PrintedSchedule.h"
#include "model/schedule/ScheduleDate.h"

std::vector<NoticeDay> dutyNotice(const DutyList &list, const ScheduleLayout &layout, quint8 exactDateOnly,
                                  QDate first, int dayCount, const std::vector<QByteArray> &pharmacyNames,
                                  const PharmacyTelephones &telephones, const DutyHours &hours)
{
    const PharmacyIndex index(pharmacyNames);
    const QDate last = first.addDays(dayCount - 1);
    const std::vector<PrintedDuty> duties = printedSchedule(list, layout, exactDateOnly, {first, last});

    std::vector<NoticeDay> days;
    auto duty = duties.begin();
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        NoticeDay day;
        day.date = date;
        const QString holiday = polishHolidayName(date);
        day.holiday = !holiday.isEmpty();
        day.dayName = day.holiday ? holiday : polishWeekday(date);
        day.hours = describeDutyHours(hours.forDate(date));

        // The duties come in date order, each ending before the next starts.
        while (duty != duties.end() && duty->end.isValid() && duty->end < date)
            ++duty;
        if (duty != duties.end() && duty->start <= date) {
            day.ownDuty = duty->ownDuty;
            for (const QStringList &lines : duty->pharmacies) {
                day.pharmacies.push_back(NoticePharmacy{
                    lines.value(0), lines.value(1),
                    telephones.telephoneOfPlace(index, Cp1250::fromUnicode(lines.join(QLatin1Char(' '))))});
            }
        }
        days.push_back(day);
    }
    return days;
}
