#include "board/BoardCharacters.h"

#include "board/BoardEncoding.h"
#include "model/files/Cp1250.h"

#include <gtest/gtest.h>

namespace {

// Every Windows-1250 character, sent alone: what the board shows of it decoded
// back is its capital when the table has a code for it, and nothing (and a
// mark in the fields) when the table drops it.
TEST(DecodeBoardLine, GivesBackEveryCharacterTheBoardShows)
{
    int shown = 0;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto b = static_cast<unsigned char>(byte);
        const QChar ch = Cp1250::toUnicode(b);
        const QChar capital = Cp1250::toUnicode(Cp1250::toUpper(b));
        const QString decoded = DecodeBoardLine(EncodeBoardLine(QByteArray(1, char(b)), 0, 0, 1));
        const bool onBoard = BoardCode(Cp1250::toUpper(b)) >= 0;
        EXPECT_EQ(decoded, onBoard ? QString(capital) : QString());
        EXPECT_EQ(BoardShows(ch), onBoard);
        EXPECT_EQ(DroppedCharacterPositions(QString(ch)).isEmpty(), onBoard);
        shown += onBoard;
    }
    // Space, 26 letters, 32 signs and digits, 9 Polish capitals, and the 9
    // Polish small letters and 26 small letters that become them.
    EXPECT_EQ(shown, 1 + 26 + 32 + 9 + 9 + 26);
}

// The 100 board codes in their order, and nothing for the other bytes.
TEST(DecodeBoardLine, EveryBoardCodeShowsItsOwnCharacter)
{
    QString shown;
    for (int code = 0; code < 256; ++code) {
        const QString decoded = DecodeBoardLine(QByteArray(1, char(code)));
        ASSERT_EQ(decoded.size(), 1) << code;
        if (decoded.front() != QChar(QChar::ReplacementCharacter))
            shown += decoded;
    }
    EXPECT_EQ(shown, QString::fromUtf8(" ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŻŹ"
                                       "!\"#$%&'()*+,-./0123456789:;<=>?@"));
}

struct DroppedCase
{
    const char *name;
    const char *text; // UTF-8
    QList<qsizetype> positions;
    const char *listed; // UTF-8
};

void PrintTo(const DroppedCase &c, std::ostream *os)
{
    *os << c.name;
}

class DroppedCharacters : public testing::TestWithParam<DroppedCase>
{
};

TEST_P(DroppedCharacters, AreFoundAndListedOnce)
{
    const DroppedCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(DroppedCharacterPositions(text), c.positions);
    EXPECT_EQ(DroppedCharactersText(text), QString::fromUtf8(c.listed));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DroppedCharacters,
    testing::Values(
        DroppedCase{"BoardCharactersOnly", "ŻÓŁĆ 24H, UL. 3-GO MAJA 7/9 (\"A\")!", {}, ""},
        DroppedCase{"SmallLettersBecomeCapitals", "ul. krótka ąćęłńóśźż", {}, ""},
        DroppedCase{"ForeignQuoteBracket", "APTEKA ÄB „NOWA” [1]",
                    {7, 10, 15, 17, 19}, "Ä „ ” [ ]"},
        DroppedCase{"EachListedOnceInOrder", "[A]~[B]~", {0, 2, 3, 4, 6, 7}, "[ ] ~"},
        DroppedCase{"SmallForeignLetterAndSharpS", "straße ä", {4, 7}, "ß ä"},
        DroppedCase{"DashesAndSigns", "A–B—C °§ {|}^_`\\", {1, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15},
                    "– — ° § { | } ^ _ ` \\"},
        DroppedCase{"InvisibleOnesAreNamed", "A\u00a0B\u00adC\tD", {1, 3, 5},
                    "twarda spacja miękki łącznik znak U+0009"},
        DroppedCase{"OutsideTheCodePage", "Ω€😀", {0, 1, 2, 3}, "Ω € 😀"}),
    [](const testing::TestParamInfo<DroppedCase> &info) { return std::string(info.param.name); });

} // namespace
