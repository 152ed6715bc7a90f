#pragma once

#include "sending/SendLogRecorder.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <memory>

class MainWindow;
class ProgramTimer;
class QLabel;
class SendLogWindow;

// The main window's send log: it opens the log once the window is first
// shown (so that loading the SQLite driver and making a new file stay out of
// the start-up), records every job the window runs when it has ended, keeps
// the status bar's text (sendStatusLabel) in step with the jobs and the clock
// (sendStatusTimer, every minute of program time), and opens the log window
// ("Dziennik wysyłek").
//
// Sending never waits for the log and never stops for it: a log that cannot
// be opened or written is reported once in an error box and the window goes
// on without it. A damaged log set aside and made anew is told in a note:
// damage met on opening, recording or reading, or found by the full check of
// the file that runs in the background once a day.
class SendLogKeeper : public QObject
{
    Q_OBJECT

public:
    // Adds sendStatusLabel to `window`'s status bar and listens to its
    // transmission's failures. `window` must outlive the keeper (it is the
    // window's child).
    explicit SendLogKeeper(MainWindow &window);
    ~SendLogKeeper() override;

    // Opens the log beside the settings file, the first time only; an error
    // is shown in the window's error box.
    void openLog();

    // Records `job`, which has just ended, with the failures the transmission
    // reported since the previous job; then the status follows.
    void recordJob(EndedJob job);

    // Shows the status text for the window's settings and clock. Nothing is
    // said before the log has been opened.
    void updateStatus();

    // Opens the log window (made at the first use), or brings it to the front.
    void showLogWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows what the log said: a note when the log goes on, else an error.
    void report(const FileResult &result);
    // Starts the full check of the log file in the background (SendLogCheck)
    // the first time the status is shown on a day.
    void checkLogOnceADay();

    MainWindow &m_window;
    // Made when the log is opened: making it loads Qt's SQLite driver.
    std::unique_ptr<SendLogRecorder> m_recorder;
    QLabel *m_statusLabel;
    ProgramTimer *m_statusTimer;
    // The failures of the job that is running, one text a frame.
    QStringList m_failures;
    QDate m_checkedOn; // the day the log file was last checked in full
    // Declared after the recorder, so that the window and its model go
    // before the log they read.
    std::unique_ptr<SendLogWindow> m_logWindow;
};
