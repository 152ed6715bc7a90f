/*
 * Turns program time into real timer intervals: startEvery sets the interval through the clock
 * before it starts the timer.
 */
#include "sending/ProgramTimer.h"

#include "sending/Clock.h"

ProgramTimer::ProgramTimer(const Clock &clock, const QString &name, QObject *parent)
    : QTimer(parent)
    , m_clock(clock)
{
    setObjectName(name);
}

void ProgramTimer::startEvery(int programMs)
{
    setProgramInterval(programMs);
    start();
}

void ProgramTimer::setProgramInterval(int programMs)
{
    setInterval(m_clock.timerInterval(programMs));
}
