#include "model/DutyRecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLinesOffset = 13;
constexpr int kLineSlotSize = 1 + DutyLineCapacity;

bool validLine(int k)
{
    return k >= 1 && k <= DutyLineCount;
}

// A number right-aligned with blanks in a field of `width` characters; a
// longer number is kept whole.
QString rightAligned(qint32 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

} // namespace

QByteArray DutyRecord::line(int k) const
{
    if (!validLine(k))
        return {};
    return Lines[k - 1].left(DutyLineCapacity);
}

void DutyRecord::setLine(int k, const QByteArray &text)
{
    if (validLine(k))
        Lines[k - 1] = text.left(DutyLineCapacity);
}

DutyRecord decodeDutyRecord(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() >= DutyRecordSize);
    const char *p = bytes.data();
    DutyRecord record;
    record.Day = qFromLittleEndian<qint32>(p);
    record.Month = qFromLittleEndian<qint32>(p + 4);
    record.Year = qFromLittleEndian<qint32>(p + 8);
    record.OwnDuty = static_cast<quint8>(p[12]);
    for (int k = 0; k < DutyLineCount; ++k) {
        const char *slot = p + kLinesOffset + k * kLineSlotSize;
        const int length = std::min<int>(static_cast<unsigned char>(slot[0]), DutyLineCapacity);
        record.Lines[k] = QByteArray(slot + 1, length);
    }
    return record;
}

void encodeDutyRecord(const DutyRecord &record, char *out)
{
    std::memset(out, 0, DutyRecordSize);
    qToLittleEndian<qint32>(record.Day, out);
    qToLittleEndian<qint32>(record.Month, out + 4);
    qToLittleEndian<qint32>(record.Year, out + 8);
    out[12] = static_cast<char>(record.OwnDuty);
    for (int k = 0; k < DutyLineCount; ++k) {
        char *slot = out + kLinesOffset + k * kLineSlotSize;
        const qsizetype length = std::min<qsizetype>(record.Lines[k].size(), DutyLineCapacity);
        slot[0] = static_cast<char>(length);
        std::memcpy(slot + 1, record.Lines[k].constData(), static_cast<size_t>(length));
    }
}

QByteArray encodeDutyRecord(const DutyRecord &record)
{
    QByteArray bytes(DutyRecordSize, Qt::Uninitialized);
    encodeDutyRecord(record, bytes.data());
    return bytes;
}

QString DateKey(qint32 year, qint32 month, qint32 day)
{
    QString key = rightAligned(year, 4) + QLatin1Char('-') + rightAligned(month, 2)
                + QLatin1Char('-') + rightAligned(day, 2);
    // Positions 6 and 9 counted from 1: the first characters of month and day
    // when the year takes its four places.
    for (const qsizetype at : {5, 8}) {
        if (key.at(at) == QLatin1Char(' '))
            key[at] = QLatin1Char('0');
    }
    return key;
}

QString DateKey(const DutyRecord &record)
{
    return DateKey(record.Year, record.Month, record.Day);
}
