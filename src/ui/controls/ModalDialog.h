#pragma once

#include <QDialog>

class QAbstractButton;

// The answers a dialog of this program gives through QDialog::exec(). The
// numbers are those the rest of the program compares against.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

// Base of the program's dialogs: each button ends the dialog with its own
// modal result, and the Escape key and the window's close box both end it
// with the cancel result (mrCancel unless a dialog says otherwise).
class ModalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ModalDialog(QWidget *parent = nullptr);

    // Escape and the close box: done(cancelResult()).
    void reject() override;

    int cancelResult() const { return m_cancelResult; }

protected:
    // A click on `button` ends the dialog with `result`.
    void answerWith(QAbstractButton *button, int result);

    void setCancelResult(int result) { m_cancelResult = result; }

    // Dialogs that are to appear in the middle of the screen rather than over
    // the main window.
    void setCentredOnScreen(bool centred) { m_centredOnScreen = centred; }

    void showEvent(QShowEvent *event) override;

private:
    int m_cancelResult = mrCancel;
    bool m_centredOnScreen = false;
};
