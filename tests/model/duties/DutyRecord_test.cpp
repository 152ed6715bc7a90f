/*
 * Pins down the byte layout of a duty record, the limits on its text lines and the form of its
 * date key. The layout tests compare encodeDutyRecord with bytes placed by hand and decode them
 * again, so an error made alike in both directions would still show. The date key tests run one
 * table through both forms of DateKey, the one taking three numbers and the one taking a record.
 */
#include "model/duties/DutyRecord.h"

#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// Puts a little-endian 32-bit number at `offset`.
void putLe32(QByteArray &bytes, int offset, quint32 value)
{
    // The lowest byte goes first: 2024 is 0x7E8 and becomes E8 07 00 00. The array must already
    // reach offset + 3.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Fills the first line, a line with bytes above 0x7F and the last line to its full length; the
// other lines stay empty.
DutyRecord sampleRecord()
{
    DutyRecord r;
    r.Day = 5;
    r.Month = 3;
    r.Year = 2024;
    r.OwnDuty = 1;
    r.setLine(1, "ABC");
    r.setLine(2, "\xA3\xD3" "DZ"); // ŁÓDZ
    r.setLine(16, QByteArray(20, 'Z'));
    return r;
}

} // namespace

TEST(DutyRecordLayout, EncodesFieldsAtTheirOffsetsAndZerosElsewhere)
{
    QByteArray expected(DutyRecordSize, '\0');
    putLe32(expected, 0, 5);
    putLe32(expected, 4, 3);
    putLe32(expected, 8, 2024);
    expected[12] = 1;
    expected.replace(13, 4, QByteArray("\x03" "ABC"));
    expected.replace(34, 5, QByteArray("\x04\xA3\xD3" "DZ"));
    // QByteArray(1, 20) is one byte of value 20, the length in front of the text.
    expected.replace(328, 21, QByteArray(1, 20) + QByteArray(20, 'Z'));

    EXPECT_EQ(encodeDutyRecord(sampleRecord()), expected);
}

TEST(DutyRecordLayout, NegativeNumbersAreTwosComplementLittleEndian)
{
    DutyRecord r;
    r.Day = -2;
    r.Year = 0x01020304;
    const QByteArray bytes = encodeDutyRecord(r);
    EXPECT_EQ(bytes.first(4), QByteArray("\xFE\xFF\xFF\xFF"));
    EXPECT_EQ(bytes.sliced(8, 4), QByteArray("\x04\x03\x02\x01"));
    EXPECT_EQ(decodeDutyRecord(bytes), r);
}

TEST(DutyRecordLayout, DecodingIgnoresBytesWithoutMeaning)
{
    // Setting the top bit makes each filler byte nonzero, whatever its index.
    const QByteArray bytes =
        overwriteMeaningless(encodeDutyRecord(sampleRecord()), [](qsizetype i) { return char(0x80 | i); });
    ASSERT_NE(bytes, encodeDutyRecord(sampleRecord()));

    EXPECT_EQ(decodeDutyRecord(bytes), sampleRecord());
}

TEST(DutyRecordLayout, LengthByteAboveTwentyReadsTwentyCharacters)
{
    QByteArray bytes(DutyRecordSize, '\0');
    bytes[34] = 25;
    bytes.replace(35, 20, "ABCDEFGHIJKLMNOPQRST");
    bytes[55] = 'X'; // first byte of line 3's slot: its length, not line 2's text

    const DutyRecord r = decodeDutyRecord(bytes);
    EXPECT_EQ(r.line(2), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(r.line(3).size(), 20); // length byte 'X' (88) also reads as 20
}

TEST(DutyRecordLines, KeepAtMostTwentyBytes)
{
    DutyRecord r;
    r.setLine(1, "APTEKA POD ORLEM I LWEM");
    EXPECT_EQ(r.line(1), QByteArray("APTEKA POD ORLEM I L"));

    r.Lines[1] = "0123456789012345678901234"; // stored around the accessor
    EXPECT_EQ(r.line(2), QByteArray("01234567890123456789"));
    EXPECT_EQ(encodeDutyRecord(r)[34], char(20));

    r.setLine(0, "X");
    r.setLine(17, "X");
    EXPECT_TRUE(r.line(0).isEmpty());
    EXPECT_TRUE(r.line(17).isEmpty());
}

struct DateKeyCase
{
    qint32 year, month, day;
    const char *key;
};

// Google Test finds this by the type of its argument and prints the date in failure messages.
void PrintTo(const DateKeyCase &c, std::ostream *os)
{
    *os << c.year << ' ' << c.month << ' ' << c.day;
}

class DateKeyTest : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(DateKeyTest, FormatsAsTheListShowsIt)
{
    const DateKeyCase &c = GetParam();
    EXPECT_EQ(DateKey(c.year, c.month, c.day), QLatin1String(c.key));
    DutyRecord r;
    r.Year = c.year;
    r.Month = c.month;
    r.Day = c.day;
    EXPECT_EQ(DateKey(r), QLatin1String(c.key));
}

// The keys come out as if the numbers were padded with blanks to widths 4, 2 and 2, and blanks at
// index 5 and 8 then became zeros. A fifth year digit moves the blanks to 6 and 9, where they
// stay.
INSTANTIATE_TEST_SUITE_P(Dates, DateKeyTest, ::testing::Values(
    DateKeyCase{2024, 3, 5, "2024-03-05"},
    DateKeyCase{2024, 11, 30, "2024-11-30"},
    DateKeyCase{2024, 3, 0, "2024-03-00"},     // zero still has its digit
    DateKeyCase{2024, 0, 5, "2024-00-05"},
    DateKeyCase{0, 0, 0, "   0-00-00"},
    DateKeyCase{999, 3, 5, " 999-03-05"},      // the year keeps its blank
    DateKeyCase{12345, 3, 5, "12345- 3- 5"},   // a long year shifts month and day
    DateKeyCase{2024, 100, 5, "2024-100- 5"},
    DateKeyCase{2024, -1, 5, "2024--1-05"},
    DateKeyCase{2024, 3, -5, "2024-03--5"},
    DateKeyCase{-5, 3, 5, "  -5-03-05"},
    DateKeyCase{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                std::numeric_limits<qint32>::min(), "-2147483648-2147483647--2147483648"}));
