#pragma once

#include "board/Frame.h"
#include "sending/sendlog/JobKind.h"

#include <QDateTime>
#include <QStringList>

// One transmission job as the send log keeps it: a row of the table `sends`.
// Filled by the window when a job ends, from plain values of the job.
struct SendRecord
{
    qint64 id = 0; // the row's number in the log; 0 for a job not read from it
    JobKind kind = JobKind::Duty;
    // The daily send's tries after a failed one: 1, 2, …; 0 for every other
    // job. Stored in `kind` (storedKind).
    int retry = 0;
    QDateTime startedAt;  // local time; the log keeps whole seconds
    QDateTime finishedAt; // local time, when the job's last tick ended it
    int frames = 0;       // frames the job was to send (0 sends nothing)
    int failedFrames = 0; // frames whose writing failed, 0..frames
    // Every line the job's frames carried, in order, empty ones included:
    // one a frame on the two-line boards, a pair (two) a frame on the
    // scrolling board. See sentLines().
    QStringList lines;
    // The failure messages, one a failed frame as the transmission reported
    // them; empty when every frame went out.
    QStringList errors;

    // How many of `lines` did not reach the board: a failed frame loses every
    // line it carried (both of a pair on the scrolling board).
    int failedLines() const;
};

// Lines lost by `failedFrames` failed frames of a job of `frames` frames
// carrying `lineCount` lines: every line of a failed frame, rounded up, at
// most lineCount.
int failedLineCount(int frames, int failedFrames, int lineCount);

// The lines a job of `frames` frames carries, as text: lines 1..frames of
// `buffer` on the two-line boards (boardKind 0), lines 1..2 x frames on the
// scrolling board (any other kind, as FrameCount counts). Each entry is cut
// to the 20 bytes a frame sends and decoded from Windows-1250.
QStringList sentLines(const BoardLines &buffer, int frames, quint8 boardKind);
