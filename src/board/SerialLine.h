#pragma once

#include "board/BoardPort.h"

#include <QByteArray>
#include <QString>

// One frame on the board's serial line, start to end, on the calling thread:
// opens `device` for exclusive use with the board's line settings, writes the
// frame within its write time-out, waits until every byte has left the line
// and closes it. Blocks for as long as the line takes. The one function that
// differs between systems: SerialLineQt.cpp (Qt's serial port) on Linux,
// SerialLineWin32.cpp (the Win32 communications calls) on Windows.
//
// Line settings: 600 baud, 8 data bits, space parity, 1 stop bit, no flow
// control of any kind, DTR and RTS held off, no byte translated or dropped.
// Write time-out: kWriteMsPerByte a byte plus kWriteMsConstant.
//
// A failure is a fixed text and the system's error code: " (error code: N)",
// on Windows " (win error code: N)"; the port is closed afterwards.
PortError writeFrameToSerialLine(const QString &device, const QByteArray &frame);

namespace SerialLine {
inline constexpr int kBaudRate = 600;
inline constexpr int kWriteMsPerByte = 100;
inline constexpr int kWriteMsConstant = 1000;

inline constexpr char kOpenFailed[] = "Unable to open com port";
inline constexpr char kSettingFailed[] = "SetCommState function failed";
inline constexpr char kWriteFailed[] = "WriteFile function failed";
} // namespace SerialLine
