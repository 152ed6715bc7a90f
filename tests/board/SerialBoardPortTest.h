#pragma once

#include "board/SerialBoardPort.h"

#include "support/Pty.h"

#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

// The board's real serial line on a pseudo-terminal (on Windows a COM port
// that Wine maps to one; see support/Pty.h), the frames' results collected.
class SerialBoardPortTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid()) << "no pseudo-terminal";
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
