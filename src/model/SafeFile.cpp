#include "model/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// QSaveFile::commit() syncs the temporary file too but ignores a failing
// sync, so the data could be renamed into place without having reached the
// disk. Sync it here, where a failure can still cancel the write.
bool syncToDisk(QSaveFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true; // commit() flushes the file buffers on Windows
#endif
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
        return FileResult::failure(messageWithPath("Cannot create file", path));
#ifdef Q_OS_UNIX
    if (newFile)
        shareWithFolderGroup(file.handle(), path);
#else
    Q_UNUSED(newFile);
#endif
    if (!write(file) || !syncToDisk(file)) {
        file.cancelWriting();
        // commit() after cancelWriting() removes the temporary file.
        (void)file.commit();
        return FileResult::failure(messageWithPath("Cannot write file", path));
    }
    if (!file.commit())
        return FileResult::failure(messageWithPath("Cannot write file", path));
    syncFolderOf(path);
    return FileResult::success();
}

FileResult createFileSafely(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path))
        return FileResult::failure(messageWithPath("File exists", path));
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return FileResult::failure(messageWithPath("Cannot create file", path));
#ifdef Q_OS_UNIX
    // A temporary file is made for its owner alone; the copy is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.handle(), 0666 & ~mask);
    shareWithFolderGroup(file.handle(), path);
#endif
    bool written = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(file.handle()) == 0;
#endif
    file.close();
    if (!written)
        return FileResult::failure(messageWithPath("Cannot write file", path));
    // Renaming never replaces a file that took the name meanwhile.
    if (!QFile::rename(file.fileName(), path)) {
        return FileResult::failure(
            messageWithPath(QFileInfo::exists(path) ? "File exists" : "Cannot write file", path));
    }
    file.setAutoRemove(false);
    syncFolderOf(path);
    return FileResult::success();
}
