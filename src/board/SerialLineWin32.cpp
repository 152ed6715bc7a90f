// The board's line through the Win32 communications calls (Windows). Qt's
// serial port is not part of the Qt built for Windows.
#include "board/SerialLine.h"

#include "board/PortAdvice.h"

#include <windows.h>

#include <string>

using namespace SerialLine;

namespace {

constexpr char kTimeoutsFailed[] = "SetCommTimeouts failed";
constexpr char kBuffersFailed[] = "SetupComm function failed";
constexpr DWORD kQueueBytes = 1024; // the driver's queues, each way

PortError failure(const char *what, DWORD code)
{
    return {QStringLiteral("%1 (win error code: %2)").arg(QLatin1String(what)).arg(code),
            portProblem(what == kOpenFailed, int(code))};
}

// "COM1" to "COM8" are also reachable by their bare names, COM10 and up only
// as \\.\COM10: every name that is not a path already gets that prefix.
std::wstring devicePath(const QString &device)
{
    const QString path = device.startsWith(QLatin1String("\\\\"))
                             ? device
                             : QLatin1String("\\\\.\\") + device;
    return path.toStdWString();
}

class Handle
{
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle()
    {
        if (isValid())
            ::CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    bool isValid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The board's line settings: 600 baud 8-S-1, nothing that could hold the
// line back or change a byte.
void setBoardLine(DCB &dcb)
{
    dcb.BaudRate = kBaudRate;
    dcb.ByteSize = 8;
    dcb.Parity = SPACEPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE; // received parity is not checked (nothing is read)
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    dcb.EvtChar = 0;
}

} // namespace

PortError writeFrameToSerialLine(const QString &device, const QByteArray &frame)
{
    if (device.isEmpty())
        return failure(kOpenFailed, ERROR_FILE_NOT_FOUND);

    // Exclusive: another program that holds the port keeps it.
    const Handle port(::CreateFileW(devicePath(device).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!port.isValid())
        return failure(kOpenFailed, ::GetLastError());

    if (!::SetupComm(port.get(), kQueueBytes, kQueueBytes))
        return failure(kBuffersFailed, ::GetLastError());
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(port.get(), &dcb))
        return failure(kSettingFailed, ::GetLastError());
    setBoardLine(dcb);
    if (!::SetCommState(port.get(), &dcb))
        return failure(kSettingFailed, ::GetLastError());
    // Reads would return at once (nothing is read); a write gives up after its
    // time-out.
    COMMTIMEOUTS timeouts {};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutMultiplier = kWriteMsPerByte;
    timeouts.WriteTotalTimeoutConstant = kWriteMsConstant;
    if (!::SetCommTimeouts(port.get(), &timeouts))
        return failure(kTimeoutsFailed, ::GetLastError());

    DWORD written = 0;
    if (!::WriteFile(port.get(), frame.constData(), DWORD(frame.size()), &written, nullptr))
        return failure(kWriteFailed, ::GetLastError());
    // A write that ran out of time returns success with fewer bytes.
    if (written < DWORD(frame.size()))
        return failure(kWriteFailed, ERROR_COUNTER_TIMEOUT);

    // The bytes are with the driver now; closing could cut off the tail of the
    // frame on the line.
    if (!::FlushFileBuffers(port.get()))
        return failure(kWriteFailed, ::GetLastError());
    return {};
}
