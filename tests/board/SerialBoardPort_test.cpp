// The board's line on either system: what a frame carries arrives as it is.
// The system's own cases: SerialBoardPortQt_test.cpp (Linux),
// SerialBoardPortWin32_test.cpp (Windows, under Wine).
#include "SerialBoardPortTest.h"

namespace {

// No byte is translated, added or dropped: line ends, XON/XOFF, NUL, 0xFF.
TEST_F(SerialBoardPortTest, EveryByteArrivesUnchanged)
{
    QByteArray frame;
    for (int byte = 0; byte < 256; ++byte)
        frame.append(char(byte));
    EXPECT_EQ(write(pty.slavePath(), frame).message, QString());
    EXPECT_EQ(pty.readAtLeast(frame.size()).toHex().toStdString(), frame.toHex().toStdString());
}

TEST_F(SerialBoardPortTest, FramesWrittenBackToBackArriveInOrder)
{
    port.writeFrame(pty.slavePath(), "first");
    port.writeFrame(pty.slavePath(), "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }, 10000));
    EXPECT_TRUE(results[0].ok() && results[1].ok());
    EXPECT_EQ(pty.readAtLeast(11), QByteArray("firstsecond"));
}

} // namespace
