#include "model/files/SafeFile.h"

#include "model/files/FileAdvice.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Whether the write that just failed on `file` failed for want of room. A short
// write leaves no error on the device, only the system's errno.
bool failedForRoom(const QFileDevice &file)
{
#ifdef Q_OS_UNIX
    if (errno == ENOSPC || errno == EDQUOT)
        return true;
#endif
    return file.error() == QFileDevice::ResourceError;
}

// The data must reach the disk before the new file takes the old one's
// place (QSaveFile::commit() on Windows would ignore a failing sync). Synced
// here, where a failure can still cancel the write. `diskFull` tells whether
// the system said the disk was full.
bool syncToDisk(QFileDevice &file, bool &diskFull)
{
    errno = 0;
    if (!file.flush()) {
        diskFull = failedForRoom(file);
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        diskFull = errno == ENOSPC || errno == EDQUOT;
        return false;
    }
#endif
    return true; // on Windows commit() flushes the file buffers
}

FileResult failedWrite(const char *message, const QString &path, bool diskFull = false)
{
    return FileResult::failure(messageWithPath(message, path),
                               fileAdvice(path, FileAccess::Write, diskFull));
}

// After the rename the folder's entry must reach the disk as well, or a crash
// could bring back the old file. Best effort: not every file system can sync a
// folder, and the new content is complete either way.
void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

#ifdef Q_OS_UNIX
// Adds the group's read and write bits to an open file when its folder lets
// the group write (see shareWithFolderGroup).
void shareWithFolderGroup(int fd, const QString &path)
{
    struct stat folder {};
    struct stat file {};
    const QByteArray folderPath = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderPath.constData(), &folder) != 0 || !(folder.st_mode & S_IWGRP))
        return;
    if (::fstat(fd, &file) == 0)
        ::fchmod(fd, (file.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

// A temporary file is made for its owner alone; the new file is an ordinary
// one, as any file the program creates.
void makeOrdinaryFile(int fd, const QString &path)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    shareWithFolderGroup(fd, path);
}
#endif

// Writes the new content into the open temporary `file`, syncs it and closes
// it; false when any of it failed, `diskFull` telling whether for want of
// room.
bool fillTemporaryFile(QTemporaryFile &file, const std::function<bool(QIODevice &)> &write,
                       bool &diskFull)
{
    diskFull = false;
    errno = 0;
    bool written = write(file);
    if (!written)
        diskFull = failedForRoom(file);
    written = written && syncToDisk(file, diskFull);
    file.close();
    return written;
}

} // namespace

void shareWithFolderGroup(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    shareWithFolderGroup(fd, path);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

FileResult writeFileSafely(const QString &path, const QByteArray &bytes)
{
    return writeFileSafely(path, [&bytes](QIODevice &file) {
        return file.write(bytes) == bytes.size();
    });
}

#ifdef Q_OS_UNIX
namespace {

// Replaces `path` by a new file: a temporary file made beside it with a name
// of its own (QTemporaryFile: O_CREAT | O_EXCL, so never through a link),
// given the old file's permissions, written, synced, and renamed over
// whatever entry holds the name then (rename() never follows a link).
FileResult replaceByRename(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::lstat(name.constData(), &old) == 0;
    // A folder, a pipe, a device: nothing to replace. A file this user may
    // not write is not replaced either, though the folder would allow it.
    if (exists && (!S_ISREG(old.st_mode) || ::access(name.constData(), W_OK) != 0))
        return failedWrite("Cannot create file", path);
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failedWrite("Cannot create file", path, file.error() == QFileDevice::ResourceError);
    if (exists)
        ::fchmod(file.handle(), old.st_mode & 07777);
    else
        makeOrdinaryFile(file.handle(), path);
    bool diskFull = false;
    if (!fillTemporaryFile(file, write, diskFull))
        return failedWrite("Cannot write file", path, diskFull);
    if (::rename(QFile::encodeName(file.fileName()).constData(), name.constData()) != 0)
        return failedWrite("Cannot write file", path);
    file.setAutoRemove(false);
    syncFolderOf(path);
    return FileResult::success();
}

} // namespace
#endif

FileResult writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    if (isSymbolicLink(path))
        return failedWrite("Cannot write file", path);
#ifdef Q_OS_UNIX
    return replaceByRename(path, write);
#else
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return failedWrite("Cannot create file", path, file.error() == QFileDevice::ResourceError);
    bool diskFull = false;
    errno = 0;
    const bool written = write(file);
    if (!written)
        diskFull = failedForRoom(file);
    if (!written || !syncToDisk(file, diskFull)) {
        file.cancelWriting();
        // commit() after cancelWriting() removes the temporary file.
        (void)file.commit();
        return failedWrite("Cannot write file", path, diskFull);
    }
    if (!file.commit())
        return failedWrite("Cannot write file", path);
    return FileResult::success();
#endif
}

bool isSymbolicLink(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
#else
    const QFileInfo entry(path);
    return entry.isSymbolicLink() || entry.isJunction();
#endif
}

bool isPlainFileOrNothing(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat entry {};
    // Nothing there (or no folder to hold it): opening will fail on its own.
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return true;
    return S_ISREG(entry.st_mode) && entry.st_nlink == 1;
#else
    const QFileInfo entry(path);
    if (isSymbolicLink(path))
        return false;
    return !entry.exists() || entry.isFile();
#endif
}

FileResult createFileSafely(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path))
        return FileResult::failure(messageWithPath("File exists", path));
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failedWrite("Cannot create file", path, file.error() == QFileDevice::ResourceError);
#ifdef Q_OS_UNIX
    makeOrdinaryFile(file.handle(), path);
#endif
    bool diskFull = false;
    const bool written = fillTemporaryFile(
        file, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, diskFull);
    if (!written)
        return failedWrite("Cannot write file", path, diskFull);
    // Renaming never replaces a file that took the name meanwhile. The
    // temporary file's own rename: it really closes the file first, which
    // Windows needs (a closed QTemporaryFile keeps its handle open).
    if (!file.rename(path)) {
        if (QFileInfo::exists(path))
            return FileResult::failure(messageWithPath("File exists", path));
        return failedWrite("Cannot write file", path);
    }
    file.setAutoRemove(false);
    syncFolderOf(path);
    return FileResult::success();
}
