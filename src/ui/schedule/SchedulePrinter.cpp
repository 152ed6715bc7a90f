/*
 * Turns duties into three text cells each, lays them out as a table and paints them page by page
 * with one QPainter. paint() works in two passes: it first measures the rows and decides where
 * each page starts, then draws using those same heights, so the page breaks and the painted rows
 * agree. Sizes are taken from font metrics on the target device, so one routine serves a printer
 * and a PDF alike; pdf() only hands paint() to pdfDocument() as a callback.
 */
#include "ui/schedule/SchedulePrinter.h"

#include "model/pharmacies/PharmacyAddress.h"
#include "ui/printing/PdfDocument.h"
#include "ui/printing/PrintTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QString kScheduleTitle = QStringLiteral("Apteki dyżurujące");
const QString kOwnDutyMark = QStringLiteral("(dyżur własny)");

// Sizes in points; the painter turns them into the device's units.
constexpr qreal kScheduleTitlePoints = 18;
constexpr qreal kRangePoints = 12;
constexpr qreal kTextPoints = 10;
constexpr qreal kFootPoints = 8;

// Sized in points, so measuring with the device's metrics gives heights in that device's own
// units.
QFont PrintFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each pharmacy on a line of its own: its board lines (a comma only before
// an address; a short word kept with the next) and its telephone, which
// never breaks: a line breaks before "tel.".
QString PharmaciesText(const PrintedDuty &duty)
{
    QStringList lines;
    for (size_t i = 0; i < duty.pharmacies.size(); ++i) {
        QString line = shortWordsBound(pharmacyText(duty.pharmacies[i]));
        // Telephones are matched to pharmacies by position; the list may be shorter, and an empty
        // entry adds no "tel." at all.
        if (i < duty.telephones.size() && !duty.telephones[i].isEmpty())
            line += QStringLiteral(", ") + unbroken(QStringLiteral("tel. ") + duty.telephones[i]);
        lines.append(line);
    }
    if (duty.ownDuty)
        lines.append(kOwnDutyMark);
    lines.append(duty.hours);
    return lines.join(QLatin1Char('\n'));
}

// The weekday, then the holidays of the duty's days.
QString WeekdayText(const PrintedDuty &duty)
{
    QStringList lines{duty.weekday};
    lines.append(duty.holidays);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

SchedulePrinter::SchedulePrinter(std::vector<PrintedDuty> duties, const QString &rangeText)
    : m_duties(std::move(duties))
    , m_rangeText(rangeText)
{
}

bool SchedulePrinter::paint(QPagedPaintDevice &device, const std::function<void(int, int)> &pageDone) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFont titleFont = PrintFont(kScheduleTitlePoints, true);
    const QFont rangeFont = PrintFont(kRangePoints);
    const QFont textFont = PrintFont(kTextPoints);
    const QFont headerFont = PrintFont(kTextPoints, true);
    const QFont footFont = PrintFont(kFootPoints);

    // The columns as wide as their contents; the pharmacies take the rest.
    std::vector<QStringList> cells;
    cells.reserve(m_duties.size());
    for (const PrintedDuty &duty : m_duties)
        cells.push_back({duty.period, WeekdayText(duty), PharmaciesText(duty)});
    PrintTable table(device, headerFont, textFont, QFontMetricsF(textFont, &device).height() * 0.3,
                     {QStringLiteral("Okres"), QStringLiteral("Dzień tygodnia"), QStringLiteral("Apteki")}, cells);
    // The widths have to be settled before any height is asked for, because a narrower column
    // wraps its text into more lines.
    table.layOut(device.width(), {0, 0, 1});

    const qreal width = device.width();
    const qreal titleHeight = QFontMetricsF(titleFont, &device).height();
    const qreal rangeHeight = QFontMetricsF(rangeFont, &device).height();
    const qreal footHeight = QFontMetricsF(footFont, &device).height() * 1.5;
    const qreal headerHeight = table.headerHeight();
    // The range is drawn one rangeHeight tall, so the other 0.6 is the gap above the table. With
    // heights 30 and 20 the range ends at 50 and the table starts at 62.
    const qreal tableTop = titleHeight + rangeHeight * 1.6;
    const qreal tableBottom = device.height() - footHeight;

    // The rows laid out and shared among the pages first, so that every foot
    // can tell the number of pages.
    std::vector<qreal> heights;
    heights.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        heights.push_back(table.bodyRowHeight(int(i)));
    // Page one is there from the start, so an empty schedule still gets a page, with its titles,
    // foot and notice.
    std::vector<size_t> pageStarts{0};
    qreal y = tableTop + headerHeight;
    for (size_t i = 0; i < heights.size(); ++i) {
        // A row that does not fit opens the next page, unless it is already the first on its page;
        // without that test a row taller than a page would leave an empty page before it. With
        // room for 100 and rows of 40, 50 and 30, the third would reach 120, so pageStarts becomes
        // {0, 2}.
        if (y + heights[i] > tableBottom && i > pageStarts.back()) {
            pageStarts.push_back(i);
            y = tableTop + headerHeight;
        }
        y += heights[i];
    }
    const int pageCount = int(pageStarts.size());

    QPen thin(Qt::black);
    thin.setWidthF(QFontMetricsF(textFont, &device).height() / 20);
    for (int p = 0; p < pageCount; ++p) {
        // begin() has already opened the first page, so a call for p = 0 would put a blank page in
        // front.
        if (p > 0)
            device.newPage();
        painter.setPen(thin);
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop, kScheduleTitle);
        painter.setFont(rangeFont);
        painter.drawText(QRectF(0, titleHeight, width, rangeHeight), Qt::AlignHCenter | Qt::AlignTop, m_rangeText);

        painter.drawLine(QPointF(0, tableTop), QPointF(table.width(), tableTop));
        painter.fillRect(QRectF(0, tableTop, table.width(), headerHeight), QColor(225, 225, 225));
        painter.setFont(headerFont);
        table.paintRow(painter, table.header(), tableTop, headerHeight);
        painter.setFont(textFont);
        qreal top = tableTop + headerHeight;
        const size_t end = p + 1 < pageCount ? pageStarts[size_t(p) + 1] : cells.size();
        for (size_t i = pageStarts[size_t(p)]; i < end; ++i) {
            // The shading goes down before the row's text, which it would otherwise cover.
            if (m_duties[i].ownDuty)
                painter.fillRect(QRectF(0, top, table.width(), heights[i]), QColor(240, 240, 240));
            table.paintRow(painter, cells[i], top, heights[i]);
            top += heights[i];
        }
        if (cells.empty())
            painter.drawText(QRectF(0, top + headerHeight * 0.3, width, tableBottom - top),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Brak dyżurów w tym okresie."));

        painter.setFont(footFont);
        painter.drawText(QRectF(0, tableBottom, width, footHeight), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pageCount));
        // The default argument is an empty function, and calling one throws
        // std::bad_function_call.
        if (pageDone)
            pageDone(p + 1, pageCount);
    }
    return painter.end();
}

// paint() takes the device's size as it finds it and does not call this, so a caller that prints
// has to set the page up first.
void SchedulePrinter::setUpPage(QPagedPaintDevice &device)
{
    setUpA4Page(device);
}

QByteArray SchedulePrinter::pdf(const std::function<void(int, int)> &pageDone) const
{
    return pdfDocument(kScheduleTitle, [&](QPagedPaintDevice &device) { return paint(device, pageDone); });
}
