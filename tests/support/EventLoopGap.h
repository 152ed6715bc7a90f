#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// Watches that the event loop keeps running: a 10 ms timer notes the longest
// time between two of its ticks, from construction until stop().
class EventLoopGap
{
public:
    EventLoopGap()
    {
        QObject::connect(&m_ticker, &QTimer::timeout,
                         [this] { m_longestMs = std::max(m_longestMs, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_ticker.start(10);
    }

    void stop() { m_ticker.stop(); }
    qint64 longestMs() const { return m_longestMs; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};
