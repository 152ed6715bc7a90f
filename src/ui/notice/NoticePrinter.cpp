#include "ui/notice/NoticePrinter.h"

#include "model/schedule/ScheduleDate.h"
#include "ui/PdfDocument.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QString kNoticeTitle = QStringLiteral("Apteka dyżurna");

// Sizes in points. The pharmacy's name is read from a metre away: 28 pt
// letters are about 7 mm high.
constexpr qreal kNoticeTitlePoints = 36;
constexpr qreal kDayPoints = 20;
constexpr qreal kNamePoints = 28;
constexpr qreal kDetailPoints = 20;
constexpr qreal kAheadTitlePoints = 14;
constexpr qreal kAheadPoints = 11;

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

QString pharmacyLine(const NoticePharmacy &pharmacy)
{
    QStringList parts{pharmacy.name};
    if (!pharmacy.address.isEmpty())
        parts << pharmacy.address;
    if (!pharmacy.telephone.isEmpty())
        parts << QStringLiteral("tel. %1").arg(pharmacy.telephone);
    return parts.join(QStringLiteral(", "));
}

// Paints text blocks one below another, each wrapped at the page's width.
class Column
{
public:
    Column(QPainter &painter, qreal width)
        : m_painter(painter)
        , m_width(width)
    {
    }

    void add(const QString &text, const QFont &font, Qt::Alignment align = Qt::AlignLeft,
             qreal spaceAfter = 0.25)
    {
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, m_painter.device());
        const QRectF box(0, m_top, m_width, 1e9);
        const int flags = Qt::TextWordWrap | int(align) | Qt::AlignTop;
        const QRectF used = metrics.boundingRect(box, flags, text);
        m_painter.drawText(QRectF(0, m_top, m_width, used.height()), flags, text);
        m_top += used.height() + metrics.height() * spaceAfter;
    }

    void rule()
    {
        m_painter.drawLine(QPointF(0, m_top), QPointF(m_width, m_top));
        m_top += QFontMetricsF(noticeFont(kDetailPoints, false), m_painter.device()).height() * 0.5;
    }

private:
    QPainter &m_painter;
    qreal m_width;
    qreal m_top = 0;
};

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
    Column column(painter, device.width());
    column.add(kNoticeTitle, noticeFont(kNoticeTitlePoints, true), Qt::AlignHCenter, 0.1);
    if (!m_days.empty()) {
        const NoticeDay &day = m_days.front();
        column.add(dayHeading(day), noticeFont(kDayPoints, false), Qt::AlignHCenter, 0.6);
        column.rule();
        if (day.pharmacies.empty())
            column.add(QStringLiteral("Brak dyżuru na liście."), noticeFont(kDetailPoints, false));
        for (const NoticePharmacy &pharmacy : day.pharmacies) {
            column.add(pharmacy.name, noticeFont(kNamePoints, true), Qt::AlignLeft, 0.1);
            if (!pharmacy.address.isEmpty())
                column.add(pharmacy.address, noticeFont(kDetailPoints, false), Qt::AlignLeft, 0.1);
            if (!pharmacy.telephone.isEmpty())
                column.add(QStringLiteral("tel. %1").arg(pharmacy.telephone), noticeFont(kDetailPoints, true),
                           Qt::AlignLeft, 0.1);
            if (!day.hours.isEmpty())
                column.add(QStringLiteral("Dyżur: %1").arg(day.hours), noticeFont(kDetailPoints, false),
                           Qt::AlignLeft, 0.1);
            column.add(QString(), noticeFont(kDetailPoints, false), Qt::AlignLeft, 0);
        }
        if (m_days.size() > 1) {
            column.rule();
            column.add(QStringLiteral("W kolejnych dniach"), noticeFont(kAheadTitlePoints, true));
            const QFont small = noticeFont(kAheadPoints, false);
            for (auto next = m_days.begin() + 1; next != m_days.end(); ++next) {
                QStringList pharmacies;
                for (const NoticePharmacy &pharmacy : next->pharmacies)
                    pharmacies << pharmacyLine(pharmacy);
                QString text = dayHeading(*next);
                if (!next->hours.isEmpty())
                    text += QStringLiteral(" (%1)").arg(next->hours);
                text += QStringLiteral(": ")
                    + (pharmacies.isEmpty() ? QStringLiteral("brak dyżuru na liście")
                                            : pharmacies.join(QStringLiteral("; ")));
                column.add(text, small, Qt::AlignLeft, 0.3);
            }
        }
    }
    return painter.end();
}

QByteArray NoticePrinter::pdf() const
{
    return pdfDocument(kNoticeTitle, [this](QPagedPaintDevice &device) { return paint(device); });
}
