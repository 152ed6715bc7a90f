/*
 * Moves duty records between a list file and memory. Loading checks the path, reads the file in
 * one go and hands the bytes to the parser; saving encodes the whole list into one buffer before
 * the file is touched. The byte layout is left to the record codec, so this code deals with sizes
 * and failures.
 */
#include "model/DutyListFile.h"

#include "model/SafeFile.h"

#include <QFile>
#include <QFileInfo>

FileResult parseDutyList(QByteArrayView bytes, std::vector<DutyRecord> &records)
{
    const qsizetype whole = bytes.size() / DutyRecordSize;
    records.reserve(records.size() + static_cast<size_t>(whole));
    for (qsizetype i = 0; i < whole; ++i)
        records.push_back(decodeDutyRecord(bytes.sliced(i * DutyRecordSize, DutyRecordSize)));

    // Checked after the loop, so the whole records are already in the vector when this fails.
    if (bytes.size() % DutyRecordSize != 0)
        return FileResult::failure(QStringLiteral("Read beyond end of file"));
    return FileResult::success();
}

FileResult loadDutyList(const QString &path, std::vector<DutyRecord> &records)
{
    if (!QFileInfo::exists(path))
        return FileResult::notFound(QStringLiteral("File not found"));
    QFile file(path);
    // Write access is asked for although loading just reads, so a read-only file is refused here.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return FileResult::failure(QStringLiteral("File access denied"));

    // One read and decoding from memory: a list of many years is read at the
    // speed of the disk.
    const QByteArray bytes = file.readAll();
    // readAll() cannot report a failure itself; it shows in the file's error state.
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(QStringLiteral("File access denied"));

    return parseDutyList(bytes, records);
}

FileResult saveDutyList(const QString &path, const DutyList &list)
{
    // May start uninitialized because encodeDutyRecord clears each record's bytes first.
    QByteArray bytes(qsizetype(list.count()) * DutyRecordSize, Qt::Uninitialized);
    char *out = bytes.data();
    for (const DutyRecord &record : list.records()) {
        encodeDutyRecord(record, out);
        out += DutyRecordSize;
    }
    return writeFileSafely(path, bytes);
}
