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

// QSaveFile::commit() syncs the temporary file too but ignores a failing
// sync, so the data could be renamed into place without having reached the
// disk. Sync it here, where a failure can still cancel the write. `diskFull`
// tells whether the system said the disk was full.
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
#endif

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

FileResult writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    // An existing file keeps its permissions (the save file copies them).
    const bool newFile = !QFileInfo::exists(path);
    if (!file.open(QIODevice::WriteOnly))
        return failedWrite("Cannot create file", path, file.error() == QFileDevice::ResourceError);
#ifdef Q_OS_UNIX
    if (newFile)
        shareWithFolderGroup(file.handle(), path);
#else
    Q_UNUSED(newFile);
#endif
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
    syncFolderOf(path);
    return FileResult::success();
}

FileResult createFileSafely(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path))
        return FileResult::failure(messageWithPath("File exists", path));
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failedWrite("Cannot create file", path, file.error() == QFileDevice::ResourceError);
#ifdef Q_OS_UNIX
    // A temporary file is made for its owner alone; the copy is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.handle(), 0666 & ~mask);
    shareWithFolderGroup(file.handle(), path);
#endif
    bool diskFull = false;
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    if (!written)
        diskFull = failedForRoom(file);
    written = written && syncToDisk(file, diskFull);
    file.close();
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
