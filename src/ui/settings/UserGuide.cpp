/*
 * Tries two paths in order and gives the first that is a file, with its ".." resolved.
 */
#include "ui/settings/UserGuide.h"

#include <QDir>
#include <QFileInfo>

QString userGuideFile(const QString &programFolder)
{
    // QDir takes an empty path for the working directory, which must not be searched.
    if (programFolder.isEmpty())
        return {};
    const QDir folder(programFolder);
    for (const QString &candidate : {folder.filePath(QLatin1String(kUserGuideFileName)),
                                     folder.filePath(QStringLiteral("../share/orvanta/")
                                                     + QLatin1String(kUserGuideFileName))}) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return {};
}
