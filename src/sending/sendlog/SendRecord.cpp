/*
 * Works out which lines a job's frames carried and how many of them were lost with failed frames.
 */
#include "sending/sendlog/SendRecord.h"

#include "board/BoardEncoding.h"
#include "model/files/Cp1250.h"

#include <algorithm>

int SendRecord::failedLines() const
{
    return failedLineCount(frames, failedFrames, int(lines.size()));
}

// For example, 7 frames with 2 failed and 14 lines give (2 * 14 + 6) / 7 = 4. The guard also keeps
// the division from a zero frame count.
int failedLineCount(int frames, int failedFrames, int lineCount)
{
    if (frames <= 0 || failedFrames <= 0 || lineCount <= 0)
        return 0;
    // Rounded up: a failed frame never counts as less than the lines it carried.
    const qint64 failed = (qint64(failedFrames) * lineCount + frames - 1) / frames;
    return int(std::min<qint64>(failed, lineCount));
}

QStringList sentLines(const BoardLines &buffer, int frames, quint8 boardKind)
{
    const int linesPerFrame = boardKind == 0 ? 1 : 2;
    // Clamping the frames first keeps a negative or huge count out of the product; the outer min
    // stops the last pair at the buffer's end.
    const int count = std::min(std::clamp(frames, 0, int(buffer.size())) * linesPerFrame,
                               int(buffer.size()));
    QStringList lines;
    lines.reserve(count);
    for (int k = 0; k < count; ++k)
        lines.append(Cp1250::toUnicode(buffer[std::size_t(k)].left(kBoardLineLength)));
    return lines;
}
