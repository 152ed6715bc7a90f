/*
 * Checks the bytes a board frame is made of: a six-byte header ending in the frame number, the
 * text, and an EE end byte. The table cases build whole frames with BuildFrame, and two further
 * tests look at FrameHeader and FrameText by themselves. Expected and actual bytes go through the
 * same hex formatting, so a mismatch reads as hex.
 */
#include "board/Frame.h"

#include <gtest/gtest.h>

namespace {

std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

std::string hexOf(const char *hexText)
{
    // fromHex skips characters that are not hex digits, so the spaces in the expected strings only
    // group the bytes.
    return hex(QByteArray::fromHex(hexText));
}

// Entries are keyed by line number from 1, so {3, "APTEKA"} fills index 2. A key of 0 would wrap
// to a huge index; lines not named stay empty.
BoardLines lines(std::initializer_list<std::pair<int, const char *>> entries)
{
    BoardLines result;
    for (const auto &[k, text] : entries)
        result[std::size_t(k - 1)] = text;
    return result;
}

struct FrameCase
{
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    BoardLines lines;
    quint8 boardKind;
    FrameHeaderKind header;
    quint8 sendOwnDuty;
    quint8 frameNumber;
    const char *expectedHex;
};

void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << c.name;
}

class BuildFrameTest : public testing::TestWithParam<FrameCase>
{
};

TEST_P(BuildFrameTest, GivesTheBytesOnTheWire)
{
    const FrameCase &c = GetParam();
    EXPECT_EQ(hex(BuildFrame(c.lines, c.boardKind, c.header, c.sendOwnDuty, c.frameNumber)),
              hexOf(c.expectedHex));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BuildFrameTest,
    testing::Values(
        FrameCase{"TwoLineDataFrame", lines({{1, "APTEKA"}, {2, "CENTRUM 1234"}}), 0,
                  FrameHeaderKind::Data, 0, 1,
                  "FAFBFCFDFE01 20202020202020 415054454B41 20202020202020 EE"},
        FrameCase{"ScrollingPairWithOwnDuty", lines({{3, "APTEKA"}, {4, "NR 1"}}), 1,
                  FrameHeaderKind::Data, 1, 2, "FAFBFCFDFF02 415054454B41 4E522074 EE"},
        FrameCase{"InitialisationEmptyLine", lines({}), 0, FrameHeaderKind::Initialisation, 1, 3,
                  "EEEEEEEEEE03 2020202020202020202020202020202020202020 EE"},
        // Frame 2 is laid out against line 1, its partner: one longer and odd.
        FrameCase{"EvenFrameTakesThePreviousLineAsPartner", lines({{1, "ABCD"}, {2, "ABCDE"}}),
                  0, FrameHeaderKind::Data, 0, 2,
                  "FAFBFCFDFE02 2020202020202020 4142434445 20202020202020 EE"},
        FrameCase{"ScrollingEmptySecondLine", lines({{1, "AB"}}), 1, FrameHeaderKind::Data, 0, 1,
                  "FAFBFCFDFE01 4142 EE"},
        FrameCase{"FrameNumberIsARawByte", lines({}), 0, FrameHeaderKind::Data, 0,
                  13, "FAFBFCFDFE0D 2020202020202020202020202020202020202020 EE"},
        // Only the stored 20 bytes of an entry count.
        FrameCase{"LongEntryCountsByItsFirstTwenty", lines({{1, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}),
                  0, FrameHeaderKind::Data, 0, 1,
                  "FAFBFCFDFE01 4142434445464748494A4B4C4D4E4F5051525354 EE"}),
    [](const testing::TestParamInfo<FrameCase> &info) { return std::string(info.param.name); });

TEST(FrameHeaderTest, OwnDutyFlagOnlyInTheDataHeader)
{
    EXPECT_EQ(hex(FrameHeader(FrameHeaderKind::Data, 0, 7)), hexOf("FAFBFCFDFE07"));
    EXPECT_EQ(hex(FrameHeader(FrameHeaderKind::Data, 1, 7)), hexOf("FAFBFCFDFF07"));
    EXPECT_EQ(hex(FrameHeader(FrameHeaderKind::Initialisation, 1, 7)), hexOf("EEEEEEEEEE07"));
}

// Other board kinds and frame numbers beyond the board's lines give a frame of
// header and end byte alone.
TEST(FrameTextTest, EmptyOutsideTheBoardsFrames)
{
    BoardLines full;
    // With text in each line, an empty result can only come from the kind or the frame number.
    full.fill("APTEKA");
    // 0 and 17 lie just outside kind 0's frames 1 to 16; 0 and 9 just outside kind 1's 1 to 8.
    const struct
    {
        quint8 boardKind;
        int frameNumber;
    } cases[] = {{0, 0}, {0, 17}, {1, 0}, {1, 9}, {2, 1}, {255, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.boardKind) << " frame " << c.frameNumber);
        EXPECT_TRUE(FrameText(full, c.boardKind, c.frameNumber).isEmpty());
        EXPECT_EQ(BuildFrame(full, c.boardKind, FrameHeaderKind::Data, 0, quint8(c.frameNumber))
                      .size(),
                  kFrameHeaderLength + 1);
    }
    EXPECT_FALSE(FrameText(full, 0, 16).isEmpty());
    EXPECT_FALSE(FrameText(full, 1, 8).isEmpty());
}

} // namespace
