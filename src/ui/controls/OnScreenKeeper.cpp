/*
 * Hands each non-popup window or dialog to keepOnScreen() as the program shows it, and lets the
 * event go on to its receiver.
 */
#include "ui/controls/OnScreenKeeper.h"

#include "ui/controls/ScreenFit.h"

#include <QEvent>
#include <QWidget>

bool OnScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous shows come from the window system, such as a minimised window being restored,
    // and leave the place alone.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            keepOnScreen(widget);
    }
    return false;
}
