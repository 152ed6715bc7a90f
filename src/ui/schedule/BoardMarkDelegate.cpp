#include "ui/schedule/BoardMarkDelegate.h"

#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

BoardMarkDelegate::BoardMarkDelegate(int marksRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_marksRole(marksRole)
{
}

QStringList BoardMarkDelegate::splitCellLines(const QString &text)
{
    QString lines = text;
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

void BoardMarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const auto marks = index.data(m_marksRole).value<QList<qsizetype>>();
    if (marks.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The cell's background and selection as usual, without its text.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.setUnderlineColor(UpperCaseEdit::boardMarkColour());
    underline.setForeground(UpperCaseEdit::boardMarkColour());

    // The whole cell less a margin: the style's text rectangle is sized for
    // the text it would draw itself, which may be one line.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = cell.rect.adjusted(margin + 2, 1, -margin - 2, -1);
    // initStyleOption has turned the model's line ends into line separators.
    const QStringList lines = splitCellLines(text);
    const int lineHeight = cell.fontMetrics.height();
    int y = area.top(); // top-aligned, as the model asks for every cell
    qsizetype lineStart = 0;
    painter->save();
    painter->setClipRect(area);
    painter->setPen(cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                           : QPalette::Text));
    for (const QString &line : lines) {
        QList<QTextLayout::FormatRange> formats;
        for (qsizetype position : marks)
            if (position >= lineStart && position < lineStart + line.size())
                formats.append({int(position - lineStart), 1, underline});
        QTextLayout layout(line, cell.font);
        layout.setFormats(formats);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(painter, QPointF(area.left(), y));
        y += lineHeight;
        lineStart += line.size() + 1;
    }
    painter->restore();
}
