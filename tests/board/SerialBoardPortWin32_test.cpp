// The board's line on Windows (the Win32 calls), tried under Wine on a COM
// port that Wine maps to a pseudo-terminal; the bytes are read on the Linux
// side (see support/Pty.h).
//
// Two things a real port does cannot be shown on Wine's: a second exclusive
// open of a COM port succeeds there, so a port held by another program cannot
// be made; and a write to a stalled pty waits for ever instead of running
// out of its time-out.
#include "board/SerialBoardPort.h"

#include "support/FixtureDir.h"
#include "support/Pty.h"

#include <QDir>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

class SerialBoardPortWin32Test : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid()) << "no board line from the test runner";
        QObject::connect(&port, &BoardPort::frameWritten,
                         [this](const PortError &error) { results.append(error); });
    }

    // Writes one frame and waits for its result.
    PortError write(const QString &device, const QByteArray &frame, int timeoutMs = 10000)
    {
        const qsizetype before = results.size();
        port.writeFrame(device, frame);
        if (!QTest::qWaitFor([&] { return results.size() > before; }, timeoutMs))
            return {QStringLiteral("no answer from the port")};
        return results.last();
    }

    Pty pty;
    SerialBoardPort port;
    QList<PortError> results;
};

// No byte is translated, added or dropped: line ends, XON/XOFF, NUL, 0xFF.
TEST_F(SerialBoardPortWin32Test, EveryByteArrivesUnchanged)
{
    QByteArray frame;
    for (int byte = 0; byte < 256; ++byte)
        frame.append(char(byte));
    EXPECT_EQ(write(pty.slavePath(), frame).message, QString());
    EXPECT_EQ(pty.readAtLeast(frame.size()).toHex().toStdString(), frame.toHex().toStdString());
}

TEST_F(SerialBoardPortWin32Test, FramesWrittenBackToBackArriveInOrder)
{
    port.writeFrame(pty.slavePath(), "first");
    port.writeFrame(pty.slavePath(), "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }, 10000));
    EXPECT_TRUE(results[0].ok() && results[1].ok());
    EXPECT_EQ(pty.readAtLeast(11), QByteArray("firstsecond"));
}

// The settings stay on the line after a frame, and the port reads them back
// from it: 600 baud, 8 data bits, one stop bit, no flow control. A pty keeps
// no parity bit and no modem lines, so those read back as the pty has them.
TEST_F(SerialBoardPortWin32Test, LeavesTheLineWithTheBoardSettings)
{
    ASSERT_EQ(write(pty.slavePath(), "\xFA\xFB\xFC\xFD\xFE\x01\x41\xEE").message, QString());
    EXPECT_EQ(pty.readAtLeast(8), QByteArray("\xFA\xFB\xFC\xFD\xFE\x01\x41\xEE"));

    const std::wstring path = (QStringLiteral("\\\\.\\") + pty.slavePath()).toStdWString();
    const HANDLE line = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(line, INVALID_HANDLE_VALUE) << ::GetLastError();
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    const bool read = ::GetCommState(line, &dcb);
    ::CloseHandle(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(dcb.BaudRate, 600u);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
    EXPECT_FALSE(dcb.fOutxCtsFlow);
    EXPECT_FALSE(dcb.fOutxDsrFlow);
    EXPECT_FALSE(dcb.fOutX);
    EXPECT_FALSE(dcb.fInX);
}

// A missing port fails at its opening with the system's code; a file that is
// no port is refused at its first port call, before anything is written.
TEST_F(SerialBoardPortWin32Test, WhatIsNoPortFailsWithTheSystemCode)
{
    const struct
    {
        QString device;
        QString message;
    } cases[] = {
        {QString(), "Unable to open com port (win error code: 2)"}, // no port named
        {"COM200", "Unable to open com port (win error code: 2)"},  // no such port
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        EXPECT_EQ(write(c.device, "x").message, c.message);
    }

    FixtureDir dir;
    const QString plain = QDir::toNativeSeparators(dir.write("plain-file", "old"));
    const QString message = write(plain, "x").message;
    EXPECT_TRUE(message.startsWith("SetupComm function failed (win error code: "))
        << message.toStdString();
    EXPECT_EQ(dir.read("plain-file"), QByteArray("old"));
    EXPECT_TRUE(pty.read().isEmpty());
}

} // namespace
