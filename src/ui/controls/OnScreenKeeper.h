#pragma once

#include <QObject>

// Keeps every window and dialog of the program wholly on the screen when it
// is shown (keepOnScreen, ScreenFit.h): installed on the application, it
// sees each one's show, after Qt has placed it and its layout has given it
// its size, so that a dialog that grows after being centred over the main
// window near the screen's edge is moved back (the rota dialog over a main
// window at the bottom right). Menus and tooltips are Qt's to place.
class OnScreenKeeper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
