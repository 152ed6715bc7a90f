#pragma once

#include "board/BoardPort.h"

#include <QThread>

// The board on a real serial line, one frame at a time: Qt's serial port on
// Linux, the Win32 communications calls on Windows (see SerialLine.h).
//
// Per frame, on a thread of its own so that the window never waits for the
// line: open the device for exclusive use at 600 baud, 8 data bits, space
// parity, 1 stop bit, no flow control, DTR and RTS off, no translation of any
// byte; write the frame within its write time-out (100 ms a byte plus 1000 ms);
// wait until every byte has left the line; close. A frame takes about 18.3 ms
// a byte on the line (27 bytes: half a second).
//
// Failures, each followed by the system's error code (" (error code: N)", on
// Windows " (win error code: N)"), the port closed afterwards:
//   "Unable to open com port"      no such device, held by another program
//                                   (N is EBUSY for a lock held on Linux)
//   "SetCommState function failed" the device refuses a line setting (N is
//                                   EINVAL when it takes the call but not the
//                                   value) or the DTR/RTS lines
//   "SetupComm function failed",   (Windows) the device refuses the driver's
//   "SetCommTimeouts failed"        queue sizes or the write time-out
//   "WriteFile function failed"    the write or the wait for the line failed,
//                                   or the time-out ran out before every byte
//                                   was out (N is ETIMEDOUT, on Windows
//                                   ERROR_COUNTER_TIMEOUT)
// A pseudo-terminal has neither a parity bit nor modem lines: on one, these
// two are not required.
class SerialBoardPort final : public BoardPort
{
    Q_OBJECT

public:
    explicit SerialBoardPort(QObject *parent = nullptr);
    // Waits for a frame that is being written (at most its write time-out).
    ~SerialBoardPort() override;

    void writeFrame(const QString &device, const QByteArray &frame) override;

private:
    QThread m_thread;
    QObject *m_worker; // lives on m_thread, deleted when it finishes
};
