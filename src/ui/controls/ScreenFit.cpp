/*
 * Works out where a window's frame has to go to lie within a screen's available area, then applies
 * it to the widget. The geometry is kept apart from the widget, so it needs no window.
 */
#include "ui/controls/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect fittedInto(const QRect &frame, const QRect &available)
{
    if (!available.isValid())
        return frame;
    QRect fitted(frame.topLeft(), QSize(std::min(frame.width(), available.width()),
                                        std::min(frame.height(), available.height())));
    // The size is capped first, since std::clamp needs its lower bound not above the upper.
    // QRect::right() is the last pixel inside, hence the + 1: on 0..1919 a frame 400 wide goes no
    // further right than 1919 - 400 + 1 = 1520.
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void keepOnScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect fitted = fittedInto(frame, screen->availableGeometry());
    // resize() takes the size without decorations, so only the frame's excess is taken off; move()
    // below places the frame itself.
    if (fitted.size() != frame.size())
        window->resize(window->size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}
