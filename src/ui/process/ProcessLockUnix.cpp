// The process lock on Linux and other Unix systems: flock() on the file.
#include "ui/process/ProcessLock.h"

#include "model/files/SafeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy that ends removes the file while it still holds the lock; one that
// opened the file just before may then hold a lock on a file that no longer
// has a name, and tries again with the new one.
constexpr int kAttempts = 3;

bool namesSameFile(int fd, const QByteArray &path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A plain file with this one name: not a pipe, a device or a socket, nor a
// file with a second name elsewhere.
bool isPlainFile(int fd)
{
    struct stat opened {};
    return ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1;
}

// Removes the entry at `path` that is not a plain file (a link, a pipe, a
// second name of a file): only the name goes, never what a link points to.
// False when there is a folder or the name could not be removed.
bool removeOddEntry(const QByteArray &path)
{
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0)
        return errno == ENOENT; // gone meanwhile
    if (S_ISDIR(entry.st_mode))
        return false;
    // Another copy may have put a plain file there just now: that one stays.
    if (S_ISREG(entry.st_mode) && entry.st_nlink == 1)
        return true;
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

void writeProcessId(int fd)
{
    const QByteArray line = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, line.constData(), size_t(line.size()), 0);
}

} // namespace

ProcessLock::State ProcessLock::tryLock()
{
    if (m_held)
        return State::Held;
    m_oddEntry = OddEntry::None;
    const QByteArray name = QFile::encodeName(m_path);
    // Never through a link, and never waiting for a pipe's other end.
    constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool writable = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | kOpenFlags, 0644);
        // A lock file of another user that this one may only read still
        // takes a lock: flock() asks for no write access.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            writable = false;
            fd = ::open(name.constData(), O_RDONLY | kOpenFlags);
        }
        // A link (never followed), or a folder.
        const bool oddName = fd < 0 && (errno == ELOOP || errno == EISDIR);
        if (fd < 0 && !oddName)
            return State::Failed;
        if (oddName || !isPlainFile(fd)) {
            if (fd >= 0)
                ::close(fd);
            if (!removeOddEntry(name)) {
                m_oddEntry = OddEntry::Refused;
                return State::Failed;
            }
            m_oddEntry = OddEntry::Replaced;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            return code == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
        }
        if (!namesSameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_held = true;
        if (writable) {
            writeProcessId(fd);
            // Whoever of the pharmacy's staff starts the program next must
            // be able to open the file too.
            shareWithFolderGroup(m_path);
        }
        return State::Held;
    }
    return State::Failed;
}

void ProcessLock::release()
{
    if (!m_held)
        return;
    // Removed while still held, so that no one can take a lock on the file
    // between the two steps and keep it after it is gone.
    const QByteArray name = QFile::encodeName(m_path);
    if (namesSameFile(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
    m_held = false;
}
