/*
 * Paints a push button with its picture and caption laid out from the left edge once a margin of 0
 * or more is set; below 0 the painting is QPushButton's own. The style still draws the bevel and
 * the focus frame, so only the contents are placed here.
 */
#include "ui/controls/PictureButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(QWidget *parent)
    : QPushButton(parent)
{
}

void PictureButton::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    update();
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    if (m_margin < 0) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // With margin 5 and a picture 16 wide, the picture starts at 5 and the caption at 5 + 16 + 4 =
    // 25.
    int x = m_margin;
    if (!option.icon.isNull()) {
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                                 : hasFocus()  ? QIcon::Active
                                               : QIcon::Normal;
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, devicePixelRatio(), mode,
                                                  isDown() ? QIcon::On : QIcon::Off);
        // The pixmap is made for the screen's pixel ratio, so its raw size would be too large for
        // layout: at ratio 2 a picture 16 wide holds 32 pixels.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        // QRect::center() rounds down, hence the + 1: in contents 24 high from 0 the centre is 11,
        // and a picture 16 high starts at 11 - 8 + 1 = 4, with 4 pixels free above and below.
        painter.drawPixmap(x, contents.center().y() - size.height() / 2 + 1, pixmap);
        x += size.width() + kSpacing;
    }
    const QRect caption(x, contents.top(), contents.right() - x, contents.height());
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), option.text, QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
