/*
 * Turns the dated records of a duty list into printable rows. With exactDateOnly at 1 a duty
 * covers its own date alone; otherwise it lasts until the day before the next one, and the last is
 * open. First days are therefore settled for the whole list before the range cuts it, and the
 * records that remain then get their texts, pharmacies, hours, holidays and telephones. The
 * default range starts from today's duty by the same first-day rule.
 */
#include "model/schedule/PrintedSchedule.h"

#include "model/files/Cp1250.h"
#include "model/calendar/PolishHolidays.h"
#include "model/duties/TodaysDuty.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/ScheduleDate.h"

#include <algorithm>

namespace {

// The first day a duty can apply: its date, or with `fromDateOn` the first
// day of the next month for a day the month does not have (keys compare as
// text, so 2027-02-29 comes right before 2027-03-01). Invalid for a duty that
// never applies.
QDate firstDay(const DutyRecord &record, bool fromDateOn)
{
    const QDate date(record.Year, record.Month, record.Day);
    // QDate also accepts years before 1, which are refused here. In exact mode a date the calendar
    // lacks never applies.
    if (date.isValid() || !fromDateOn)
        return record.Year >= 1 ? date : QDate();
    // For 2027-02-29 the month starts on 2027-02-01 and has 28 days, so the duty moves to
    // 2027-03-01. Day 0, day 32 or month 13 gives no date.
    const QDate monthStart(record.Year, record.Month, 1);
    if (record.Year < 1 || !monthStart.isValid() || record.Day <= monthStart.daysInMonth() || record.Day > 31)
        return {};
    return monthStart.addMonths(1);
}

std::vector<QStringList> placesOf(const DutyRecord &record, const ScheduleLayout &layout)
{
    std::vector<QStringList> places;
    // Places count from 1, their lines from 0. Empty places are left out, so a position in the
    // result is not a place number.
    for (int place = 1; place <= layout.places(); ++place) {
        QStringList lines;
        for (int i = 0; i < layout.linesPerPlace(); ++i) {
            // Upper-casing works on the Windows-1250 bytes, so it comes before decoding.
            const QString line =
                Cp1250::toUnicode(Cp1250::toUpper(record.line(layout.slotOf(place, i)))).trimmed();
            if (!line.isEmpty())
                lines.append(line);
        }
        if (!lines.isEmpty())
            places.push_back(lines);
    }
    return places;
}

PrintedDuty printedDuty(const DutyRecord &record, const ScheduleLayout &layout, const QDate &start,
                        const QDate &end)
{
    PrintedDuty duty;
    duty.start = start;
    duty.end = end;
    if (!end.isValid()) {
        duty.period = QStringLiteral("od %1").arg(polishDate(start));
        duty.weekday = polishWeekday(start);
    } else if (end == start) {
        duty.period = polishDate(start);
        duty.weekday = polishWeekday(start);
    } else {
        duty.period = QStringLiteral("%1 – %2").arg(polishDate(start), polishDate(end));
        duty.weekday = QStringLiteral("%1 – %2").arg(polishWeekday(start), polishWeekday(end));
    }
    duty.pharmacies = placesOf(record, layout);
    duty.ownDuty = record.OwnDuty != 0;
    return duty;
}

QString kindLabel(DayKind kind)
{
    switch (kind) {
    case DayKind::Weekday:
        return QStringLiteral("poniedziałek–piątek");
    case DayKind::Saturday:
        return QStringLiteral("sobota");
    case DayKind::SundayOrHoliday:
        break;
    }
    return QStringLiteral("niedziela i święta");
}

// The hours and holidays of the duty's days that fall in `range`.
void addDays(PrintedDuty &duty, const PrintRange &range, const DutyHours &hours)
{
    // Only days inside the range count: a duty of 28 December to 4 January in a range from 1
    // January is walked from 1 to 4 January. The duty's own dates and period stay whole.
    const QDate first = std::max(duty.start, range.from);
    const QDate last = duty.end.isValid() ? std::min(duty.end, range.to) : range.to;
    bool kinds[3] = {false, false, false};
    for (QDate date = first; date.isValid() && date <= last; date = date.addDays(1)) {
        // The cast needs DayKind's values to be 0, 1 and 2.
        kinds[int(dayKindOf(date))] = true;
        const QString holiday = polishHolidayName(date);
        if (holiday.isEmpty())
            continue;
        // A one-day row already shows its date, so the holiday's name stands alone.
        duty.holidays.append(duty.end == duty.start ? holiday
                                                    : QStringLiteral("%1 %2").arg(date.toString(u"dd.MM"), holiday));
    }
    // Kinds without set hours count too, so a Friday and Saturday duty with hours for Saturday
    // alone is still labelled "sobota".
    const int kindCount = int(kinds[0]) + int(kinds[1]) + int(kinds[2]);
    for (const DayKind kind : {DayKind::Weekday, DayKind::Saturday, DayKind::SundayOrHoliday}) {
        const QString text = describeDutyHours(hours.forKind(kind));
        if (!kinds[int(kind)] || text.isEmpty())
            continue;
        duty.hours.append(QStringLiteral("%1: %2").arg(kindCount == 1 ? QStringLiteral("godziny") : kindLabel(kind),
                                                       text));
    }
}

} // namespace

