/*
 * Builds the day-by-day content of a duty notice from the same rows as the printed schedule. One
 * walk over the days runs alongside one over the duties, which works because both are in date
 * order. The two filters at the end share one test, an empty pharmacy list, so together they split
 * the days without overlap.
 */
#include "model/schedule/DutyNotice.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/calendar/PolishHolidays.h"
#include "model/pharmacies/PharmacyAddress.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/PrintedSchedule.h"
#include "model/schedule/ScheduleDate.h"

std::vector<NoticeDay> dutyNotice(const DutyList &list, const ScheduleLayout &layout, quint8 exactDateOnly,
                                  QDate first, int dayCount, const std::vector<QByteArray> &pharmacyNames,
                                  const PharmacyTelephones &telephones, const DutyHours &hours)
{
    const PharmacyIndex index(pharmacyNames);
    // The range includes both ends; a dayCount of 0 puts last before first and gives no days.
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
        // A duty that starts later leaves this day without pharmacies and is kept for a later day.
        // One with an invalid end is open, so the loop above never passes it over.
        if (duty != duties.end() && duty->start <= date) {
            day.ownDuty = duty->ownDuty;
            for (const QStringList &lines : duty->pharmacies) {
                const NameAndAddress parts = nameAndAddress(lines);
                // The decoded lines go back to Windows-1250 bytes, joined by spaces, for the
                // lookup.
                day.pharmacies.push_back(NoticePharmacy{
                    parts.name, parts.address,
                    telephones.telephoneOfPlace(index, Cp1250::fromUnicode(lines.join(QLatin1Char(' '))))});
            }
        }
        days.push_back(day);
    }
    return days;
}

std::vector<QDate> daysWithoutDuty(const std::vector<NoticeDay> &days)
{
    std::vector<QDate> missing;
    for (const NoticeDay &day : days)
        if (day.pharmacies.empty())
            missing.push_back(day.date);
    return missing;
}

std::vector<NoticeDay> daysWithDuty(std::vector<NoticeDay> days)
{
    std::erase_if(days, [](const NoticeDay &day) { return day.pharmacies.empty(); });
    return days;
}
