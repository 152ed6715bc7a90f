#include "sending/BoardPreview.h"

#include "model/files/Cp1250.h"

#include <gtest/gtest.h>

namespace {

QByteArray cp(const char *utf8)
{
    return Cp1250::fromUnicode(QString::fromUtf8(utf8));
}

QString sp(int count)
{
    return QString(count, QLatin1Char(' '));
}

SlotStates FirstSlotsEnabled(int count)
{
    SlotStates enabled{};
    for (int i = 0; i < count; ++i)
        enabled[std::size_t(i)] = true;
    return enabled;
}

// Pair 1 of the slots, as the board shows it.
struct RowsCase
{
    const char *name;
    const char *line1; // UTF-8
    const char *line2;
    quint8 boardKind;
    QStringList rows;
};

void PrintTo(const RowsCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreviewRows : public testing::TestWithParam<RowsCase>
{
};

TEST_P(PreviewRows, AreTheCellsTheBoardLights)
{
    const RowsCase &c = GetParam();
    LineTexts texts;
    texts[0] = cp(c.line1);
    texts[1] = cp(c.line2);
    const BoardPreview preview = PreviewBoard(texts, FirstSlotsEnabled(16), c.boardKind, 0);
    EXPECT_EQ(preview.pairs[0].rows, c.rows);
}

const QString kNineteen = QStringLiteral("ABCDEFGHIJKLMNOPQRS");

INSTANTIATE_TEST_SUITE_P(
    EncodingExamples, PreviewRows,
    testing::Values(
        RowsCase{"AptekaPartnerOf12", "APTEKA", "ABCDEFGHIJKL", 0,
                 {sp(7) + "APTEKA" + sp(7), sp(4) + "ABCDEFGHIJKL" + sp(4)}},
        // The odd line one longer moves right so both start in cell 9.
        RowsCase{"PairAlignmentSpace", "ABCDE", "ABCD", 0,
                 {sp(8) + "ABCDE" + sp(7), sp(8) + "ABCD" + sp(8)}},
        RowsCase{"NineteenAgainstEighteen", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQR", 0,
                 {kNineteen + sp(1), sp(1) + kNineteen.left(18) + sp(1)}},
        // The tilde is dropped, the text keeps the place the whole one had;
        // a second dropped character leaves the last cell unsent.
        RowsCase{"OneDropped", "A~B", "", 0, {sp(8) + "AB" + sp(10), sp(20)}},
        RowsCase{"TwoDropped", "A~~B", "", 0, {sp(8) + "AB" + sp(9), sp(20)}},
        RowsCase{"SmallLettersAndPolish", "ul. Krótka 3", "APTEKA", 0,
                 {sp(4) + "UL. KRÓTKA 3" + sp(4), sp(7) + "APTEKA" + sp(7)}},
        RowsCase{"ScrollingRunsOn", "ŻÓŁĆ 24H", "NR 1", 1, {"ŻÓŁĆ 24HNR 1"}},
        RowsCase{"ScrollingDropsWithoutSpaces", "A„B”", "[C]", 1, {"ABC"}},
        RowsCase{"EmptyTwoLine", "", "", 0, {sp(20), sp(20)}},
        RowsCase{"EmptyScrolling", "", "", 1, {""}},
        RowsCase{"OtherKindSendsNoText", "APTEKA", "NR 1", 2, {""}}),
    [](const testing::TestParamInfo<RowsCase> &info) { return std::string(info.param.name); });

// A slot can hold more than a line (an own-duty text set by the program); the
// board gets the first 20 characters and the preview shows those.
TEST(PreviewBoard, ShowsTheFirstTwentyCharactersOfALongSlot)
{
    LineTexts texts;
    texts[0] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const BoardPreview preview = PreviewBoard(texts, FirstSlotsEnabled(2), 0, 0);
    EXPECT_EQ(preview.pairs[0].rows.front(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

// Which pairs the layout offers and which the send command sends.
TEST(PreviewBoard, MarksOfferedAndSentPairsAndTheOwnDutyFlag)
{
    LineTexts texts;
    texts[0] = "APTEKA 1";
    texts[4] = "APTEKA 3"; // pair 3, the last enabled pair with a first line
    texts[7] = "LINIA 8";  // pair 4, second line only: not counted
    texts[8] = "APTEKA 5"; // pair 5, beyond the layout of four pairs
    const BoardPreview preview = PreviewBoard(texts, FirstSlotsEnabled(8), 0, 1);

    EXPECT_EQ(preview.boardKind, 0);
    EXPECT_TRUE(preview.ownDuty);
    EXPECT_EQ(preview.sentLineCount, 6);
    const std::array<bool, 8> offered{true, true, true, true, false, false, false, false};
    const std::array<bool, 8> sent{true, true, true, false, false, false, false, false};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(preview.pairs[i].offered, offered[i]);
        EXPECT_EQ(preview.pairs[i].sent, sent[i]);
        EXPECT_EQ(preview.pairs[i].shown(), offered[i]);
    }
    // An empty pair between sent ones goes out as blank rows.
    EXPECT_EQ(preview.pairs[1].rows, (QStringList{sp(20), sp(20)}));
    // A pair the layout does not offer goes out empty if at all.
    EXPECT_EQ(preview.pairs[4].rows, (QStringList{sp(20), sp(20)}));
    EXPECT_EQ(preview.pairs[3].rows.at(1), sp(6) + "LINIA 8" + sp(7));
}

TEST(PreviewBoard, FirstPairIsSentWithoutAnyEnabledSlot)
{
    LineTexts texts;
    texts[0] = "APTEKA";
    const BoardPreview preview = PreviewBoard(texts, SlotStates{}, 1, 0);
    EXPECT_FALSE(preview.pairs[0].offered);
    EXPECT_TRUE(preview.pairs[0].sent);
    EXPECT_TRUE(preview.pairs[0].shown());
    EXPECT_EQ(preview.pairs[0].rows, QStringList{"APTEKA"});
    EXPECT_FALSE(preview.ownDuty);
    EXPECT_EQ(preview.sentLineCount, 2);
}

} // namespace
