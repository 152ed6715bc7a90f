#pragma once

#include "board/BoardPort.h"
#include "board/LinkSettings.h"
#include "sending/Clock.h"
#include "sending/SendJob.h"

#include <QObject>

#include <functional>

class QTimer;

// Sends the send job to the board, one frame a tick of its pace timer
// (`paceTimer`).
//
// A sender fills job() (lines, lineCount, nextLine = 1, dataHeader,
// ownDuty) and calls start() with the pace; the first frame goes out one
// pace after start, the next ones a pace apart, and the tick after the last
// frame ends the job (finished). A job of L frames therefore takes L + 1
// paces; lineCount 0 sends nothing and finishes at the first tick.
//
// Frames go out strictly one after another: a tick that comes while the
// previous frame is still on the line runs as soon as that frame is out. The
// port's writeFrame returns at once, so the event loop keeps running
// meanwhile (the dialog repaints, other timers tick).
//
// A frame that fails is reported by frameFailed and lost; the job goes on with
// the next frame.
class Transmission : public QObject
{
    Q_OBJECT

public:
    // Asked on every tick that sends a frame: the settings may change while a
    // job runs.
    using SettingsSource = std::function<LinkSettings()>;

    // `port` and `clock` must outlive the transmission.
    Transmission(BoardPort &port, const Clock &clock, SettingsSource settings,
                 QObject *parent = nullptr);

    SendJob &job() { return m_job; }
    const SendJob &job() const { return m_job; }

    // Starts the pace timer with `paceMs` program milliseconds between frames
    // (through the clock). Does nothing and returns false while a job runs.
    bool start(int paceMs);

    // From start() to the end of the tick that finishes the job.
    bool isRunning() const;

    // Frames of the job whose write has reported neither success nor
    // failure: those still to go and the one on the line. A frame counts as
    // sent only once its write reported success, so these are the frames a
    // job ended in the middle (the program closed) did not send. 0 once the
    // job has finished.
    int framesNotReported() const;

public slots:
    // One tick: finishes the job when nextLine is past lineCount, else sends
    // frame nextLine and moves nextLine on before the port is touched, so a
    // frame that fails is not sent again.
    void sendNextFrame();

signals:
    // nextLine * 100 / lineCount of the frame being sent: 0..100.
    void progressChanged(int percent);
    // One frame failed, with the error (PortError::message) and, for a
    // trouble the user can mend, what to do about it in Polish (naming the
    // device tried; see PortAdvice.h), else an empty advice. The job goes on.
    void frameFailed(const QString &message, const QString &advice);
    // The job is over: the pace timer is stopped and every frame is out.
    void finished();

private:
    void onFrameWritten(const PortError &error);

    BoardPort &m_port;
    const Clock &m_clock;
    SettingsSource m_settings;
    SendJob m_job;
    QTimer *m_paceTimer;
    bool m_frameOnLine = false;
    int m_framesReported = 0; // of this job: written or failed
    QString m_deviceOnLine; // where the frame on the line goes
    bool m_tickWaiting = false;
};
