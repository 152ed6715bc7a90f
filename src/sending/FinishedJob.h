#pragma once

#include "sending/SendCommands.h"
#include "sending/SendJob.h"

#include <QDateTime>
#include <QStringList>

// Who asked for a job besides its kind: the simulation's tick (a duty sent as
// "Wyświetl dyżur" sends it) and the daily send's try after a failed one.
struct JobOrigin
{
    bool simulated = false;
    int retry = 0; // 0 for the first try
};

// A transmission job as it ran: when, what was sent, and what failed.
struct JobRun
{
    QDateTime startedAt;  // when the job was handed to the transmission
    QDateTime finishedAt; // when the transmission ended it
    int frames = 0;       // the job's frame count (SendJob::lineCount)
    BoardLines lines;     // the job's lines as the frames carried them
    quint8 boardKind = 0; // BoardKind while the job ran
    // The texts of the frames' failures as the error box shows them, one a
    // failed frame: the failure, then the advice on the lines under it.
    QStringList failures;
    // Frames never sent because the program was ended in the middle of the
    // job (shutdown, log-out), the frame then on the line included: a frame
    // is sent only once its write reported success.
    int framesNotSent = 0;
};

// A job as it ended, with what it was sent for.
struct FinishedJob : JobRun
{
    SendKind kind = SendKind::Duty;
    bool dataHeader = true;
    JobOrigin origin;
};
