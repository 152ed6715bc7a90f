/*
 * Builds duty records and whole duty file images in memory, and can fill the unused bytes of such
 * an image.
 */
#include "FixtureDuty.h"

#include "model/duties/DutyList.h"

QByteArray padded(const QByteArray &first, const QByteArray &second)
{
    // A first part of 20 bytes or more is neither cut nor padded.
    return first + QByteArray(qMax(0, 20 - int(first.size())), ' ') + second;
}

DutyRecord makeDuty(qint32 year, qint32 month, qint32 day, const QByteArray &line1)
{
    DutyRecord r;
    r.Year = year;
    r.Month = month;
    r.Day = day;
    r.setLine(1, line1);
    return r;
}

QByteArray dutyFileOf(std::initializer_list<DutyRecord> records)
{
    QByteArray bytes;
    for (const DutyRecord &r : records)
        bytes += encodeDutyRecord(r);
    return bytes;
}

QByteArray overwriteMeaningless(QByteArray bytes, const std::function<char(qsizetype)> &fill)
{
    for (qsizetype at = 0; at + DutyRecordSize <= bytes.size(); at += DutyRecordSize) {
        for (int k = 0; k < DutyLineCount; ++k) {
            // Each slot is a length byte and 20 text bytes: k = 2 starts at offset 55 of the
            // record, its text at 56 to 75.
            const qsizetype slot = at + 13 + 21 * k;
            // Read as unsigned, since a length byte above 127 could otherwise turn negative and
            // move the fill's start back.
            const int length = qMin(DutyLineCapacity, int(static_cast<unsigned char>(bytes[slot])));
            for (qsizetype i = slot + 1 + length; i < slot + 21; ++i)
                bytes[i] = fill(i);
        }
        for (qsizetype i = at + 349; i < at + DutyRecordSize; ++i)
            bytes[i] = fill(i);
    }
    return bytes;
}

QStringList keysOf(const DutyList &list)
{
    QStringList keys;
    for (const QString &key : list.keys())
        keys << key;
    return keys;
}
