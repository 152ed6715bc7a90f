#include "sending/Simulation.h"

#include "sending/ProgramTimer.h"

#include <limits>

namespace {

// Program milliseconds from start() to the first tick.
constexpr int kFirstTickMs = 2500;

// The interval in program milliseconds for `minutes` between ticks, or 0
// when the simulation sends no more (0 or fewer minutes). A count too large
// for a timer waits as long as a timer can.
int IntervalMs(qint32 minutes)
{
    if (minutes <= 0)
        return 0;
    const qint64 ms = qint64(minutes) * 60000;
    return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(ms);
}

} // namespace

Simulation::Simulation(const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_timer(new ProgramTimer(clock, QStringLiteral("simulationTimer"), this))
{
    connect(m_timer, &QTimer::timeout, this, &Simulation::tick);
}

void Simulation::start(qint32 minutes)
{
    m_minutes = minutes;
    m_timer->startEvery(kFirstTickMs);
    m_index = 0;
}

void Simulation::stop()
{
    m_minutes = 0;
    m_timer->stop();
}

void Simulation::scheduleNextTick()
{
    const int intervalMs = IntervalMs(m_minutes);
    if (intervalMs > 0)
        m_timer->setProgramInterval(intervalMs);
    else
        m_timer->stop();
}

void Simulation::moveOn(int dutyCount)
{
    if (m_index < dutyCount - 1)
        ++m_index;
    else
        m_index = 0;
}
