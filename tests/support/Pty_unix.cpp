// The pty on Linux: the test's own, made with openpty.
#include "support/Pty.h"

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

#include <vector>

namespace {

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Programs the test starts must not inherit the pty: a child holding the
// master open would keep a hung-up line alive.
void closeOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

// Keeps a slave descriptor open until the process ends, so that the pty's
// number is not handed to another pty meanwhile. Deliberately never closed.
void keepNumberTaken(int slave)
{
    static std::vector<int> taken;
    taken.push_back(slave);
}

} // namespace

Pty::Pty()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    closeOnExec(m_master);
    closeOnExec(m_slave);
    setNonBlocking(m_master);
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch >= 0)
        ::inotify_add_watch(m_watch, name, IN_OPEN);
}

bool Pty::isValid() const
{
    return m_master >= 0;
}

Pty::~Pty()
{
    closeMaster();
    if (m_slave >= 0)
        keepNumberTaken(m_slave);
    if (m_watch >= 0)
        ::close(m_watch);
}

QByteArray Pty::read()
{
    QByteArray data;
    if (m_master < 0)
        return data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            data.append(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break; // EAGAIN: nothing more for now; EIO: no slave open
    }
    return data;
}

int Pty::slaveOpens()
{
    if (m_watch < 0)
        return -1;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_watch, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_OPEN)
                ++m_opens;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return m_opens;
}

qsizetype Pty::fill()
{
    // A raw slave, so the bytes are counted as they are.
    termios tio {};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    setNonBlocking(m_slave);

    const QByteArray block(1024, 'x');
    qsizetype total = 0;
    for (;;) {
        const ssize_t n = ::write(m_slave, block.constData(), size_t(block.size()));
        if (n > 0)
            total += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return total;
}

void Pty::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}
