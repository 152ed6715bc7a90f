/*
 * Decides at each paint whether the text fits inside the frame and margin, and draws it whole or
 * as a shortened copy. The same measured width serves isElided() and wholeWidth(), so a label
 * given its wholeWidth() shows no cut.
 */
#include "ui/controls/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("…");

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect ElidedLabel::textArea() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

// The text's advance, or the room its letters take when they reach past it.
int ElidedLabel::textWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    return std::max(metrics.horizontalAdvance(text()),
                    metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text()).width());
}

int ElidedLabel::wholeWidth() const
{
    const QMargins frame = contentsMargins();
    return textWidth() + 2 * margin() + frame.left() + frame.right();
}

bool ElidedLabel::isElided() const
{
    // A text exactly as wide as the area still counts as fitting.
    return textWidth() > textArea().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins frame = contentsMargins();
    // QLabel's own minimum is the whole unwrapped text, which would keep a layout from ever
    // narrowing the label; only its height is kept.
    return {fontMetrics().horizontalAdvance(kEllipsis) + 2 * margin() + frame.left() + frame.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    const QString shown =
        isElided() ? fontMetrics().elidedText(text(), Qt::ElideRight, area.width()) : text();
    // Swaps left and right alignment in a right-to-left layout.
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}
