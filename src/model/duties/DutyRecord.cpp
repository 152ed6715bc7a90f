#include "model/duties/DutyRecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLinesOffset = 13;
constexpr int kLineSlotSize = 1 + DutyLineCapacity;

// Writes `value` at `out` as printf's "%<width>d" writes it: a minus sign
// for a negative number, blanks before it up to `width` characters.
void appendNumber(char *&out, qint32 value, int width)
{
    char digits[12];
    int count = 0;
    qint64 rest = value < 0 ? -qint64(value) : qint64(value);
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        digits[count++] = '-';
    for (int i = count; i < width; ++i)
        *out++ = ' ';
    while (count > 0)
        *out++ = digits[--count];
}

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
    std::memset(m_bytes.data() + m_size, 0, m_bytes.size() - m_size);
}

QByteArray DutyRecord::line(int k) const
{
    if (!validLine(k))
        return {};
    return Lines[k - 1].toByteArray();
}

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
        const int length = std::min<int>(static_cast<unsigned char>(slot[0]), DutyLineCapacity);
        record.Lines[k] = QByteArrayView(slot + 1, length);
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
    // Every record of a list gets its key when the list is loaded, so this
    // is written out by hand rather than through a formatting function.
    char text[40];
    char *end = text;
    appendNumber(end, year, 4);
    *end++ = '-';
    appendNumber(end, month, 2);
    *end++ = '-';
    appendNumber(end, day, 2);
    QString key = QString::fromLatin1(text, end - text);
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
