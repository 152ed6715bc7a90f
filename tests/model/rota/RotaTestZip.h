/*
 * Builds a zip archive in memory from pairs of name and contents. For each member a local header
 * and the data go into one buffer while the matching directory entry gathers in a second, which is
 * appended with a closing record once the members are written. The checksum and field-writing
 * helpers serve both buffers.
 */
#pragma once

// A zip archive written by the tests themselves, its members stored
// uncompressed: spreadsheet files (.xlsx, .ods) made of a few lines of XML.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Bitwise CRC-32 as zip uses it, starting from all ones and inverted at the end; empty input gives
// 0.
inline quint32 rotaTestCrc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // The subtraction gives a mask of all ones or zero, so the polynomial is applied when the
        // low bit is set.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the low byte first: 0x04034b50 in 4 bytes becomes 50 4B 03 04. Bytes beyond the count are
// dropped.
inline void rotaTestPut(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The archive of these members (name, contents), in order.
inline QByteArray rotaTestZip(const std::vector<std::pair<QString, QByteArray>> &members)
{
    QByteArray out;
    QByteArray central;
    for (const auto &[name, data] : members) {
        const QByteArray fileName = name.toUtf8();
        // Taken before the header is written, since the directory entry must point to its first
        // byte.
        const quint32 offset = quint32(out.size());
        const quint32 crc = rotaTestCrc32(data);
        rotaTestPut(out, 0x04034b50, 4);
        rotaTestPut(out, 20, 2); // version needed
        rotaTestPut(out, 0, 2);  // flags
        rotaTestPut(out, 0, 2);  // stored
        rotaTestPut(out, 0, 4);  // time and date
        rotaTestPut(out, crc, 4);
        rotaTestPut(out, quint32(data.size()), 4);
        rotaTestPut(out, quint32(data.size()), 4);
        rotaTestPut(out, quint32(fileName.size()), 2);
        rotaTestPut(out, 0, 2);
        out += fileName + data;

        rotaTestPut(central, 0x02014b50, 4);
        rotaTestPut(central, 20, 2);
        rotaTestPut(central, 20, 2);
        rotaTestPut(central, 0, 2);
        rotaTestPut(central, 0, 2);
        rotaTestPut(central, 0, 4);
        rotaTestPut(central, crc, 4);
        rotaTestPut(central, quint32(data.size()), 4);
        rotaTestPut(central, quint32(data.size()), 4);
        rotaTestPut(central, quint32(fileName.size()), 2);
        rotaTestPut(central, 0, 2); // extra
        rotaTestPut(central, 0, 2); // comment
        rotaTestPut(central, 0, 2); // disk
        rotaTestPut(central, 0, 2); // internal attributes
        rotaTestPut(central, 0, 4); // external attributes
        rotaTestPut(central, offset, 4);
        central += fileName;
    }
    // Taken before the directory is appended, as the closing record states where it starts.
    const quint32 centralOffset = quint32(out.size());
    out += central;
    rotaTestPut(out, 0x06054b50, 4);
    rotaTestPut(out, 0, 2);
    rotaTestPut(out, 0, 2);
    rotaTestPut(out, quint32(members.size()), 2);
    rotaTestPut(out, quint32(members.size()), 2);
    rotaTestPut(out, quint32(central.size()), 4);
    rotaTestPut(out, centralOffset, 4);
    rotaTestPut(out, 0, 2);
    return out;
}
