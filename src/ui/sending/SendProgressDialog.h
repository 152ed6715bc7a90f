#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SendProgressDialog;
}
class QLabel;
class QProgressBar;
class Transmission;

// The progress dialog of a transmission ("Wysyłanie"): the label `messageLabel`
// and the bar `progressBar` (0..100). It has no close button and Escape does
// not close it: only the end of the job does. Shown centred on the screen.
class SendProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SendProgressDialog(QWidget *parent = nullptr);
    ~SendProgressDialog() override;

    QLabel *messageLabel() const;
    QProgressBar *progressBar() const;

    // Runs the job the sender has put into `transmission` with `paceMs`
    // between frames, modally: the bar follows the job and the dialog closes
    // when it finishes; then the bar is set back to 0. A caption or label
    // given (not null) replaces the one shown; otherwise the texts of the last
    // job stay. Returns false, without showing the dialog, when a job is
    // already running.
    bool runJob(Transmission &transmission, int paceMs, const QString &caption = QString(),
                const QString &label = QString());

    // Escape and the window's close request do not end a job.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::SendProgressDialog> ui;
};
