/*
 * Checks which lines of the board's buffer a job counts as sent, and how many of them are lost
 * when frames fail. The first follows from the number of frames and the kind of board, one line a
 * frame or two; the second from the ratio of lines to frames in the record.
 */
#include "sending/sendlog/SendRecord.h"

#include <gtest/gtest.h>

namespace {

// Fills all 16 lines with numbered text, so a wrong line or order shows in the result.
BoardLines buffer()
{
    BoardLines lines;
    for (int k = 1; k <= 16; ++k)
        lines[std::size_t(k - 1)] = "LINIA " + QByteArray::number(k);
    return lines;
}

TEST(SentLines, OneLineAFrameOnTheTwoLineBoards)
{
    EXPECT_EQ(sentLines(buffer(), 4, 0),
              (QStringList{"LINIA 1", "LINIA 2", "LINIA 3", "LINIA 4"}));
    EXPECT_TRUE(sentLines(buffer(), 0, 0).isEmpty());
}

TEST(SentLines, APairAFrameOnTheScrollingBoard)
{
    BoardLines lines = buffer();
    lines[3].clear(); // pair 2 with an empty second line still sends it
    EXPECT_EQ(sentLines(lines, 2, 1), (QStringList{"LINIA 1", "LINIA 2", "LINIA 3", ""}));
    EXPECT_EQ(sentLines(lines, 8, 1).size(), 16);
    // Eight pairs already use up the 16 lines; a larger frame count must not read past the buffer.
    EXPECT_EQ(sentLines(lines, 200, 1).size(), 16);
}

TEST(SentLines, AreTheTwentyBytesAFrameSendsInWindows1250)
{
    BoardLines lines = buffer();
    // The literal is split because A is a hex digit and would be read as part of the \xA3 escape.
    // Ł is the 12th byte and the 20th is the M, so " NR 1" is cut off.
    lines[0] = "APTEKA POD \xA3" "ABEDZIEM NR 1"; // £ is 0xA3 in Windows-1250
    EXPECT_EQ(sentLines(lines, 2, 0).first(), QStringLiteral("APTEKA POD ŁABEDZIEM"));
}

TEST(SendRecord, AFailedFrameLosesEveryLineItCarried)
{
    SendRecord job;
    job.lines = QStringList(14, QStringLiteral("A"));
    job.frames = 14;
    job.failedFrames = 3;
    // Failed frames times lines per frame: 14 / 14 = 1 gives 3, and 14 / 7 = 2 gives 6 and then
    // 14. With no frames the result is 0 and nothing may be divided.
    EXPECT_EQ(job.failedLines(), 3);
    job.frames = 7; // pairs on the scrolling board
    EXPECT_EQ(job.failedLines(), 6);
    job.failedFrames = 7;
    EXPECT_EQ(job.failedLines(), 14);
    job.frames = 0;
    EXPECT_EQ(job.failedLines(), 0);
}

} // namespace
