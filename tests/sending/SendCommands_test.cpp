/*
 * Checks how the send commands turn texts into jobs: the lines to put on the board and how many of
 * them to send. Duty, free text and blanking jobs are built from plain values and their lines and
 * LineCount compared, with no port involved. Lines beyond LineCount may still hold text, so the
 * two have to be read together. The last tests cover the frame count and pace for a board kind,
 * and the own-duty lines with their defaults.
 */
#include "sending/SendCommands.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Counts lines, not pairs: 6 enables pairs 1 to 3. The count must not exceed the 16 slots, as the
// loop does not check it.
SlotStates FirstSlotsEnabled(int count)
{
    SlotStates enabled{};
    for (int i = 0; i < count; ++i)
        enabled[i] = true;
    return enabled;
}

// Numbers are the board's, from 1, and are shifted to the array's index; lines not named stay
// empty.
LineTexts Lines(std::initializer_list<std::pair<int, const char *>> numbered)
{
    LineTexts lines;
    for (const auto &[number, text] : numbered)
        lines[number - 1] = text;
    return lines;
}

struct CountCase {
    const char *what;
    LineTexts slotTexts;
    int enabledSlots;
    int lineCount;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.what;
}

class DutyJobCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(DutyJobCount, CountsByTheFirstLinesOfEnabledPairs)
{
    const JobLines job = DutyJob(GetParam().slotTexts, FirstSlotsEnabled(GetParam().enabledSlots));
    EXPECT_EQ(job.LineCount, GetParam().lineCount) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Slots, DutyJobCount, ::testing::Values(
    CountCase{"all empty", {}, 16, 0},
    CountCase{"only pair 3's first line", Lines({{5, "APTEKA"}}), 6, 6},
    CountCase{"second lines play no part", Lines({{1, "A"}, {4, "B"}, {6, "C"}}), 16, 2},
    CountCase{"last pair with a first line decides", Lines({{1, "A"}, {15, "H"}}), 16, 16},
    CountCase{"disabled pairs are not counted", Lines({{1, "A"}, {3, "B"}, {9, "E"}}), 4, 4},
    CountCase{"pair 1 counts even when disabled", Lines({{1, "A"}}), 0, 2}));

TEST(DutyJob, SendsDisabledPairsAsEmptyLinesAndCutsTo20)
{
    LineTexts slotTexts;
    for (int i = 0; i < 16; ++i)
        slotTexts[i] = QByteArray("LINE ") + QByteArray::number(i + 1);
    slotTexts[2] = QByteArray(25, 'X'); // an own-duty text longer than a line
    const JobLines job = DutyJob(slotTexts, FirstSlotsEnabled(4));
    EXPECT_EQ(job.Lines[0], "LINE 1");
    EXPECT_EQ(job.Lines[2], QByteArray(20, 'X'));
    EXPECT_EQ(job.Lines[3], "LINE 4");
    for (int i = 4; i < 16; ++i)
        EXPECT_TRUE(job.Lines[i].isEmpty()) << "line " << i + 1;
    EXPECT_EQ(job.LineCount, 4);
}

// Text in field 2 is enough for a job to exist, but the count follows fields 1 and 3, the first
// lines of the pairs. With only fields 2 and 4 filled the job therefore has 0 lines.
TEST(FreeTextJob, NeedsTextInFieldOneOrTwo)
{
    EXPECT_FALSE(FreeTextJob({"", "", "THIRD", "FOURTH"}, {}).has_value());

    const auto onlyTwoAndFour = FreeTextJob({"", "SECOND", "", "FOURTH"}, {});
    ASSERT_TRUE(onlyTwoAndFour.has_value());
    EXPECT_EQ(onlyTwoAndFour->LineCount, 0);
}

TEST(FreeTextJob, ClearsOldLinesThreeAndFourWhenTheirFieldsAreEmpty)
{
    const LineTexts previous = Lines({{3, "OLD 3"}, {4, "OLD 4"}, {5, "OLD 5"}});
    const auto job = FreeTextJob({"FIRST", "SECOND", "", ""}, previous);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->LineCount, 2);
    EXPECT_TRUE(job->Lines[2].isEmpty());
    EXPECT_TRUE(job->Lines[3].isEmpty());
    EXPECT_EQ(job->Lines[4], "OLD 5"); // never sent
}

TEST(FreeTextJob, FourLinesWhenFieldThreeHoldsText)
{
    const auto job = FreeTextJob({"FIRST", "", "THIRD", ""}, {});
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->LineCount, 4);
    EXPECT_EQ(job->Lines[2], "THIRD");
}

TEST(BlankBoardJob, SendsTwoLinesOfTwentySpaces)
{
    const JobLines job = BlankBoardJob(Lines({{1, "A"}, {3, "KEPT"}}));
    EXPECT_EQ(job.LineCount, 2);
    EXPECT_EQ(job.Lines[0], QByteArray(20, ' '));
    EXPECT_EQ(job.Lines[1], QByteArray(20, ' '));
    EXPECT_EQ(job.Lines[2], "KEPT");
}

// Board kind 0 takes one frame a line, while kinds 1 and 7 take one a pair, so 16 lines make 8
// frames. The send kind changes the pace on board kind 1, where free text goes faster than the
// others.
TEST(FramesAndPace, DependOnTheBoardKind)
{
    EXPECT_EQ(FrameCount(6, 0), 6);
    EXPECT_EQ(FrameCount(6, 1), 3);
    EXPECT_EQ(FrameCount(16, 7), 8);
    EXPECT_EQ(FramePaceMs(SendKind::Duty, 0), 1000);
    EXPECT_EQ(FramePaceMs(SendKind::FreeText, 0), 1000);
    EXPECT_EQ(FramePaceMs(SendKind::Duty, 1), 2500);
    EXPECT_EQ(FramePaceMs(SendKind::BlankBoard, 1), 2500);
    EXPECT_EQ(FramePaceMs(SendKind::Automatic, 1), 2500);
    EXPECT_EQ(FramePaceMs(SendKind::FreeText, 1), 2000);
}

TEST(OwnDutyLines, FillsDefaultsAndLeavesUnsetLines)
{
    const auto lines = OwnDutyLines({"", "00temp00", "", "UL. DLUGA 1"});
    // The literal is split after \xA3 because the A of "ASNY" is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(lines[0], QByteArray("DY\xAFUR W\xA3" "ASNY"));
    EXPECT_FALSE(lines[1].has_value());
    EXPECT_EQ(lines[2], QByteArray()); // a stored empty text clears the line
    EXPECT_EQ(lines[3], QByteArray("UL. DLUGA 1"));
}

TEST(OwnDutyLines, OffersLinesThreeAndFourForMoreThanTwoLines)
{
    EXPECT_FALSE(OwnDutyOffersLines3And4(1, 2));
    EXPECT_FALSE(OwnDutyOffersLines3And4(2, 1));
    EXPECT_TRUE(OwnDutyOffersLines3And4(3, 1));
    EXPECT_TRUE(OwnDutyOffersLines3And4(2, 2));
}

} // namespace
