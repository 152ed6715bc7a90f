#pragma once

#include "sending/FinishedJob.h"
#include "ui/WindowPart.h"

#include <memory>

class BoardPort;
class DutyEditor;
class QAbstractButton;
class QAction;
class Transmission;

// The board line: the port (BoardPort) and the one transmission that sends
// through it, run while the send progress dialog shows; and the send
// commands of the window: sendDutyButton "Wyświetl dyżur" (the duty in the
// slots), sendTextButton "Wyświetl tekst", blankBoardButton "Zgaś tablicę",
// and ownDutyTextAction "Własny dyżur" (the own-duty text, edited in the same
// dialog as free text).
//
// A frame that fails is shown in the window's error box (failed), except
// during a daily send's retry, whose failures the status bar tells. After
// each job `jobEnded` says what was sent and what failed.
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
    DutyEditor &m_editor;
    std::unique_ptr<BoardPort> m_port;
    Transmission *m_transmission = nullptr;
    // The job running: where it came from, and its failures so far.
    JobOrigin m_origin;
    QStringList m_failures;
};
