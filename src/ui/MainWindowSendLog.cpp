// The main window's send log: every job recorded when it ends, the status
// bar's last send, and "Dziennik wysyłek".

#include "ui/MainWindow.h"

#include "sending/Clock.h"
#include "sending/Transmission.h"
#include "ui/MaskEdit.h"
#include "ui/SendLogKeeper.h"
#include "ui_MainWindow.h"

void MainWindow::connectSendLogHandlers()
{
    m_sendLog = new SendLogKeeper(*this);
    connect(ui->sendLogAction, &QAction::triggered, this, [this] { showSendLog(); });
    // After the handlers that change the send time and the daily send's mode
    // (connected before this), so that the status reads the new settings.
    connect(ui->sendTimeEdit, &MaskEdit::exited, m_sendLog, &SendLogKeeper::updateStatus);
    connect(ui->advancedSettingsAction, &QAction::triggered, m_sendLog,
            &SendLogKeeper::updateStatus);
}

void MainWindow::showSendLog()
{
    m_sendLog->showLogWindow();
}

void MainWindow::recordJob(SendKind kind, bool dataHeader, const QDateTime &started)
{
    const SendJob &job = m_transmission->job();
    EndedJob ended;
    ended.kind = jobKindOf(kind, dataHeader, m_sendingSimulatedDuty);
    if (kind == SendKind::Automatic)
        ended.retry = m_dailyRetry;
    ended.startedAt = started;
    ended.finishedAt = m_clock.now();
    ended.frames = job.lineCount;
    ended.lines = job.lines;
    ended.boardKind = m_settings.BoardKind;
    // The system ended the program in the middle of the job: the frame on
    // the line and those after it count as not sent.
    if (m_transmission->isRunning())
        ended.framesNotSent = m_transmission->framesNotReported();
    m_sendLog->recordJob(std::move(ended));
}
