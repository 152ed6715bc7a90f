#pragma once

#include "board/BoardPort.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

// A board port whose every frame takes `frameMs` milliseconds, as a frame does
// on a slow line, without holding the event loop. It records what it was asked
// to write and when each frame started and ended (ms since construction), and
// fails the frames whose number (from 1, in the order written) is in
// `failing`.
class SlowBoardPort final : public BoardPort
{
public:
    struct Frame
    {
        QString device;
        QByteArray bytes;
        qint64 startMs = 0;
        qint64 endMs = -1; // -1 while the frame is on the line
    };

    explicit SlowBoardPort(int frameMs, QList<int> failing = {})
        : m_frameMs(frameMs), m_failing(std::move(failing))
    {
        m_clock.start();
    }

    void writeFrame(const QString &device, const QByteArray &frame) override
    {
        const qsizetype index = frames.size();
        frames.append({device, frame, m_clock.elapsed()});
        QTimer::singleShot(m_frameMs, this, [this, index] {
            frames[index].endMs = m_clock.elapsed();
            const int number = int(index) + 1;
            emit frameWritten(m_failing.contains(number)
                                  ? PortError{QStringLiteral("Frame %1 failed").arg(number)}
                                  : PortError{});
        });
    }

    // Frames whose time on the line overlapped another's.
    bool overlapped() const
    {
        for (qsizetype i = 1; i < frames.size(); ++i)
            if (frames[i - 1].endMs < 0 || frames[i].startMs < frames[i - 1].endMs)
                return true;
        return false;
    }

    QList<Frame> frames;

private:
    QElapsedTimer m_clock;
    int m_frameMs;
    QList<int> m_failing;
};
