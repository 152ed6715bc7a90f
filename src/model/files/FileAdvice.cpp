/*
 * Explains in Polish why a file could not be read or written, and what the user can do about it.
 * fileAdvice does not receive the system's error: it examines the path afresh and returns at the
 * first cause that fits, so the order of its checks decides the message. Each message starts with
 * the same description of the file and its folder.
 */
#include "model/files/FileAdvice.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The file by what it holds, as the window names it.
QString whatTheFileHolds(const QString &fileName)
{
    // Lower-cased so that the names match in whatever case the path spells them.
    const QString name = fileName.toLower();
    if (name == u"lista.dyz")
        return QStringLiteral("Lista dyżurów");
    if (name == u"lista.apt")
        return QStringLiteral("Lista aptek");
    if (name == u"apteka.ini")
        return QStringLiteral("Plik ustawień");
    return QStringLiteral("Plik");
}

// Also false for a path that does not exist, so callers test exists() first where a missing file
// is a different matter.
bool mayAccess(const QString &path, bool write)
{
#ifdef Q_OS_UNIX
    // The effective user's rights, as the system will judge the next try.
    return ::access(QFile::encodeName(path).constData(), write ? W_OK : R_OK) == 0;
#else
    const QFileInfo info(path);
    return write ? info.isWritable() : info.isReadable();
#endif
}

} // namespace

QString fileAdvice(const QString &path, FileAccess access, bool diskFull)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // The three texts are filled in by one arg call, so a "%1" inside a file name is not taken for
    // a placeholder.
    const QString which = QStringLiteral("%1 (%2) w folderze %3: ")
                              .arg(whatTheFileHolds(file.fileName()), file.fileName(), folder);
    const bool writes = access != FileAccess::Read;
    const QString askForRights =
        QStringLiteral(" Poproś administratora komputera o prawo %1 w tym folderze.")
            .arg(writes ? QStringLiteral("zapisu") : QStringLiteral("odczytu"));

    // Comes before the folder check because isDir follows links: a link to a folder would
    // otherwise be reported as a folder. Reading through a link is allowed.
    if (access != FileAccess::Read && file.isSymbolicLink())
        return which
               + QStringLiteral("w miejscu pliku jest dowiązanie symboliczne (wskazuje na %1). "
                                "Program nie zapisuje przez dowiązania, bo mógłby zmienić inny "
                                "plik. Zastąp dowiązanie zwykłym plikiem.")
                     .arg(QDir::toNativeSeparators(file.symLinkTarget()));
    if (file.isDir())
        return which + QStringLiteral("w miejscu pliku jest folder. Przenieś go albo zmień jego nazwę.");
    if (diskFull)
        return which + QStringLiteral("brak miejsca na dysku. Zwolnij miejsce i spróbuj ponownie.");
    // Must precede the rights checks: mayAccess fails for a missing folder too, and Write would
    // then blame missing rights.
    if (!QFileInfo(file.absolutePath()).isDir())
        return which + QStringLiteral("folder nie istnieje.");
    // Applies to Write as well: an existing file that cannot be read is reported before its write
    // rights are looked at.
    if (file.exists() && !mayAccess(path, false))
        return which + QStringLiteral("brak uprawnień do odczytu pliku.") + askForRights;
    if (access == FileAccess::ReadWrite && file.exists() && !mayAccess(path, true))
        return which + QStringLiteral("plik jest tylko do odczytu, a program musi móc go zapisać.")
               + askForRights;
    // Only Write asks for rights in the folder; the file itself may still be missing, and then its
    // own rights are not tested.
    if (access == FileAccess::Write) {
        if (!mayAccess(file.absolutePath(), true))
            return which + QStringLiteral("brak uprawnień do zapisu w folderze.") + askForRights;
        if (file.exists() && !mayAccess(path, true))
            return which + QStringLiteral("plik jest tylko do odczytu.") + askForRights;
    }
    // No check found a cause, for example when a file to be read is missing from an existing
    // folder.
    return which
           + (writes ? QStringLiteral("nie udało się go zapisać.") : QStringLiteral("nie udało się go odczytać."));
}
