/*
 * Converts between the list file's bytes and a vector of names, without sorting or decoding them.
 * Loading assigns the caller's vector only after the complete file was read without error; saving
 * builds the complete text first and hands it to writeFileSafely in one piece.
 */
#include "model/pharmacies/PharmacyListFile.h"

#include "model/files/FileAdvice.h"

#include "model/files/SafeFile.h"
#include "model/files/TextLines.h"

#include <QFile>
#include <QFileInfo>

std::vector<QByteArray> splitPharmacyLines(QByteArrayView text)
{
    // Cut before splitting, so "A", a NUL and "B" give the single line "A".
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text = text.first(nul);

    std::vector<QByteArray> lines;
    for (const TextLine &line : splitTextLines(text))
        lines.emplace_back(text.sliced(line.begin, line.end - line.begin).toByteArray());
    return lines;
}

FileResult loadPharmacyList(const QString &path, std::vector<QByteArray> &names)
{
    if (!QFileInfo::exists(path))
        return FileResult::notFound(messageWithPath("Cannot open file", path));
    const FileResult unreadable =
        FileResult::failure(messageWithPath("Cannot open file", path), fileAdvice(path, FileAccess::Read));
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return unreadable;
    const QByteArray text = file.readAll();
    // readAll returns whatever it got even when reading broke off, so the error state is what
    // tells a partial list from a full one.
    if (file.error() != QFileDevice::NoError)
        return unreadable;
    names = splitPharmacyLines(text);
    return FileResult::success();
}

FileResult savePharmacyList(const QString &path, const std::vector<QByteArray> &names)
{
    QByteArray text;
    for (const QByteArray &name : names) {
        text += name;
        text += "\r\n";
    }
    const FileResult written = writeFileSafely(path, text);
    if (!written.ok())
        return FileResult::failure(messageWithPath("Cannot create file", path), written.advice);
    return FileResult::success();
}
