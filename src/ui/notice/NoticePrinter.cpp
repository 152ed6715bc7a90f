#include "ui/notice/NoticePrinter.h"

#include "model/schedule/ScheduleDate.h"
#include "ui/printing/PdfDocument.h"
#include "ui/printing/PrintTable.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

const QString kNoticeTitle = QStringLiteral("Apteka dyżurna");

// The duty pharmacy's part is read from two metres through the door: its
// type grows until the part fills the upper half of the page (or the page's
// width runs out), with the pharmacy's name and telephone at full size. The
// days ahead below are read at arm's length: at least 12 pt.
constexpr qreal kLargestUnitPoints = 110;
constexpr qreal kSmallestUnbrokenPoints = 20;
constexpr qreal kAheadSmallestPoints = 12;
// Only a list of days ahead too long for 12 pt on kAheadMostShare of the
// page goes smaller, down to this.
constexpr qreal kAheadLeastPoints = 8;
constexpr qreal kAheadMostShare = 0.6;
constexpr qreal kAheadLargestPoints = 28;

QFont noticeFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"), -1, bold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(points);
    return font;
}

QString dayHeading(const NoticeDay &day)
{
    return QStringLiteral("%1, %2").arg(day.dayName, polishDate(day.date));
}

// One line of the duty pharmacy's part: its text and its size against the
// pharmacy's name, and the space after it, in lines of its own size.
struct DutyLine
{
    QString text;
    qreal scale = 1;
    bool bold = false;
    bool centred = false;
    qreal spaceAfter = 0;
};

std::vector<DutyLine> dutyLines(const NoticeDay &day)
{
    std::vector<DutyLine> lines;
    lines.push_back({kNoticeTitle, 0.8, true, true, 0.1});
    lines.push_back({dayHeading(day), 0.5, false, true, 0.5});
    for (std::size_t i = 0; i < day.pharmacies.size(); ++i) {
        const NoticePharmacy &pharmacy = day.pharmacies[i];
        const bool last = i + 1 == day.pharmacies.size();
        lines.push_back({pharmacy.name, 1.0, true, false, 0});
        if (!pharmacy.address.isEmpty())
            lines.push_back({pharmacy.address, 0.7, false, false, 0});
        if (!pharmacy.telephone.isEmpty())
            lines.push_back({unbroken(QStringLiteral("tel. ") + pharmacy.telephone), 0.9, true, false, 0});
        lines.back().spaceAfter = last ? 0.3 : 0.5;
    }
    if (!day.hours.isEmpty())
        lines.push_back({QStringLiteral("Godziny dyżuru: %1").arg(day.hours), 0.55, false, false, 0});
    if (day.pharmacies.empty())
        lines.push_back({QStringLiteral("Brak dyżuru na liście."), 0.55, false, false, 0});
    return lines;
}

// The duty pharmacy's part laid out at `unit` points for the name.
class DutyBlock
{
public:
    DutyBlock(const QPaintDevice &device, std::vector<DutyLine> lines, qreal width)
        : m_device(device)
        , m_lines(std::move(lines))
        , m_width(width)
    {
    }

    bool fitsUnbroken(qreal unit) const
    {
        for (const DutyLine &line : m_lines)
            if (metrics(line, unit).horizontalAdvance(line.text) > m_width)
                return false;
        return true;
    }

    qreal height(qreal unit) const
    {
        qreal total = 0;
        for (const DutyLine &line : m_lines)
            total += textHeight(line, unit) + metrics(line, unit).height() * line.spaceAfter;
        return total;
    }

    // The largest unit at which the part fits `available`: unbroken lines
    // if they can be large enough, else lines wrapped at spaces.
    qreal fit(qreal available) const
    {
        const qreal unbroken = largest([&](qreal unit) { return fitsUnbroken(unit) && height(unit) <= available; });
        if (unbroken >= kSmallestUnbrokenPoints)
            return unbroken;
        return std::max(unbroken, largest([&](qreal unit) { return height(unit) <= available; }));
    }

    // Paints the part from `top`, its gaps widened so that it ends at
    // `bottom`.
    void paint(QPainter &painter, qreal unit, qreal top, qreal bottom) const
    {
        qreal gaps = 0;
        for (std::size_t i = 0; i + 1 < m_lines.size(); ++i)
            gaps += m_lines[i].spaceAfter > 0 ? 1 : 0;
        const qreal extra = gaps > 0 ? std::max<qreal>(0, bottom - top - height(unit)) / gaps : 0;
        qreal y = top;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const DutyLine &line = m_lines[i];
            painter.setFont(noticeFont(line.scale * unit, line.bold));
            const qreal h = textHeight(line, unit);
            painter.drawText(QRectF(0, y, m_width, h), flags(line), line.text);
            y += h + metrics(line, unit).height() * line.spaceAfter;
            if (line.spaceAfter > 0 && i + 1 < m_lines.size())
                y += extra;
        }
    }

