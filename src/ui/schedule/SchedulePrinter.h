#pragma once

#include "model/schedule/PrintedSchedule.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

// The printed schedule for the pharmacy's door, on A4 pages of a printer or
// a PDF file: every page headed "Apteki dyżurujące" with the range, then a
// table of the duties (PrintedSchedule.h), one row each: the period, the
// weekday in Polish with the holidays of the duty's days below it, and the
// pharmacies one a line with their board lines (name, then the address
// after a comma, PharmacyAddress.h) and telephone (", tel. …", never broken)
// the duty hours below them; an own duty's row is shaded and says "(dyżur
// własny)". The columns are as wide as their contents (PrintTable.h), the
// pharmacies taking what is left. Rows never break across pages; the column
// titles repeat on every page and the foot says "Strona 2 z 5". Everything is drawn as
// text, so the PDF can be searched and copied from.
class SchedulePrinter
{
public:
    SchedulePrinter(std::vector<PrintedDuty> duties, const QString &rangeText);

    // Paints every page on `device` (its page size and margins as set), and
    // after each page calls `pageDone(pagesDone, pageCount)`. False when the
    // device cannot be painted on.
    bool paint(QPagedPaintDevice &device, const std::function<void(int, int)> &pageDone = {}) const;

    // The schedule as a PDF document on A4 pages (setUpPage), in memory for
    // the safe writer. Empty when it could not be made.
    QByteArray pdf(const std::function<void(int, int)> &pageDone = {}) const;

    // A4 upright with margins of 15 mm, for a printer as for the PDF.
    static void setUpPage(QPagedPaintDevice &device);

private:
    std::vector<PrintedDuty> m_duties;
    QString m_rangeText;
};
