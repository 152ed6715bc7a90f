#include "board/SerialBoardPort.h"

#include "board/SerialLine.h"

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
            const PortError error = writeFrameToSerialLine(device, frame);
            QMetaObject::invokeMethod(
                this, [this, error] { emit frameWritten(error); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
