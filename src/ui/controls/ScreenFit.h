#pragma once

#include <QRect>

class QWidget;

// Windows open wholly on the screen: a window placed beside or over another
// (the send log over the main window, the board preview beside it) is moved
// back onto the screen where it would stick out, so that no title bar or
// button is out of reach.

// `frame` moved so that it lies within `available`, as little as it must;
// one larger than `available` is made as large as `available` at its top
// left.
QRect fittedInto(const QRect &frame, const QRect &available);

// Moves the top-level `window` (its frame, decorations included) onto the
// available area of the screen its middle is on (the window's own screen
// when the middle is on none), shrinking it when it is larger.
void keepOnScreen(QWidget *window);
