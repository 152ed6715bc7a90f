#pragma once

#include "model/DutyList.h"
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
                                         quint8 exactDateOnly, const PrintRange &range);

// The range the print dialog offers: from the start date of the duty that
// applies today (FindTodaysDuty) to 31 days later; from today when no duty
// applies.
PrintRange defaultPrintRange(const DutyList &list, quint8 exactDateOnly, const QDate &today);

// "01.03.2027 – 01.04.2027", for the page's heading.
QString printRangeText(const PrintRange &range);
