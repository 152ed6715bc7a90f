// The board's line through Qt's serial port (Linux and other Unix systems).
#include "board/SerialLine.h"

#include "board/PortAdvice.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

using namespace SerialLine;

namespace {

constexpr int kNoSuchPort = ENOENT;
constexpr int kPortHeld = EBUSY;
constexpr int kSettingRefused = EINVAL;
constexpr int kTimedOut = ETIMEDOUT;

PortError failure(const char *what, int code)
{
    return {QStringLiteral("%1 (error code: %2)").arg(QLatin1String(what)).arg(code),
            portProblem(what == kOpenFailed, code)};
}

// QSerialPort reports a failed system call by errorOccurred, emitted right
// after the call returns, but keeps only the text of the system's error. The
// code is taken in a direct connection, before anything else can overwrite it.
// An error QSerialPort makes up itself (a lock file held by another program, a
// time-out) has no system code.
class SystemErrorWatch
{
public:
    explicit SystemErrorWatch(QSerialPort &port)
        : m_port(port),
          m_connection(QObject::connect(&port, &QSerialPort::errorOccurred,
                                        [this](QSerialPort::SerialPortError error) {
                                            record(error);
                                        }))
    {
    }
    ~SystemErrorWatch() { QObject::disconnect(m_connection); }
    SystemErrorWatch(const SystemErrorWatch &) = delete;
    SystemErrorWatch &operator=(const SystemErrorWatch &) = delete;

    // Forgets the errors of the steps before.
    void reset()
    {
        m_seen = false;
        m_code.reset();
    }

    // The system's code of the first error since reset, or `otherwise` when
    // there was none or it did not come from the system.
    int code(int otherwise) const { return m_code.value_or(otherwise); }

private:
    void record(QSerialPort::SerialPortError error)
    {
        const int code = errno;
        if (error == QSerialPort::NoError || m_seen)
            return;
        m_seen = true;
        if (code != 0 && m_port.errorString() == qt_error_string(code))
            m_code = code;
    }

    QSerialPort &m_port;
    QMetaObject::Connection m_connection;
    bool m_seen = false;
    std::optional<int> m_code;
};

// The device has no modem lines at all (a pseudo-terminal, a virtual port):
// there is nothing to hold off.
bool noModemLines(int code)
{
    return code == ENOTTY || code == EINVAL;
}

bool isPseudoTerminal([[maybe_unused]] int handle)
{
#ifdef Q_OS_LINUX
    // Unix98 pty slaves have the majors 136 to 143, the old BSD ones 3.
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    const unsigned int kind = major(info.st_rdev);
    return (kind >= 136 && kind <= 143) || kind == 3;
#else
    return false;
#endif
}

// 0 when the line carries the settings, else the system's code. A terminal
// driver takes what it can of a setting and answers success, so the settings
// are read back: a value it did not take counts as refused.
int checkLineSettings(int handle)
{
    termios tio {};
    if (::tcgetattr(handle, &tio) != 0)
        return errno;
    const bool raw = (tio.c_oflag & OPOST) == 0 && (tio.c_iflag & (IXON | IXOFF)) == 0;
    bool framing = ::cfgetospeed(&tio) == B600 && (tio.c_cflag & CSIZE) == CS8
                   && (tio.c_cflag & CSTOPB) == 0;
#ifdef CRTSCTS
    framing = framing && (tio.c_cflag & CRTSCTS) == 0;
#endif
    // Space parity; a pseudo-terminal has no parity bit and clears PARENB.
    bool parity = (tio.c_cflag & PARENB) != 0 && (tio.c_cflag & PARODD) == 0;
#ifdef CMSPAR
    parity = parity && (tio.c_cflag & CMSPAR) != 0;
#endif
    if (!parity && isPseudoTerminal(handle))
        parity = true;
    return raw && framing && parity ? 0 : kSettingRefused;
}

// Holds DTR and RTS off. 0, or the system's code of a refusal.
int holdModemLinesOff(QSerialPort &port, SystemErrorWatch &watch)
{
    for (bool (QSerialPort::*clear)(bool) :
         {&QSerialPort::setDataTerminalReady, &QSerialPort::setRequestToSend}) {
        watch.reset();
        if (!(port.*clear)(false)) {
            const int code = watch.code(kSettingRefused);
            if (!noModemLines(code))
                return code;
        }
    }
    return 0;
}

// 0 when every byte handed to the driver has left the line, else the
// system's code.
int drain(int handle)
{
    while (::tcdrain(handle) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

PortError writeFrameToSerialLine(const QString &device, const QByteArray &frame)
{
    if (device.isEmpty())
        return failure(kOpenFailed, kNoSuchPort);

    QSerialPort port;
    SystemErrorWatch watch(port);
    port.setPortName(device);
    port.setBaudRate(kBaudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::SpaceParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);

    if (!port.open(QIODevice::ReadWrite))
        return failure(kOpenFailed, watch.code(kPortHeld));

    int code = checkLineSettings(port.handle());
    if (code == 0)
        code = holdModemLinesOff(port, watch);
    if (code != 0)
        return failure(kSettingFailed, code); // the port closes with `port`

    const qint64 timeoutMs = kWriteMsPerByte * frame.size() + kWriteMsConstant;
    QElapsedTimer elapsed;
    elapsed.start();
    watch.reset();
    port.write(frame);
    while (port.bytesToWrite() > 0) {
        const qint64 leftMs = timeoutMs - elapsed.elapsed();
        if (leftMs <= 0 || !port.waitForBytesWritten(int(leftMs)))
            break;
    }
    if (port.bytesToWrite() > 0)
        return failure(kWriteFailed, watch.code(kTimedOut));

    // The bytes are with the driver now; closing could cut off the tail of the
    // frame on the line.
    code = drain(port.handle());
    if (code != 0)
        return failure(kWriteFailed, code);
    return {};
}
