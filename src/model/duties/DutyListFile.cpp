#include "model/duties/DutyListFile.h"

#include "model/files/FileAdvice.h"

#include "model/files/SafeFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Records read or written at a time: blocks of 720 KB.
constexpr size_t kBlockRecords = 2048;

} // namespace

FileResult parseDutyList(QByteArrayView bytes, std::vector<DutyRecord> &records)
{
    const qsizetype whole = bytes.size() / DutyRecordSize;
    records.reserve(records.size() + static_cast<size_t>(whole));
    for (qsizetype i = 0; i < whole; ++i)
        records.push_back(decodeDutyRecord(bytes.sliced(i * DutyRecordSize, DutyRecordSize)));

    if (bytes.size() % DutyRecordSize != 0)
        return FileResult::cutShort(QStringLiteral("Read beyond end of file"));
    return FileResult::success();
}

CutShortDuty readCutShortDuty(QByteArrayView piece)
{
    CutShortDuty duty;
    if (piece.size() >= DutyRecordSize)
        return duty;
    // The piece padded with zero bytes to a record: what is missing reads as
    // zero, OwnDuty and line lengths included.
    QByteArray padded = piece.toByteArray();
    padded.append(DutyRecordSize - piece.size(), '\0');
    const DutyRecord record = decodeDutyRecord(padded);
    constexpr qsizetype kDateBytes = 12;
    duty.hasDate = piece.size() >= kDateBytes && record.Year >= 1 && record.Year <= 9999
                   && QDate(record.Year, record.Month, record.Day).isValid();
    if (!duty.hasDate)
        return duty;
    duty.record.Day = record.Day;
    duty.record.Month = record.Month;
    duty.record.Year = record.Year;
    duty.record.OwnDuty = record.OwnDuty;
    for (int k = 1; k <= DutyLineCount; ++k) {
        const qsizetype lengthAt = 13 + qsizetype(DutyLineCapacity + 1) * (k - 1);
        if (lengthAt >= piece.size())
            break;
        const QByteArray text = record.line(k); // its length capped at the capacity
        if (lengthAt + 1 + text.size() > piece.size())
            break;
        duty.record.setLine(k, text);
        duty.wholeLines = k;
    }
    return duty;
}

FileResult loadDutyList(const QString &path, std::vector<DutyRecord> &records, QByteArray *cutShortPiece)
{
    if (!QFileInfo::exists(path))
        return FileResult::notFound(QStringLiteral("File not found"));
    QFile file(path);
    const FileResult denied = FileResult::failure(QStringLiteral("File access denied"),
                                                  fileAdvice(path, FileAccess::ReadWrite));
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return denied;

    // Read and decoded a block of records at a time: the records are the only
    // copy of a long list in memory, and no buffer of the whole file is made.
    constexpr qint64 kBlock = qint64(DutyRecordSize) * kBlockRecords;
    const qint64 size = file.size();
    records.reserve(records.size() + static_cast<size_t>(size / DutyRecordSize));
    QByteArray block;
    for (qint64 done = 0; done < size;) {
        block.resize(qsizetype(std::min(kBlock, size - done)));
        if (file.read(block.data(), block.size()) != block.size())
            return denied;
        done += block.size();
        // Only the last block can end in a piece shorter than a record.
        const FileResult parsed = parseDutyList(block, records);
        if (!parsed.ok()) {
            if (cutShortPiece)
                *cutShortPiece = block.last(block.size() % DutyRecordSize);
            return parsed;
        }
    }
    return FileResult::success();
}

FileResult saveDutyList(const QString &path, const DutyList &list)
{
    // Encoded and written a block of records at a time, like loading.
    const std::vector<DutyRecord> &records = list.records();
    return writeFileSafely(path, [&records](QIODevice &file) {
        QByteArray block;
        for (size_t first = 0; first < records.size(); first += kBlockRecords) {
            const size_t count = std::min(kBlockRecords, records.size() - first);
            block.resize(qsizetype(count) * DutyRecordSize);
            for (size_t i = 0; i < count; ++i)
                encodeDutyRecord(records[first + i], block.data() + qsizetype(i) * DutyRecordSize);
            if (file.write(block) != block.size())
                return false;
        }
        return true;
    });
}
