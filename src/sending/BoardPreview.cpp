#include "sending/BoardPreview.h"

#include "board/BoardCharacters.h"
#include "board/Frame.h"

BoardPreview PreviewBoard(const LineTexts &slotTexts, const SlotStates &slotStates,
                          quint8 boardKind, quint8 ownDuty)
{
    const JobLines job = DutyJob(slotTexts, slotStates);
    const BoardLines &lines = job.Lines;

    BoardPreview preview;
    preview.boardKind = boardKind;
    preview.ownDuty = ownDuty != 0;
    preview.sentLineCount = job.LineCount;
    for (int k = 1; k <= 8; ++k) {
        BoardPreviewPair &pair = preview.pairs[std::size_t(k - 1)];
        pair.offered = slotStates[std::size_t(2 * k - 2)];
        pair.sent = 2 * k <= job.LineCount;
        // The frames of the pair: one per line on the two-line boards, one
        // per pair on every other kind (see FrameCount).
        if (boardKind == 0) {
            pair.rows = {DecodeBoardLine(FrameText(lines, boardKind, 2 * k - 1)),
                         DecodeBoardLine(FrameText(lines, boardKind, 2 * k))};
        } else {
            pair.rows = {DecodeBoardLine(FrameText(lines, boardKind, k))};
        }
    }
    return preview;
}
