#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// Watches that the event loop keeps running: a 10 ms timer counts its ticks
// and notes the longest time between two of them, from construction until
// stop(). A loop held up for a while delivers the ticks it missed as one, so
// the count tells a running loop from a held one without a time limit; the
// longest gap is for the benchmarks.
class EventLoopGap
{
public:
    EventLoopGap()
    {
        QObject::connect(&m_ticker, &QTimer::timeout,
                         [this] {
                             ++m_ticks;
                             m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
                         });
        m_sinceTick.start();
        m_ticker.start(10);
    }

    void stop() { m_ticker.stop(); }
    qint64 longestMs() const { return m_longestMs; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
    int m_ticks = 0;
};
