/*
 * Sends a job frame by frame, driven by the pace timer's ticks and the port's write reports.
 * sendNextFrame sets m_frameOnLine and onFrameWritten clears it, so one frame at most is with the
 * port; a tick in between is kept in m_tickWaiting and run by the report.
 */
#include "sending/Transmission.h"

#include "board/PortAdvice.h"

#include "board/Frame.h"
#include "board/PortName.h"

#include <QTimer>

#include <algorithm>
#include <utility>

Transmission::Transmission(BoardPort &port, const Clock &clock, SettingsSource settings,
                           QObject *parent)
    : QObject(parent), m_port(port), m_clock(clock), m_settings(std::move(settings)),
      m_paceTimer(new QTimer(this))
{
    m_paceTimer->setObjectName(QStringLiteral("paceTimer"));
    // Frames are to start a pace apart; a coarse timer may fire up to 5 %
    // of the pace late.
    m_paceTimer->setTimerType(Qt::PreciseTimer);
    connect(m_paceTimer, &QTimer::timeout, this, &Transmission::sendNextFrame);
    connect(&m_port, &BoardPort::frameWritten, this, &Transmission::onFrameWritten);
}

bool Transmission::start(int paceMs)
{
    if (isRunning())
        return false;
    // Reset only past the check, so a refused start leaves the running job's count alone.
    m_framesReported = 0;
    m_paceTimer->start(m_clock.timerInterval(paceMs));
    return true;
}

bool Transmission::isRunning() const
{
    return m_paceTimer->isActive() || m_frameOnLine;
}

int Transmission::framesNotReported() const
{
    return std::max(0, int(m_job.lineCount) - m_framesReported);
}

void Transmission::sendNextFrame()
{
    if (m_frameOnLine) {
        // A flag, not a counter: several ticks during one slow write lead to a single catch-up
        // frame, not a burst.
        m_tickWaiting = true;
        return;
    }
    // lineCount 0 also ends a job whose sender left nextLine at 0, which would
    // otherwise divide by zero below.
    if (m_job.nextLine > m_job.lineCount || m_job.lineCount == 0) {
        // Stopped before the signal, so a slot on finished() already finds isRunning() false and
        // can start another job.
        m_paceTimer->stop();
        emit finished();
        return;
    }

    const LinkSettings settings = m_settings();
    const quint8 frameNumber = m_job.nextLine;
    const QByteArray frame = BuildFrame(
        m_job.lines, settings.BoardKind,
        m_job.dataHeader ? FrameHeaderKind::Data : FrameHeaderKind::Initialisation,
        m_job.ownDuty, frameNumber);
    emit progressChanged(frameNumber * 100 / m_job.lineCount);
    ++m_job.nextLine;

    // Set before the write, since a report arriving within writeFrame would otherwise be dropped
    // by onFrameWritten.
    m_frameOnLine = true;
    m_deviceOnLine = BoardPortDevice(settings.PortNumber, settings.PortDevice);
    m_port.writeFrame(m_deviceOnLine, frame);
}

void Transmission::onFrameWritten(const PortError &error)
{
    if (!m_frameOnLine)
        return;
    m_frameOnLine = false;
    ++m_framesReported;
    const bool tickWaiting = std::exchange(m_tickWaiting, false);
    // Reported before the waiting tick runs, because sendNextFrame overwrites m_deviceOnLine.
    if (!error.ok())
        emit frameFailed(error.message, portAdvice(error.problem, m_deviceOnLine));
    if (tickWaiting)
        sendNextFrame();
}
