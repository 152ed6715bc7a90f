#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

// The troubles with the port that a pharmacist can mend, each with advice of
// its own (see PortAdvice.h).
enum class PortProblem {
    Other,        // anything else: the error text is all there is
    Missing,      // no such device (a cable or USB adapter unplugged, a wrong port)
    Busy,         // another program holds the port
    NoPermission, // the user may not open the device
};

// What went wrong with one frame, as the text the user sees: a fixed text and
// the system's error code, e.g. "Unable to open com port (error code: 2)".
// Empty when the frame went out.
struct PortError
{
    QString message;
    PortProblem problem = PortProblem::Other;

    bool ok() const { return message.isEmpty(); }
};
Q_DECLARE_METATYPE(PortError)

// Writes frames to the board. Each frame is written between its own opening
// and closing of the device, so another program may use the port between
// frames and a failed frame leaves the port closed for the next one.
class BoardPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts writing `frame` to `device` (see BoardPortDevice) and returns at
    // once, without waiting for the port. frameWritten follows exactly once for
    // each call, on the caller's thread and never from within this call; calls
    // made before it are written in order.
    virtual void writeFrame(const QString &device, const QByteArray &frame) = 0;

signals:
    // Every byte of the frame has left the line, or the frame failed.
    void frameWritten(const PortError &error);
};
