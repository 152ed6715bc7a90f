#pragma once

#include <QDateTime>

// Where the program takes the current date and time from, and how long its
// timers wait. The window and the transmission get one clock and ask it for
// both, so that tests can run whole days with a clock of their own.
class Clock
{
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime now() const = 0;

    // The real time, in milliseconds, that a timer waits for `programMs`
    // milliseconds of program time. The system clock waits exactly that long.
    virtual int timerInterval(int programMs) const { return programMs; }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
