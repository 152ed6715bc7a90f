/*
 * Builds one frame from a six-byte header, the encoded text and kFrameEnd. The board kind decides
 * whether a frame carries one line or two.
 */
#include "board/Frame.h"

#include "board/BoardEncoding.h"

namespace {

QByteArray storedLine(const BoardLines &lines, int k)
{
    // k counts from 1; the cut keeps the lengths passed on within 0 to 20.
    return lines[std::size_t(k - 1)].left(kBoardLineLength);
}

} // namespace

QByteArray FrameHeader(FrameHeaderKind kind, quint8 sendOwnDuty, quint8 frameNumber)
{
    QByteArray header;
    // The sum wraps in a byte: 0 gives 0xFE, 1 gives 0xFF, 2 gives 0x00.
    if (kind == FrameHeaderKind::Data)
        header = QByteArray("\xFA\xFB\xFC\xFD") + char(quint8(0xFE + sendOwnDuty));
    else
        header = QByteArray(5, char(0xEE));
    header.append(char(frameNumber));
    return header;
}

QByteArray FrameText(const BoardLines &lines, quint8 boardKind, int frameNumber)
{
    const int f = frameNumber;
    if (boardKind == 0 && f >= 1 && f <= 16) {
        const QByteArray line = storedLine(lines, f);
        const int partner = f % 2 == 1 ? f + 1 : f - 1;
        return EncodeBoardLine(line, int(line.size()), int(storedLine(lines, partner).size()),
                               boardKind);
    }
    if (boardKind == 1 && f >= 1 && f <= 8)
        return EncodeBoardLine(storedLine(lines, 2 * f - 1), 0, 0, boardKind)
             + EncodeBoardLine(storedLine(lines, 2 * f), 0, 0, boardKind);
    return {};
}

QByteArray BuildFrame(const BoardLines &lines, quint8 boardKind, FrameHeaderKind kind,
                      quint8 sendOwnDuty, quint8 frameNumber)
{
    return FrameHeader(kind, sendOwnDuty, frameNumber)
         + FrameText(lines, boardKind, frameNumber) + kFrameEnd;
}
