#pragma once

#include "board/BoardEncoding.h"
#include "board/Frame.h"

#include <QtGlobal>

// The state of one send job. There is one per program: a sender fills it and
// starts the transmission only when no job is running (Transmission::isRunning).
struct SendJob
{
    // The lines of the job in Windows-1250; element k-1 is line k, lines 2k-1
    // and 2k form pair k. Only the first 20 bytes of an entry are sent. Entries
    // beyond the job keep the texts of earlier jobs.
    BoardLines lines;
    // The number of frames: lines on the two-line boards (whole pairs, so
    // even), line pairs on the scrolling board. 0 sends nothing.
    quint8 lineCount = 0;
    // The frame the next tick sends, from 1; a sender sets it to 1.
    quint8 nextLine = 0;
    // True: the frames carry the data header; false: the initialisation header.
    bool dataHeader = false;
    // The own-duty flag of the data header, 0 or 1.
    quint8 ownDuty = 0;

    // Line k (1..16) as stored: at most 20 bytes. Empty for any other k.
    QByteArray line(int k) const
    {
        return k >= 1 && k <= 16 ? lines[std::size_t(k - 1)].left(kBoardLineLength)
                                 : QByteArray();
    }

    // Stores the first 20 bytes of `text` as line k (1..16); any other k
    // changes nothing.
    void setLine(int k, const QByteArray &text)
    {
        if (k >= 1 && k <= 16)
            lines[std::size_t(k - 1)] = text.left(kBoardLineLength);
    }
};
