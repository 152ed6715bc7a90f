/*
 * Converts between Windows-1250 bytes and Unicode, and upper-cases text within that code page. One
 * table of 128 characters drives it all: toUnicode indexes it, byteOf searches it for the way
 * back, and the upper-case table is derived from both directions. The versions for whole texts
 * work one unit at a time, so the length stays the same.
 */
#include "model/files/Cp1250.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0xFF; 0x00 to 0x7F are ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Byte of a character, or -1.
int byteOf(char16_t ch)
{
    if (ch < 0x80)
        return ch;
    // The index found is the offset from 0x80: character 0x0104 sits at index 0x25, so its byte is
    // 0xA5.
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[i] == ch)
            return 0x80 + i;
    return -1;
}

// The upper-case table, derived once from the character table: a byte maps to
// the byte of its character's capital when the code page has that capital.
std::array<unsigned char, 256> makeUpperTable()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
        const QChar ch = Cp1250::toUnicode(static_cast<unsigned char>(b));
        const char16_t upper = ch.toUpper().unicode();
        // Byte 0xB9 is character 0x0105, whose capital 0x0104 has byte 0xA5, so table[0xB9]
        // becomes 0xA5. The capital of the micro sign is a Greek letter without a byte here;
        // byteOf gives -1 and the entry keeps its own value.
        const int upperByte = byteOf(upper);
        if (upper != ch.unicode() && upperByte >= 0)
            table[b] = static_cast<unsigned char>(upperByte);
    }
    return table;
}

const std::array<unsigned char, 256> &upperTable()
{
    // Built on the first call and then kept; C++ makes this initialisation thread-safe.
    // makeUpperTable must not call Cp1250::toUpper, which would come back here before the table is
    // ready.
    static const std::array<unsigned char, 256> table = makeUpperTable();
    return table;
}

} // namespace

namespace Cp1250 {

QChar toUnicode(unsigned char byte)
{
    return byte < 0x80 ? QChar(char16_t(byte)) : QChar(kHighHalf[byte - 0x80]);
}

QString toUnicode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(toUnicode(static_cast<unsigned char>(c)));
    return text;
}

bool canEncode(QChar ch)
{
    return byteOf(ch.unicode()) >= 0;
}

QByteArray fromUnicode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        // A character above 0xFFFF is held as two QChars, neither of which has a byte, so it
        // becomes two question marks.
        const int b = byteOf(ch.unicode());
        bytes.append(b >= 0 ? static_cast<char>(b) : '?');
    }
    return bytes;
}

unsigned char toUpper(unsigned char byte)
{
    return upperTable()[byte];
}

QByteArray toUpper(const QByteArray &bytes)
{
    QByteArray result = bytes;
    for (char &c : result)
        c = static_cast<char>(toUpper(static_cast<unsigned char>(c)));
    return result;
}

QString toUpper(const QString &text)
{
    QString result = text;
    for (QChar &ch : result) {
        // A character without a byte is left as it is; going through fromUnicode instead would
        // turn it into '?'.
        const int b = byteOf(ch.unicode());
        if (b >= 0)
            ch = toUnicode(toUpper(static_cast<unsigned char>(b)));
    }
    return result;
}

} // namespace Cp1250
