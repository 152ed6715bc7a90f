#include "ui/process/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kConnectTimeoutMs = 1000;

// The name the first copy listens under: one per lock file, so that copies
// with other settings folders (tests, another installation) never meet.
QString serverNameFor(const QString &lockPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(lockPath).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("orvanta-") + QString::fromLatin1(hash.toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_lock(QDir(QDir(folder).absolutePath()).filePath(QStringLiteral("orvanta.lock")))
    , m_serverName(serverNameFor(m_lock.path()))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::acquire()
{
    switch (m_lock.tryLock()) {
    case ProcessLock::State::Held:
        listen();
        return Outcome::First;
    case ProcessLock::State::HeldElsewhere:
        return Outcome::AlreadyRunning;
    case ProcessLock::State::Failed:
        break;
    }
    return Outcome::NoLock;
}

QString SingleInstance::lockNote() const
{
    const QString where = QDir::toNativeSeparators(m_lock.path());
    switch (m_lock.oddEntry()) {
    case ProcessLock::OddEntry::None:
        break;
    case ProcessLock::OddEntry::Replaced:
        return QStringLiteral("W miejscu pliku blokady %1 było dowiązanie albo inny nietypowy wpis. "
                              "Program go nie otworzył, tylko usunął i założył w jego miejscu "
                              "zwykły plik. Jeśli nikt nie zrobił tego celowo, powiedz o tym "
                              "administratorowi komputera.")
            .arg(where);
    case ProcessLock::OddEntry::Refused:
        return QStringLiteral("W miejscu pliku blokady %1 jest folder albo inny wpis, którego "
                              "program nie może usunąć. Program działa bez blokady, więc można go "
                              "przez pomyłkę uruchomić drugi raz. Usuń ten wpis.")
            .arg(where);
    }
    return {};
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // The lock is ours, so a server of this name is a leftover of a copy
    // that ended without cleaning up.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        return; // the copy runs all the same; a later one just cannot raise it
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // The connection itself is the request; nothing is read from it.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit showRequested();
        }
    });
}

bool SingleInstance::askRunningCopyToShow()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}
