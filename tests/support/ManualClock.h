#pragma once

#include "sending/Clock.h"

// A clock for tests: the time stands still until the test sets or advances it,
// and timers run `speedup` times faster than the program asks for (an interval
// never drops below 1 ms), so a job paced at 1000 ms a frame takes 1000/speedup
// ms of real time.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 2, 15), QTime(12, 0)),
                         int speedup = 1)
        : m_now(std::move(start)), m_speedup(speedup) {}

    QDateTime now() const override { return m_now; }
    int timerInterval(int programMs) const override
    {
        const int ms = programMs / m_speedup;
        return ms < 1 ? 1 : ms;
    }

    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void setSpeedup(int speedup) { m_speedup = speedup < 1 ? 1 : speedup; }

private:
    QDateTime m_now;
    int m_speedup;
};