private:
    QFontMetricsF metrics(const DutyLine &line, qreal unit) const
    {
        return QFontMetricsF(noticeFont(line.scale * unit, line.bold), &m_device);
    }
    static int flags(const DutyLine &line)
    {
        return Qt::TextWordWrap | Qt::AlignTop | (line.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    qreal textHeight(const DutyLine &line, qreal unit) const
    {
        return metrics(line, unit).boundingRect(QRectF(0, 0, m_width, 1e9), flags(line), line.text).height();
    }
    template <typename Fits>
    static qreal largest(Fits fits)
    {
        qreal low = 1;
        qreal high = kLargestUnitPoints;
        if (fits(high))
            return high;
        for (int step = 0; step < 24; ++step) {
            const qreal middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }

    const QPaintDevice &m_device;
    std::vector<DutyLine> m_lines;
    qreal m_width;
};

// The days ahead as a table: day, pharmacy, address, telephone, hours; a
// row for each pharmacy, the day and its hours on its first.
std::vector<QStringList> aheadRows(const std::vector<NoticeDay> &days)
{
    std::vector<QStringList> rows;
    for (const NoticeDay &day : days) {
        for (std::size_t i = 0; i < day.pharmacies.size(); ++i) {
            const NoticePharmacy &pharmacy = day.pharmacies[i];
            rows.push_back({i == 0 ? day.dayName + QLatin1Char('\n') + polishDate(day.date) : QString(),
                            shortWordsBound(pharmacy.name), shortWordsBound(pharmacy.address),
                            unbroken(pharmacy.telephone),
                            i == 0 ? day.hours : QString()});
        }
    }
    return rows;
}

const QStringList kAheadHeader = {QStringLiteral("Dzień"), QStringLiteral("Apteka"), QStringLiteral("Adres"),
                                  QStringLiteral("Telefon"), QStringLiteral("Godziny dyżuru")};

// The table at `points`, its columns laid out for `width`.
PrintTable aheadTable(const QPaintDevice &device, const std::vector<QStringList> &rows, qreal points, qreal width)
{
    const QFont body = noticeFont(points, false);
    PrintTable table(device, noticeFont(points, true), body, QFontMetricsF(body, &device).height() * 0.25,
                     kAheadHeader, rows);
    table.layOut(width, {0, 1, 1, 0, 0.5});
    return table;
}

QFont aheadHeadingFont(qreal points)
{
    return noticeFont(points * 1.2, true);
}

// The heading "W kolejnych dniach" and the table at `points`: their height.
qreal aheadHeight(const QPaintDevice &device, const PrintTable &table, qreal points)
{
    qreal height = QFontMetricsF(aheadHeadingFont(points), &device).height() * 1.3 + table.headerHeight();
    for (std::size_t i = 0; i < table.rows().size(); ++i)
        height += table.bodyRowHeight(int(i));
    return height;
}

} // namespace

NoticePrinter::NoticePrinter(std::vector<NoticeDay> days)
    : m_days(std::move(days))
{
}

bool NoticePrinter::paint(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    if (m_days.empty())
        return painter.end();
    const qreal width = device.width();
    const qreal pageHeight = device.height();

    // The days ahead without a duty are left out.
    const std::vector<NoticeDay> ahead = daysWithDuty({m_days.begin() + 1, m_days.end()});
    const std::vector<QStringList> rows = aheadRows(ahead);
    const auto tableHeight = [&](qreal points) {
        return aheadHeight(device, aheadTable(device, rows, points, width), points);
    };
    // The upper half for the duty pharmacy; a long table of days ahead takes
    // up to kAheadMostShare of the page rather than fall off it.
    qreal split = pageHeight;
    if (!rows.empty())
        split = pageHeight
            - std::clamp(tableHeight(kAheadSmallestPoints), pageHeight * 0.5, pageHeight * kAheadMostShare);

    const DutyBlock block(device, dutyLines(m_days.front()), width);
    const qreal gap = pageHeight * 0.02;
    const qreal unit = block.fit(split - gap);
    block.paint(painter, unit, 0, split - gap);
    if (rows.empty())
        return painter.end();

    // The table's type: as large as fits the rest of the page with the day,
    // the name, the address and the telephone unbroken (the hours may wrap),
    // and at least 12 pt, wrapping then if it must; a list too long even for
    // 12 pt goes smaller.
    // What height is left widens the rows, so that the table fills the page.
    const qreal room = pageHeight - split;
    const auto fits = [&](qreal points) {
        const PrintTable table = aheadTable(device, rows, points, width);
        bool unbroken = true;
        for (int column = 0; column < 4; ++column)
            unbroken = unbroken && table.fitsUnbroken(column);
        return aheadHeight(device, table, points) <= room && (points <= kAheadSmallestPoints || unbroken);
    };
    qreal low = fits(kAheadSmallestPoints) ? kAheadSmallestPoints : kAheadLeastPoints;
    qreal high = fits(kAheadSmallestPoints) ? kAheadLargestPoints : kAheadSmallestPoints;
    if (fits(high)) {
        low = high;
    } else {
        for (int step = 0; step < 16; ++step) {
            const qreal middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
    }
    const PrintTable table = aheadTable(device, rows, low, width);
    const qreal spare = std::max<qreal>(0, room - aheadHeight(device, table, low)) / qreal(rows.size());

    QPen thin(Qt::black);
    thin.setWidthF(QFontMetricsF(noticeFont(low, false), &device).height() / 20);
    painter.setPen(thin);
    painter.drawLine(QPointF(0, split), QPointF(width, split));
    const QFont headingFont = aheadHeadingFont(low);
    qreal y = split + QFontMetricsF(headingFont, &device).height() * 0.3;
    painter.setFont(headingFont);
    painter.drawText(QRectF(0, y, width, pageHeight - y), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("W kolejnych dniach"));
    y = split + QFontMetricsF(headingFont, &device).height() * 1.3;
    painter.setFont(noticeFont(low, true));
    const qreal headerHeight = table.headerHeight();
    painter.fillRect(QRectF(0, y, table.width(), headerHeight), QColor(225, 225, 225));
    table.paintRow(painter, kAheadHeader, y, headerHeight);
    y += headerHeight;
    painter.setFont(noticeFont(low, false));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qreal height = table.bodyRowHeight(int(i)) + spare;
        table.paintRow(painter, rows[i], y, height);
        y += height;
    }
    return painter.end();
}

QByteArray NoticePrinter::pdf() const
{
    return pdfDocument(kNoticeTitle, [this](QPagedPaintDevice &device) { return paint(device); });
}
