#include "board/SerialBoardPort.h"

#include "board/PortAdvice.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
#endif

namespace {

// QSerialPort::handle()'s type; its own name for it is private.
#ifdef Q_OS_WIN
using PortHandle = HANDLE;
#else
using PortHandle = int;
#endif

constexpr int kWriteMsPerByte = 100;
constexpr int kWriteMsConstant = 1000;

const char kOpenFailed[] = "Unable to open com port";
const char kSettingFailed[] = "SetCommState function failed";
const char kWriteFailed[] = "WriteFile function failed";

#ifdef Q_OS_WIN
constexpr int kNoSuchPort = ERROR_FILE_NOT_FOUND;
constexpr int kPortHeld = ERROR_ACCESS_DENIED;
constexpr int kSettingRefused = ERROR_INVALID_PARAMETER;
constexpr int kTimedOut = ERROR_COUNTER_TIMEOUT;
#else
constexpr int kNoSuchPort = ENOENT;
constexpr int kPortHeld = EBUSY;
constexpr int kSettingRefused = EINVAL;
constexpr int kTimedOut = ETIMEDOUT;
#endif

PortError failure(const char *what, int code)
{
    const PortProblem problem = portProblem(what == kOpenFailed, code);
#ifdef Q_OS_WIN
    return {QStringLiteral("%1 (win error code: %2)").arg(QLatin1String(what)).arg(code), problem};
#else
    return {QStringLiteral("%1 (error code: %2)").arg(QLatin1String(what)).arg(code), problem};
#endif
}

int lastSystemError()
{
#ifdef Q_OS_WIN
    return int(::GetLastError());
#else
    return errno;
#endif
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
        const int code = lastSystemError();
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
#ifdef Q_OS_WIN
    return code == ERROR_INVALID_FUNCTION || code == ERROR_NOT_SUPPORTED;
#else
    return code == ENOTTY || code == EINVAL;
#endif
}

bool isPseudoTerminal([[maybe_unused]] PortHandle handle)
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
int checkLineSettings([[maybe_unused]] PortHandle handle)
{
#ifdef Q_OS_WIN
    // SetCommState refuses loudly; QSerialPort's open has failed already.
    return 0;
#else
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
#endif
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
int drain(PortHandle handle)
{
#ifdef Q_OS_WIN
    return ::FlushFileBuffers(handle) ? 0 : int(::GetLastError());
#else
    while (::tcdrain(handle) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
#endif
}

// One frame, start to end; blocks for as long as the line takes.
PortError writeFrameNow(const QString &device, const QByteArray &frame)
{
    if (device.isEmpty())
        return failure(kOpenFailed, kNoSuchPort);

    QSerialPort port;
    SystemErrorWatch watch(port);
    port.setPortName(device);
    port.setBaudRate(600);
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

} // namespace

SerialBoardPort::SerialBoardPort(QObject *parent)
    : BoardPort(parent), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("SerialBoardPort"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SerialBoardPort::~SerialBoardPort()
{
    m_thread.quit();
    m_thread.wait();
}

void SerialBoardPort::writeFrame(const QString &device, const QByteArray &frame)
{
    QMetaObject::invokeMethod(
        m_worker,
        [this, device, frame] {
            const PortError error = writeFrameNow(device, frame);
            QMetaObject::invokeMethod(
                this, [this, error] { emit frameWritten(error); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
