#pragma once

#include "board/Frame.h"

#include <QByteArray>
#include <QList>

// Splits what arrived on the board's line into frames: six header bytes, then
// the text up to and including the end byte (a text never holds the end byte).
// A torn last frame comes out as it arrived, so that it shows up as a
// mismatch rather than disappearing.
inline QList<QByteArray> splitFrames(const QByteArray &bytes)
{
    QList<QByteArray> frames;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf(kFrameEnd, at + kFrameHeaderLength);
        if (end < 0) {
            frames.append(bytes.mid(at));
            break;
        }
        frames.append(bytes.mid(at, end + 1 - at));
        at = end + 1;
    }
    return frames;
}
