// The pty under Wine: the board line the test runner gave this program (see
// tests/windows/wine-run.sh.in), read through the files it keeps.
#include "support/Pty.h"

#include <QFile>

namespace {

int countLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

qint64 sizeOf(const QString &path)
{
    return QFile(path).size();
}

} // namespace

Pty::Pty()
    : m_slavePath(qEnvironmentVariable("ORVANTA_TEST_BOARD_PORT")),
      m_capture(qEnvironmentVariable("ORVANTA_TEST_BOARD_CAPTURE")),
      m_opens(qEnvironmentVariable("ORVANTA_TEST_BOARD_OPENS"))
{
    // What arrived for an earlier Pty of this program is not this one's.
    m_readUpTo = sizeOf(m_capture);
    m_opensBefore = countLines(m_opens);
}

Pty::~Pty() = default;

bool Pty::isValid() const
{
    return !m_slavePath.isEmpty() && QFile::exists(m_capture) && QFile::exists(m_opens);
}

QByteArray Pty::read()
{
    QFile file(m_capture);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_readUpTo))
        return {};
    const QByteArray data = file.readAll();
    m_readUpTo += data.size();
    return data;
}

int Pty::slaveOpens()
{
    return countLines(m_opens) - m_opensBefore;
}
