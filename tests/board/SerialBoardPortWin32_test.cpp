// The board's line on Windows (the Win32 calls), tried under Wine on a COM
// port that Wine maps to a pseudo-terminal; the bytes are read on the Linux
// side (see support/Pty.h).
//
// Two things a real port does cannot be shown on Wine's: a second exclusive
// open of a COM port succeeds there, so a port held by another program cannot
// be made; and a write to a stalled pty waits for ever instead of running
// out of its time-out.
#include "SerialBoardPortTest.h"

#include "support/FixtureDir.h"

#include <QDir>

#include <windows.h>

namespace {

// The settings stay on the line after a frame, and the port reads them back
// from it: 600 baud, 8 data bits, one stop bit, no flow control. A pty keeps
// no parity bit and no modem lines, so those read back as the pty has them.
TEST_F(SerialBoardPortTest, LeavesTheLineWithTheBoardSettings)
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
TEST_F(SerialBoardPortTest, WhatIsNoPortFailsWithTheSystemCode)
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
        const PortError error = write(c.device, "x");
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(error.problem, PortProblem::Missing);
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
