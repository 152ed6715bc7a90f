/*
 * Collects pty output in 2 ms polls; on a timeout the caller gets the shorter data.
 */
#include "support/Pty.h"

#include <QDeadlineTimer>
#include <QtCore/qtestsupport_core.h>

QByteArray Pty::readAtLeast(qsizetype size, int timeoutMs)
{
    QByteArray data = read();
    QDeadlineTimer deadline(timeoutMs);
    while (data.size() < size && !deadline.hasExpired()) {
        QTest::qWait(2);
        data += read();
    }
    return data;
}
