#include "ui/schedule/SchedulePrinter.h"

#include "ui/PdfDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

namespace {

const QString kScheduleTitle = QStringLiteral("Apteki dyżurujące");
const QString kOwnDutyMark = QStringLiteral("(dyżur własny)");

// Sizes in points; the painter turns them into the device's units.
constexpr qreal kScheduleTitlePoints = 18;
constexpr qreal kRangePoints = 12;
constexpr qreal kTextPoints = 10;
constexpr qreal kFootPoints = 8;
// The columns' shares of the page's width: period, weekday, pharmacies.
constexpr qreal kPeriodShare = 0.27;
constexpr qreal kWeekdayShare = 0.22;

QFont PrintFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString PharmaciesText(const PrintedDuty &duty)
{
    QStringList lines;
    for (size_t i = 0; i < duty.pharmacies.size(); ++i) {
        QString line = duty.pharmacies[i].join(QStringLiteral(", "));
        if (i < duty.telephones.size() && !duty.telephones[i].isEmpty())
            line += QStringLiteral(", tel. ") + duty.telephones[i];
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

// One table row's texts, laid out for the page.
struct RowLayout
{
    QString cells[3];
    qreal height = 0;
    bool ownDuty = false;
};

class PageGeometry
{
public:
    PageGeometry(QPaintDevice &device)
        : m_device(device)
        , m_width(device.width())
        , m_height(device.height())
        , m_padding(QFontMetricsF(PrintFont(kTextPoints), &device).height() * 0.3)
    {
        const qreal periodWidth = m_width * kPeriodShare;
        const qreal weekdayWidth = m_width * kWeekdayShare;
        m_columns[0] = {0, periodWidth};
        m_columns[1] = {periodWidth, weekdayWidth};
        m_columns[2] = {periodWidth + weekdayWidth, m_width - periodWidth - weekdayWidth};
    }

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    qreal padding() const { return m_padding; }
    qreal columnLeft(int c) const { return m_columns[c].first; }
    qreal columnWidth(int c) const { return m_columns[c].second; }

    // The height a text takes in column `c`, wrapped at its width.
    qreal textHeight(const QFont &font, int c, const QString &text) const
    {
        const QFontMetricsF metrics(font, &m_device);
        const QRectF box(0, 0, columnWidth(c) - 2 * m_padding, 1e9);
        return metrics.boundingRect(box, Qt::TextWordWrap, text).height();
    }

    RowLayout row(const QFont &font, const QString &period, const QString &weekday, const QString &pharmacies) const
    {
        RowLayout row{{period, weekday, pharmacies}};
        for (int c = 0; c < 3; ++c)
            row.height = qMax(row.height, textHeight(font, c, row.cells[c]));
        row.height += 2 * m_padding;
        return row;
    }

private:
    QPaintDevice &m_device;
    qreal m_width;
    qreal m_height;
    qreal m_padding;
    std::pair<qreal, qreal> m_columns[3];
};

void PaintRow(QPainter &painter, const PageGeometry &page, const RowLayout &row, qreal top, bool header)
{
    const QRectF whole(0, top, page.width(), row.height);
    if (header)
        painter.fillRect(whole, QColor(225, 225, 225));
    else if (row.ownDuty)
        painter.fillRect(whole, QColor(240, 240, 240));
    for (int c = 0; c < 3; ++c) {
        const QRectF cell(page.columnLeft(c) + page.padding(), top + page.padding(),
                          page.columnWidth(c) - 2 * page.padding(), row.height - 2 * page.padding());
        painter.drawText(cell, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.cells[c]);
    }
    painter.drawLine(QPointF(0, top + row.height), QPointF(page.width(), top + row.height));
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
    const PageGeometry page(device);
    const QFont titleFont = PrintFont(kScheduleTitlePoints, true);
    const QFont rangeFont = PrintFont(kRangePoints);
    const QFont textFont = PrintFont(kTextPoints);
    const QFont headerFont = PrintFont(kTextPoints, true);
    const QFont footFont = PrintFont(kFootPoints);

    const qreal titleHeight = QFontMetricsF(titleFont, &device).height();
    const qreal rangeHeight = QFontMetricsF(rangeFont, &device).height();
    const qreal footHeight = QFontMetricsF(footFont, &device).height() * 1.5;
    const RowLayout header = page.row(headerFont, QStringLiteral("Okres"), QStringLiteral("Dzień tygodnia"),
                                      QStringLiteral("Apteki"));
    const qreal tableTop = titleHeight + rangeHeight * 1.6;
    const qreal tableBottom = page.height() - footHeight;

    // The rows laid out and shared among the pages first, so that every foot
    // can tell the number of pages.
    std::vector<RowLayout> rows;
    rows.reserve(m_duties.size());
    for (const PrintedDuty &duty : m_duties) {
        RowLayout row = page.row(textFont, duty.period, WeekdayText(duty), PharmaciesText(duty));
        row.ownDuty = duty.ownDuty;
        rows.push_back(std::move(row));
    }
    std::vector<size_t> pageStarts{0};
    qreal y = tableTop + header.height;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (y + rows[i].height > tableBottom && i > pageStarts.back()) {
            pageStarts.push_back(i);
            y = tableTop + header.height;
        }
        y += rows[i].height;
    }
    const int pageCount = int(pageStarts.size());

    QPen thin(Qt::black);
    thin.setWidthF(QFontMetricsF(textFont, &device).height() / 20);
    for (int p = 0; p < pageCount; ++p) {
        if (p > 0)
            device.newPage();
        painter.setPen(thin);
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop, kScheduleTitle);
        painter.setFont(rangeFont);
        painter.drawText(QRectF(0, titleHeight, page.width(), rangeHeight), Qt::AlignHCenter | Qt::AlignTop,
                         m_rangeText);

        painter.setFont(headerFont);
        painter.drawLine(QPointF(0, tableTop), QPointF(page.width(), tableTop));
        PaintRow(painter, page, header, tableTop, true);
        painter.setFont(textFont);
        qreal top = tableTop + header.height;
        const size_t end = p + 1 < pageCount ? pageStarts[size_t(p) + 1] : rows.size();
        for (size_t i = pageStarts[size_t(p)]; i < end; ++i) {
            PaintRow(painter, page, rows[i], top, false);
            top += rows[i].height;
        }
        if (rows.empty())
            painter.drawText(QRectF(0, top + page.padding(), page.width(), tableBottom - top),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Brak dyżurów w tym okresie."));

        painter.setFont(footFont);
        painter.drawText(QRectF(0, tableBottom, page.width(), footHeight), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pageCount));
        if (pageDone)
            pageDone(p + 1, pageCount);
    }
    return painter.end();
}

void SchedulePrinter::setUpPage(QPagedPaintDevice &device)
{
    setUpA4Page(device);
}

QByteArray SchedulePrinter::pdf(const std::function<void(int, int)> &pageDone) const
{
    return pdfDocument(kScheduleTitle, [&](QPagedPaintDevice &device) { return paint(device, pageDone); });
}
