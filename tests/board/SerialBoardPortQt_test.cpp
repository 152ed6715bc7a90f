// The board's line on Linux (Qt's serial port), on a pty in the test's own
// hands: its settings read through the pty, a board that stops taking data,
// another program holding the port.
#include "SerialBoardPortTest.h"

#include "support/EventLoopGap.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <cerrno>
#include <termios.h>

namespace {

class SerialBoardPortQtTest : public SerialBoardPortTest
{
protected:
    static QString openError(int code)
    {
        return QStringLiteral("Unable to open com port (error code: %1)").arg(code);
    }
};

// The line is caught while a frame waits for a board that takes no data: the
// settings are in place, and the modem-line ioctls that a pty refuses have not
// failed the frame.
TEST_F(SerialBoardPortQtTest, OpensTheLineWithTheBoardSettings)
{
    const qsizetype filled = pty.fill();
    ASSERT_GT(filled, 0);
    termios tio {};
    port.writeFrame(pty.slavePath(), "\xFA\xFB\xFC\xFD\xFE\x01\x41\xEE");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ::tcgetattr(pty.slaveFd(), &tio) == 0 && ::cfgetospeed(&tio) == B600; },
        2000));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);
    EXPECT_NE(tio.c_cflag & CMSPAR, 0u); // space parity; a pty keeps no PARENB
    EXPECT_EQ(tio.c_cflag & PARODD, 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);

    const QByteArray arrived = pty.readAtLeast(filled + 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty(); }, 5000));
    EXPECT_EQ(results.first().message, QString());
    EXPECT_EQ(arrived.right(8), QByteArray("\xFA\xFB\xFC\xFD\xFE\x01\x41\xEE"));
}

// A board that stops taking data: the write gives up after its time-out
// (1100 ms for one byte) and says so, the event loop runs meanwhile, and the
// port is free for the next frame.
TEST_F(SerialBoardPortQtTest, WriteTimeOutIsReportedWithoutHoldingTheEventLoop)
{
    ASSERT_GT(pty.fill(), 0);
    EventLoopGap gap;
    QElapsedTimer elapsed;
    elapsed.start();
    const PortError error = write(pty.slavePath(), "\xEE");
    const qint64 tookMs = elapsed.elapsed();
    gap.stop();

    EXPECT_EQ(error.message,
              QStringLiteral("WriteFile function failed (error code: %1)").arg(ETIMEDOUT));
    EXPECT_GE(tookMs, 1000);
    // The write waited over a second: a loop that ran meanwhile ticked many
    // times, a held one a few times at most.
    EXPECT_GT(gap.ticks(), 20);

    pty.read();
    EXPECT_EQ(write(pty.slavePath(), "ok").message, QString());
    EXPECT_EQ(pty.readAtLeast(2), QByteArray("ok"));
}

TEST_F(SerialBoardPortQtTest, OpenFailuresCarryTheSystemCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath("plain-file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const struct
    {
        QString device;
        int code;
        PortProblem problem;
    } cases[] = {
        {QString(), ENOENT, PortProblem::Missing},                     // no port named
        {dir.filePath("no-such-device"), ENOENT, PortProblem::Missing}, // a missing device
        {plain.fileName(), ENOTTY, PortProblem::Other},                // not a terminal
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        const PortError error = write(c.device, "x");
        EXPECT_EQ(error.message, openError(c.code));
        EXPECT_EQ(error.problem, c.problem);
    }
    EXPECT_TRUE(pty.read().isEmpty());
}

TEST_F(SerialBoardPortQtTest, PortHeldByAnotherProgramFailsUntilReleased)
{
    QSerialPort holder(pty.slavePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    const PortError held = write(pty.slavePath(), "x");
    EXPECT_EQ(held.message, openError(EBUSY));
    EXPECT_EQ(held.problem, PortProblem::Busy);
    holder.close();
    EXPECT_EQ(write(pty.slavePath(), "y").message, QString());
    EXPECT_EQ(pty.readAtLeast(1), QByteArray("y"));
}

} // namespace
