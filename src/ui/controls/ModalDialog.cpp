/*
 * Ends a dialog through done() with a chosen result, and centres it on request.
 */
#include "ui/controls/ModalDialog.h"

#include "ui/controls/ScreenFit.h"
#include "ui/WindowFont.h"

#include <QAbstractButton>
#include <QScreen>

ModalDialog::ModalDialog(QWidget *parent)
    : QDialog(parent)
{
    setFont(windowFont());
}

void ModalDialog::reject()
{
    // QDialog::reject() would give 0, which is mrNone here.
    done(m_cancelResult);
}

void ModalDialog::answerWith(QAbstractButton *button, int result)
{
    connect(button, &QAbstractButton::clicked, this, [this, result] { done(result); });
}

void ModalDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_centredOnScreen && screen()) {
        QRect frame = frameGeometry();
        // The frame includes the title bar, and move() places that frame's corner.
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        keepOnScreen(this);
    }
}
