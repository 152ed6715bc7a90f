#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>

// One duty: its start date and the sixteen board lines shown for it.
//
// The fields keep the names and widths of the record stored in lista.dyz.
// Line texts are Windows-1250 bytes; a line holds at most
// `DutyLineCapacity` bytes, and `setLine` cuts longer text.
inline constexpr int DutyLineCount = 16;
inline constexpr int DutyLineCapacity = 20;

// One line text of a record, held in place: its length (0..20) and that many
// Windows-1250 bytes. Storing a longer text keeps its first 20 bytes. A list
// of many years thus lives in one block of memory, loaded and saved without
// a heap allocation per line.
class DutyLine
{
public:
    DutyLine() = default;
    DutyLine(QByteArrayView text) { assign(text); }
    DutyLine(const char *text) { assign(QByteArrayView(text)); }
    DutyLine &operator=(QByteArrayView text) { assign(text); return *this; }
    DutyLine &operator=(const char *text) { assign(QByteArrayView(text)); return *this; }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const char *data() const { return m_bytes.data(); }
    QByteArrayView view() const { return QByteArrayView(m_bytes.data(), m_size); }
    QByteArray toByteArray() const { return QByteArray(m_bytes.data(), m_size); }

    // Lines are equal when their texts are; the bytes after the text play no part.
    bool operator==(const DutyLine &other) const { return view() == other.view(); }

private:
    void assign(QByteArrayView text);

    quint8 m_size = 0;
    std::array<char, DutyLineCapacity> m_bytes{};
};

struct DutyRecord
{
    qint32 Day = 0;    // day of the month of the start date
    qint32 Month = 0;  // 1 = January
    qint32 Year = 0;   // as entered, normally four digits
    quint8 OwnDuty = 0; // 1 = the pharmacy's own duty, 0 = an ordinary duty

    // Lines[k - 1] is line k. Lines 2k-1 and 2k belong to pharmacy k when a
    // pharmacy takes two board lines.
    std::array<DutyLine, DutyLineCount> Lines;

    // Line k (1..16), at most 20 bytes; empty for k out of range.
    QByteArray line(int k) const;

    // Stores the first 20 bytes of `text` as line k (1..16); ignores k out of range.
    void setLine(int k, const QByteArray &text);

    bool operator==(const DutyRecord &) const = default;
};

// The stored record: 352 bytes, little-endian, no padding between fields.
//
//   0  Day (4)   4  Month (4)   8  Year (4)   12  OwnDuty (1)
//   13 + 21 (k - 1), k = 1..16: line k, one length byte and 20 character bytes
//   349  three filler bytes
//
// Only the first `length` character bytes of a line carry meaning; the rest of
// the line and the filler hold whatever an earlier writer left there.
inline constexpr int DutyRecordSize = 352;

// Reads one record from the first DutyRecordSize bytes of `bytes` (the caller
// makes sure there are that many). A length byte above 20 reads as 20; the
// bytes without meaning are ignored.
DutyRecord decodeDutyRecord(QByteArrayView bytes);

// Writes the record's DutyRecordSize bytes to `out`. Bytes without meaning are
// written as zeros; a line longer than 20 bytes is stored as its first 20.
void encodeDutyRecord(const DutyRecord &record, char *out);
QByteArray encodeDutyRecord(const DutyRecord &record);

// The text that names a duty in the duty list: year, month and day written in
// decimal (at least one digit each, "-" for a negative number) and
// right-aligned with blanks in fields of 4, 2 and 2 characters, joined by "-";
// then a blank at the first character of the month (position 6, counting from
// 1) and one at the first character of the day (position 9) become "0".
// A longer number takes more room and shifts what follows.
//
// For real dates this is "yyyy-mm-dd", and text order is date order; a year
// below 1000 keeps its leading blanks (" 999-03-05").
QString DateKey(qint32 year, qint32 month, qint32 day);
QString DateKey(const DutyRecord &record);
