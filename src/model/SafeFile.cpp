#include "model/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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

} // namespace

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
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(messageWithPath("Cannot create file", path));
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