std::vector<PrintedDuty> printedSchedule(const DutyList &list, const ScheduleLayout &layout,
                                         quint8 exactDateOnly, const PrintRange &range, const PrintDetails &details)
{
    const bool fromDateOn = exactDateOnly != 1;

    // The duties that apply on some day, each with its first day.
    struct Applying
    {
        QDate start;
        int index;
    };
    std::vector<Applying> applying;
    for (int i = 0; i < list.count(); ++i) {
        // Relies on the list being sorted by key, which puts equal keys side by side.
        if (i > 0 && list.key(i) == list.key(i - 1))
            continue; // the board shows the first duty of a date
        const QDate start = firstDay(list.record(i), fromDateOn);
        if (!start.isValid())
            continue;
        if (!applying.empty() && applying.back().start == start)
            applying.back() = {start, i}; // a day the month lacks, then the next month's first: the later key wins
        else
            applying.push_back({start, i});
    }

    const PharmacyIndex index(details.pharmacyNames);
    std::vector<PrintedDuty> rows;
    for (size_t k = 0; k < applying.size(); ++k) {
        const QDate start = applying[k].start;
        // With duties on 3 and 10 May, the first ends on 9 May and the second stays open. The next
        // duty sets the end even when it lies outside the range.
        QDate end = start;
        if (fromDateOn)
            end = k + 1 < applying.size() ? applying[k + 1].start.addDays(-1) : QDate();
        if (start > range.to || (end.isValid() && end < range.from))
            continue;
        PrintedDuty duty = printedDuty(list.record(applying[k].index), layout, start, end);
        addDays(duty, range, details.hours);
        for (const QStringList &lines : duty.pharmacies)
            duty.telephones.push_back(
                details.telephones.telephoneOfPlace(index, Cp1250::fromUnicode(lines.join(QLatin1Char(' ')))));
        rows.push_back(std::move(duty));
    }
    return rows;
}

PrintRange defaultPrintRange(const DutyList &list, quint8 exactDateOnly, const QDate &today)
{
    const int todays = FindTodaysDuty(list, DateKey(today.year(), today.month(), today.day()), exactDateOnly);
    // The duty found may have begun before today; without one, or when it never applies, the range
    // starts today.
    QDate from = todays >= 0 ? firstDay(list.record(todays), exactDateOnly != 1) : QDate();
    if (!from.isValid())
        from = today;
    // Both ends belong to the range: from 1 May it runs to 1 June, 32 days.
    return {from, from.addDays(31)};
}

QString printRangeText(const PrintRange &range)
{
    return QStringLiteral("%1 – %2").arg(polishDate(range.from), polishDate(range.to));
}
