#pragma once

#include "sending/FinishedJob.h"
#include "sending/sendlog/SendLogRecorder.h"
#include "ui/WindowPart.h"

#include <QDate>

#include <memory>

class DailySend;
class QAction;
class ProgramTimer;
class SendLogWindow;
class StatusBar;

// The main window's send log: it opens the log (dziennik.sqlite, beside the
// settings file) once the window is first shown (so that loading the SQLite
// driver and making a new file stay out of the start-up), records every job
// that has ended (recordJob, fed by BoardSender::jobEnded), keeps the status
// bar's send status (StatusBar::setSendStatus, sendStatusLabel) in step with
// the jobs, the daily send and the clock (sendStatusTimer, every minute of
// program time), and opens the log window ("Dziennik wysyłek",
// sendLogAction).
//
// Sending never waits for the log and never stops for it: a log that cannot
// be opened or written is reported once in an error box and the window goes
// on without it. A damaged log set aside and made anew is told in a note:
// damage met on opening, recording or reading, or found by the full check of
// the file that runs in the background once a day. The error box and the
// note are the window's (failed, noted).
class SendLogKeeper : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        QAction *sendLogAction = nullptr;
        StatusBar *statusBar = nullptr;
    };

    // `dailySend` tells the status what the daily send is waiting for; it
    // must outlive the keeper.
    SendLogKeeper(const WindowContext &context, const Controls &controls, const DailySend &dailySend);
    ~SendLogKeeper() override;

    // Opens the log beside the settings file, the first time only; an error
    // is told by `failed`.
    void openLog();

    // Records `job`, which has just ended; then the status follows.
    void recordJob(const FinishedJob &job);

    // Shows the status text for the settings and the clock. Nothing is
    // said before the log has been opened.
    void updateStatus();

    // Opens the log window (made at the first use), or brings it to the front.
    void showLogWindow();

signals:
    // A note for the window: a damaged log was set aside and a new one made.
    void noted(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows what the log said: a note when the log goes on, else an error.
    void report(const FileResult &result);
    // Starts the full check of the log file in the background (SendLogCheck)
    // the first time the status is shown on a day.
    void checkLogOnceADay();

    const DailySend &m_dailySend;
    // Made when the log is opened: making it loads Qt's SQLite driver.
    std::unique_ptr<SendLogRecorder> m_recorder;
    StatusBar *m_statusBar;
    ProgramTimer *m_statusTimer;
    QDate m_checkedOn; // the day the log file was last checked in full
    // Declared after the recorder, so that the window and its model go
    // before the log they read.
    std::unique_ptr<SendLogWindow> m_logWindow;
};
