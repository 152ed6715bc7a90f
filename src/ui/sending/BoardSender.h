#pragma once

#include "sending/FailedSend.h"
#include "sending/FinishedJob.h"
#include "ui/WindowPart.h"

#include <memory>

class BoardPort;
class DutyEditor;
class QAbstractButton;
class QAction;
class QStatusBar;
class Transmission;

// The board line: the port (BoardPort) and the one transmission that sends
// through it, run while the send progress dialog shows; and the send
// commands of the window: sendDutyButton "Wyświetl dyżur" (the duty in the
// slots), sendTextButton "Wyświetl tekst", blankBoardButton "Zgaś tablicę",
// and ownDutyTextAction "Własny dyżur" (the own-duty text, edited in the same
// dialog as free text).
//
// A job that lost frames is told once, when it has ended, in the window's
// error box (failed): how many of its lines did not go out and the advice
// (failedSendText). The daily send's jobs are not: AutoSend tells both of its
// passes in one box, and its retries in the status bar. After each job
// `jobEnded` says what was sent and what failed. "Wyświetl dyżur" with
// nothing to send says why in statusBar.
class BoardSender : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        QAbstractButton *sendDutyButton = nullptr;
        QAbstractButton *sendTextButton = nullptr;
        QAbstractButton *blankBoardButton = nullptr;
        QAction *ownDutyTextAction = nullptr;
        QStatusBar *statusBar = nullptr;
    };

    // `editor` gives the duty in the slots and must outlive the sender.
    BoardSender(const WindowContext &context, const Controls &controls, DutyEditor &editor);
    // The transmission goes before the port it uses.
    ~BoardSender() override;

    const Transmission &transmission() const { return *m_transmission; }
    bool isRunning() const;

    // Runs one job with the lines given: the send-job state filled as a
    // sender fills it, then the progress dialog shown until the job ends.
    // Returns false without sending when a job is already running.
    bool runJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                JobOrigin origin = {}, const QString &caption = QString(),
                const QString &label = QString());

    // "Wyświetl dyżur": the duty in the slots, its changed-duty mark taken
    // off; `simulated` when the simulation's tick sends it.
    void sendShownDuty(bool simulated = false);
    void sendFreeText();    // "Wyświetl tekst"
    void blankBoard();      // "Zgaś tablicę"
    void editOwnDutyText(); // "Własny dyżur"

    // Start-up: the last job's own-duty flag is forgotten.
    void forgetOwnDuty();

signals:
    void jobEnded(const FinishedJob &job);

private:
    Controls m_controls;
    DutyEditor &m_editor;
    std::unique_ptr<BoardPort> m_port;
    Transmission *m_transmission = nullptr;
    // The failures of the job running so far.
    QList<FrameFailure> m_failures;
};
