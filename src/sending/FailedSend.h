#pragma once

#include "sending/SendCommands.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

// What the error box says of a send that lost frames: one box for the whole
// send, however many frames failed, so that a port that is not there brings
// one message instead of one per line.

// One frame's failure as the transmission reported it: the system's text
// (English, with its error code) and the Polish advice for a trouble the
// user can mend (empty for any other).
struct FrameFailure
{
    QString message;
    QString advice;
};

// One pass of frames: a job, or one of the daily send's two passes.
struct SendPass
{
    int frames = 0;                // the frames the pass was to send
    QList<FrameFailure> failures;  // one a failed frame
};

// The box's text for a send of `kind` made of `passes` (the daily send has
// two: the preparation of the board, then the duty), or an empty text when
// no frame failed. Polish first: which send, how many of its lines did not
// go out; then each distinct piece of advice once; then, for the daily send
// when `retryAt` is given, when it is tried again; last the system's texts,
// each once, after "Komunikat systemu:". E.g.
//
//   Nie wysłano na tablicę 4 z 4 linii dyżuru.
//   Nie ma portu /dev/ttyUSB0. Sprawdź kabel lub przejściówkę USB i ustawienie portu.
//   Komunikat systemu: Unable to open com port (error code: 2)
QString failedSendText(SendKind kind, const std::vector<SendPass> &passes,
                       const QDateTime &retryAt = QDateTime());

// Why "Wyświetl dyżur" has nothing to send (DutyJob's count is 0), for the
// status bar, or an empty text when it has lines to send: the slots it would
// read (`slotTexts`, `slotEnabled`) hold no pharmacy, or only second lines hold
// text, which go out only behind a first line.
QString nothingToSendText(const LineTexts &slotTexts, const SlotStates &slotEnabled);
