/*
 * Decides which lines a send carries, how many frames they make and how they are paced. The job
 * builders fill all sixteen lines and set LineCount, which marks how many from the top belong to
 * the send; SentLineCount works that out for a duty from its first lines and slot states.
 */
#include "sending/SendCommands.h"

#include "model/settings/OwnDutyText.h"

namespace {

constexpr int kLineLimit = 20;

} // namespace

int SentLineCount(const LineTexts &lines, const SlotStates &slotEnabled)
{
    int count = lines[0].isEmpty() ? 0 : 2;
    for (int pair = 2; pair <= 8; ++pair) {
        const int first = 2 * pair - 2; // index of line 2k-1
        if (slotEnabled[first] && !lines[first].isEmpty())
            count = 2 * pair;
    }
    return count;
}

JobLines DutyJob(const LineTexts &slotTexts, const SlotStates &slotEnabled)
{
    JobLines job;
    for (int i = 0; i < 16; ++i) {
        // Clearing the lowest bit gives the index of the pair's first line: 4 and 5 both read
        // state 4.
        const bool pairOffered = i < 2 || slotEnabled[i & ~1];
        job.Lines[i] = pairOffered ? slotTexts[i].left(kLineLimit) : QByteArray();
    }
    job.LineCount = SentLineCount(job.Lines, slotEnabled);
    return job;
}

std::optional<JobLines> FreeTextJob(const std::array<QByteArray, 4> &fields,
                                    const LineTexts &previous)
{
    if (fields[0].isEmpty() && fields[1].isEmpty())
        return std::nullopt;
    JobLines job;
    job.Lines = previous;
    for (int i = 0; i < 4; ++i)
        job.Lines[i] = fields[i].left(kLineLimit);
    job.LineCount = 0;
    if (!job.Lines[0].isEmpty())
        job.LineCount = 2;
    if (!job.Lines[2].isEmpty())
        job.LineCount = 4;
    return job;
}

JobLines BlankBoardJob(const LineTexts &previous)
{
    JobLines job;
    job.Lines = previous;
    job.Lines[0] = QByteArray(kLineLimit, ' ');
    job.Lines[1] = QByteArray(kLineLimit, ' ');
    job.LineCount = 2;
    return job;
}

int FrameCount(int lineCount, quint8 boardKind)
{
    // For a nonzero kind one frame stands for two lines, so 16 lines make 8 frames.
    return boardKind == 0 ? lineCount : lineCount / 2;
}

int FramePaceMs(SendKind kind, quint8 boardKind)
{
    if (boardKind == 0)
        return 1000;
    return kind == SendKind::FreeText ? 2000 : 2500;
}

std::array<std::optional<QByteArray>, 4> OwnDutyLines(const std::array<QByteArray, 4> &stored)
{
    std::array<std::optional<QByteArray>, 4> lines;
    lines[0] = stored[0].isEmpty() ? tildesToSpaces(OwnDutyFirstLineDefault) : stored[0];
    // A line equal to the unset marker stays nullopt, which keeps it apart from a stored text.
    for (int i = 1; i < 4; ++i)
        if (stored[i] != OwnDutyLineUnset)
            lines[i] = stored[i];
    return lines;
}

bool OwnDutyOffersLines3And4(quint8 pharmacyCount, qint32 linesPerPharmacy)
{
    // Widened before multiplying, so a large stored value cannot overflow; 2 × 1 gives false, 3 ×
    // 1 true.
    return static_cast<qint64>(pharmacyCount) * linesPerPharmacy > 2;
}
