#include "sending/Transmission.h"

#include "board/Frame.h"
#include "board/PortName.h"

#include <QTimer>

#include <utility>

Transmission::Transmission(BoardPort &port, const Clock &clock, SettingsSource settings,
                           QObject *parent)
    : QObject(parent), m_port(port), m_clock(clock), m_settings(std::move(settings)),
      m_timer1(new QTimer(this))
{
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Frames are to start a pace apart; a coarse timer may fire up to 5 %
    // of the pace late.
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &Transmission::Timer1Timer);
    connect(&m_port, &BoardPort::frameWritten, this, &Transmission::onFrameWritten);
}

bool Transmission::start(int paceMs)
{
    if (isRunning())
        return false;
    m_timer1->start(m_clock.timerInterval(paceMs));
    return true;
}

bool Transmission::isRunning() const
{
    return m_timer1->isActive() || m_frameOnLine;
}

void Transmission::Timer1Timer()
{
    if (m_frameOnLine) {
        m_tickWaiting = true;
        return;
    }
    // LineCount 0 also ends a job whose sender left NextLine at 0, which would
    // otherwise divide by zero below.
    if (m_job.NextLine > m_job.LineCount || m_job.LineCount == 0) {
        m_timer1->stop();
        emit finished();
        return;
    }

    const LinkSettings settings = m_settings();
    const quint8 frameNumber = m_job.NextLine;
    const QByteArray frame = BuildFrame(
        m_job.LineBuffer, settings.BoardKind,
        m_job.DataHeader ? FrameHeaderKind::Data : FrameHeaderKind::Initialisation,
        m_job.SendOwnDuty, frameNumber);
    emit progressChanged(frameNumber * 100 / m_job.LineCount);
    ++m_job.NextLine;

    m_frameOnLine = true;
    m_port.writeFrame(BoardPortDevice(settings.PortNumber, settings.PortDevice), frame);
}

void Transmission::onFrameWritten(const PortError &error)
{
    if (!m_frameOnLine)
        return;
    m_frameOnLine = false;
    const bool tickWaiting = std::exchange(m_tickWaiting, false);
    if (!error.ok())
        emit frameFailed(error.message);
    if (tickWaiting)
        Timer1Timer();
}
