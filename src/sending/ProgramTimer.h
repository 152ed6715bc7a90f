#pragma once

#include <QTimer>

class Clock;

// A timer whose intervals are given in program time and waited for as the
// clock says (Clock::timerInterval), so that a test's clock can run the
// program's days quickly. It carries a name, by which tests find it.
class ProgramTimer : public QTimer
{
    Q_OBJECT

public:
    // `clock` must outlive the timer. Stopped as created.
    ProgramTimer(const Clock &clock, const QString &name, QObject *parent);

    // Starts (or starts again) with `programMs` between ticks.
    void startEvery(int programMs);
    // The ticks from now on come `programMs` apart.
    void setProgramInterval(int programMs);

private:
    const Clock &m_clock;
};
