#pragma once

#include "model/settings/DutyHours.h"
#include "model/duties/DutyList.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/ScheduleLayout.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of the schedule printed for the pharmacy's door ("Apteki
// dyżurujące"): which pharmacies are on duty from when to when.
//
// A duty holds from its start date until the day before the next duty's
// start date (setting ExactDateOnly 0, "Od wybranego dnia"; the last duty of
// the list holds from its date on with no end), or on its start date alone
// (ExactDateOnly 1, "Tylko wybranego dnia"). Of several duties of one date
// only the first counts, as the board shows it. A duty whose date is no real
// day (29 February of a common year, which the date field allows) takes
// effect on the first real day after it with "Od wybranego dnia" and never
// with "Tylko wybranego dnia", as the daily send picks it.

struct PrintedDuty
{
    QDate start;
    QDate end;      // the last day; == start for one day; invalid when the duty holds until further notice
    QString period; // "01.03.2027", "01.03.2027 – 07.03.2027" or "od 01.03.2027"
    QString weekday; // "poniedziałek", or "poniedziałek – niedziela" for a period
    // One entry per place of the slot layout that holds text: its board
    // lines, upper-cased as the board shows them, spaces trimmed, blank lines
    // left out (a pharmacy's name and its address on a two-line layout).
    std::vector<QStringList> pharmacies;
    bool ownDuty = false;
    // The number of each pharmacy, in the order of `pharmacies` (empty when
    // it has none or the details give no numbers).
    std::vector<QString> telephones;
    // The duty hours of its days within the range, from the details' hours:
    // one line "godziny: 20:00–8:00 następnego dnia" when all its days are of
    // one kind, else a line per kind of day, "sobota: 15:00–8:00 …"; kinds
    // without hours are left out, so none without hours at all.
    QStringList hours;
    // The public holidays among its days within the range (PolishHolidays.h):
    // the name for a duty of one day, "dd.MM name" for a period.
    QStringList holidays;
};

// What the schedule prints beside the duties, when the window has it:
// lista.apt's names (to find each place's entry, as
// PharmacyTelephones::telephoneOfPlace does), telefony.txt and the hours of
// [godziny]. The default prints no numbers and no hours.
struct PrintDetails
{
    std::vector<QByteArray> pharmacyNames;
    PharmacyTelephones telephones;
    DutyHours hours;
};

struct PrintRange
{
    QDate from;
    QDate to;
};

// The duties whose time falls at least partly in `range` (both ends
// included), in date order. `exactDateOnly` is the setting [dyzur] zgodny:
// 1 one day per duty, anything else from the date on.
std::vector<PrintedDuty> printedSchedule(const DutyList &list, const ScheduleLayout &layout,
                                         quint8 exactDateOnly, const PrintRange &range,
                                         const PrintDetails &details = {});

// The range the print dialog offers: from the start date of the duty that
// applies today (FindTodaysDuty) to 31 days later; from today when no duty
// applies.
PrintRange defaultPrintRange(const DutyList &list, quint8 exactDateOnly, const QDate &today);

// "01.03.2027 – 01.04.2027", for the page's heading.
QString printRangeText(const PrintRange &range);
