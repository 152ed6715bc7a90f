#pragma once

#include <QObject>

class Clock;
class ProgramTimer;

// The simulation's pace and place: while it runs, its timer (objectName
// "simulationTimer") ticks first 2.5 seconds after start(), then every
// `minutes` of program time, and nextIndex() names the duty the next tick
// shows, moving through the list and back to its first duty. With 0 minutes
// (or fewer) the timer stops after the first tick. The window shows and sends
// the duty at each tick.
class Simulation : public QObject
{
    Q_OBJECT

public:
    // `clock` gives the timer's intervals; it must outlive this object. The
    // timer is stopped as created.
    explicit Simulation(const Clock &clock, QObject *parent = nullptr);

    // Starts from the first duty with `minutes` between ticks.
    void start(qint32 minutes);
    // No more ticks; the minutes go back to 0.
    void stop();

    // At a tick that shows a duty: the timer takes the interval to the next
    // tick, or stops when there is none (0 minutes).
    void scheduleNextTick();
    // After the duty at nextIndex() has been shown (or there was none): the
    // next one of a list of `dutyCount`, after the last the first.
    void moveOn(int dutyCount);

    // Minutes between ticks while the simulation runs, else 0.
    qint32 intervalMinutes() const { return m_minutes; }
    // The index of the duty the next tick shows.
    qint32 nextIndex() const { return m_index; }

signals:
    // The timer ticked.
    void tick();

private:
    ProgramTimer *m_timer;
    qint32 m_minutes = 0;
    qint32 m_index = 0;
};
