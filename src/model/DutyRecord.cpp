/*
 * Converts a duty record to and from its fixed-size byte form and builds its date key. Decoding
 * and encoding use the same offsets, so a layout change must be made in both. Numbers are
 * little-endian whatever the machine, and each line is a length byte followed by a text area of
 * fixed width.
 */
#include "model/DutyRecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The lines follow three 4-byte numbers and the OwnDuty byte: 4 + 4 + 4 + 1 = 13.
constexpr int kLinesOffset = 13;
constexpr int kLineSlotSize = 1 + DutyLineCapacity;

bool validLine(int k)
{
    return k >= 1 && k <= DutyLineCount;
}

} // namespace

void DutyLine::assign(QByteArrayView text)
{
    m_size = static_cast<quint8>(std::min<qsizetype>(text.size(), DutyLineCapacity));
    if (m_size > 0) // an empty view may have no data at all
        std::memcpy(m_bytes.data(), text.data(), m_size);
    // Clears what a longer earlier text would leave behind the new one.
    std::memset(m_bytes.data() + m_size, 0, m_bytes.size() - m_size);
}

QByteArray DutyRecord::line(int k) const
{
    if (!validLine(k))
        return {};
    return Lines[k - 1].toByteArray();
}

// A number outside 1 to DutyLineCount changes nothing, just as line() returns an empty text for
// it.
void DutyRecord::setLine(int k, const QByteArray &text)
{
    if (validLine(k))
        Lines[k - 1] = QByteArrayView(text);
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
        // Read as unsigned, since a signed char would turn 200 into -56, then capped so that a
        // damaged length byte cannot reach into the next slot.
        const int length = std::min<int>(static_cast<unsigned char>(slot[0]), DutyLineCapacity);
        record.Lines[k] = QByteArrayView(slot + 1, length);
    }
    return record;
}

void encodeDutyRecord(const DutyRecord &record, char *out)
{
    // Zeroes the unused end of each line slot, and lets callers pass an uninitialized buffer.
    std::memset(out, 0, DutyRecordSize);
    qToLittleEndian<qint32>(record.Day, out);
    qToLittleEndian<qint32>(record.Month, out + 4);
    qToLittleEndian<qint32>(record.Year, out + 8);
    out[12] = static_cast<char>(record.OwnDuty);
    for (int k = 0; k < DutyLineCount; ++k) {
        char *slot = out + kLinesOffset + k * kLineSlotSize;
        const DutyLine &line = record.Lines[k];
        slot[0] = static_cast<char>(line.size());
        std::memcpy(slot + 1, line.data(), static_cast<size_t>(line.size()));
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
    // Every record of a list gets its key when the list is loaded: one
    // formatting step and one string per key.
    char text[40];
    // 2027, 3, 5 gives "2027- 3- 5", which the loop below turns into "2027-03-05"; year 987 keeps
    // its leading blank. The widths give at least 10 characters, so index 8 exists.
    const int length = std::snprintf(text, sizeof text, "%4d-%2d-%2d", int(year), int(month), int(day));
    QString key = QString::fromLatin1(text, length);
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
