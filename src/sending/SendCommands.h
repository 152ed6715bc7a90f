#pragma once

#include <QByteArray>

#include <array>
#include <optional>

// What the send commands put into a job: which lines, how many frames, at
// which pace. Plain functions, so that every rule is tested without a window.
//
// Lines are Windows-1250 texts; index 0 holds line 1. Lines 2k-1 and 2k form
// pair k (k = 1..8). A line count is counted in lines and is always even
// (whole pairs); the frame count of a job depends on the board kind.

using LineTexts = std::array<QByteArray, 16>;
using SlotStates = std::array<bool, 16>;

struct JobLines
{
    LineTexts Lines;
    int LineCount = 0; // in lines: 0, 2, 4 ... 16
};

// How many lines of a duty go out: 2 when line 1 holds text, and 2k for every
// later pair k whose first slot is enabled and whose first line holds text;
// the last such pair decides. Empty first lines of earlier pairs and the
// second lines play no part; pairs the slot layout does not offer are not sent.
int SentLineCount(const LineTexts &lines, const SlotStates &slotEnabled);

// "Wyświetl dyżur": lines 1 and 2 from the slots whatever their state; for
// pairs 2..8 both slots when the pair's first slot is enabled, else two empty
// lines; the count by SentLineCount.
JobLines DutyJob(const LineTexts &slotTexts, const SlotStates &slotEnabled);

// "Wyświetl tekst" with the dialog's four fields. Nothing is sent (nullopt)
// when fields 1 and 2 are both empty. Lines 1 and 2 are the first two fields;
// lines 3 and 4 the last two, cleared when both of those are empty so that no
// lines of an earlier job follow the free text; lines 5..16 stay as
// `previous` holds them (they are not sent). The count is 2 when line 1 holds
// text, then 4 when line 3 does.
std::optional<JobLines> FreeTextJob(const std::array<QByteArray, 4> &fields,
                                    const LineTexts &previous);

// "Zgaś tablicę": lines 1 and 2 of 20 spaces each, two lines; lines 3..16 stay
// as `previous` holds them (they are not sent).
JobLines BlankBoardJob(const LineTexts &previous);

// Frames of a job: one per line on the two-line board kinds (BoardKind 0),
// one per pair on the scrolling board (any other value).
int FrameCount(int lineCount, quint8 boardKind);

enum class SendKind { Duty, FreeText, BlankBoard, Automatic };

// Milliseconds between frames: 1000 on the two-line board kinds; on the
// scrolling board 2000 for free text and 2500 for everything else.
int FramePaceMs(SendKind kind, quint8 boardKind);

// The own-duty text as it goes into slots 1-4 or into the own-duty editor,
// made of the four stored texts (spaces already restored): line 1 is the
// first text, or "DYŻUR WŁASNY" when that is empty; lines 2-4 are the other
// texts, except that "00temp00" (a line never set) leaves the line as it was
// (nullopt).
std::array<std::optional<QByteArray>, 4> OwnDutyLines(const std::array<QByteArray, 4> &stored);

// The own-duty editor offers fields 3 and 4 only when a duty has more than two
// lines: PharmacyCount x LinesPerPharmacy above 2.
bool OwnDutyOffersLines3And4(quint8 pharmacyCount, qint32 linesPerPharmacy);
