#pragma once

#include "board/Frame.h"
#include "model/duties/DutyRecord.h"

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

// The frames of one pass over `record`'s lines: frames 1..frames.
inline QByteArray passBytes(const DutyRecord &record, int frames, quint8 boardKind, FrameHeaderKind kind)
{
    BoardLines lines;
    for (int k = 1; k <= 16; ++k)
        lines[k - 1] = record.line(k);
    QByteArray bytes;
    for (int n = 1; n <= frames; ++n)
        bytes += BuildFrame(lines, boardKind, kind, record.OwnDuty, quint8(n));
    return bytes;
}

// An automatic send on the line: every frame with the initialisation header,
// then every frame with the data header.
inline QByteArray autoSendBytes(const DutyRecord &record, int frames, quint8 boardKind = 0)
{
    return passBytes(record, frames, boardKind, FrameHeaderKind::Initialisation)
           + passBytes(record, frames, boardKind, FrameHeaderKind::Data);
}
