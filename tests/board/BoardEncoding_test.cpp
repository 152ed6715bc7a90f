/*
 * Checks the encoding at two levels: single characters, by running all 256 bytes through BoardCode
 * and back, and whole lines, by comparing EncodeBoardLine with bytes written out by hand and with
 * a formula for their length. Kind 0, the two-line board, gets the text centred and padded to at
 * most 20 bytes; the other kinds tested, 1 and 2, get the characters alone.
 */
#include "board/BoardEncoding.h"

#include "model/files/Cp1250.h"

#include <gtest/gtest.h>

namespace {

// Windows-1250 bytes of a text written in UTF-8.
QByteArray cp(const char *utf8)
{
    // One byte per character, so the lengths in the cases count characters: "Krótka" gives 6
    // bytes, not the 7 of UTF-8.
    return Cp1250::fromUnicode(QString::fromUtf8(utf8));
}

// Hex of `count` spaces, for readable expectations.
std::string sp(int count)
{
    std::string hex;
    for (int i = 0; i < count; ++i)
        hex += "20";
    return hex;
}

struct EncodeCase
{
    // Also the last part of the test's name, so it must be unique and hold letters and digits
    // only.
    const char *name;
    const char *text; // UTF-8
    // Counts the text before characters are dropped: "A~~B" is 4, though only two are sent.
    int length;
    int partnerLength;
    quint8 boardKind;
    std::string expectedHex;
};

void PrintTo(const EncodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class EncodeBoardLineTest : public testing::TestWithParam<EncodeCase>
{
};

TEST_P(EncodeBoardLineTest, GivesTheBoardBytes)
{
    const EncodeCase &c = GetParam();
    const QByteArray line = EncodeBoardLine(cp(c.text), c.length, c.partnerLength, c.boardKind);
    // toHex writes lower case and the expectations are in upper case, so these go through bytes
    // and back to compare alike.
    EXPECT_EQ(line.toHex().toStdString(),
              QByteArray::fromHex(QByteArray::fromStdString(c.expectedHex)).toHex().toStdString());
}

const std::string kTwenty = "4142434445464748494A4B4C4D4E4F5051525354";

// Up to length 18 the left margin is (20 - length) / 2, plus one for an odd line one longer than
// its partner: "ABCDE" against 4 gets 7 + 1 = 8 spaces and "ABCD" against 5 gets 8, so the pair
// starts in the same column. Lines of 19 and 20 start at the edge.
INSTANTIATE_TEST_SUITE_P(
    Examples, EncodeBoardLineTest,
    testing::Values(
        EncodeCase{"EmptyTwoLine", "", 0, 0, 0, sp(20)},
        EncodeCase{"EmptyScrolling", "", 0, 0, 1, ""},
        EncodeCase{"AptekaPartner12", "APTEKA", 6, 12, 0, sp(7) + "415054454B41" + sp(7)},
        EncodeCase{"OddOneLongerGetsPairSpace", "ABCDE", 5, 4, 0, sp(8) + "4142434445" + sp(7)},
        EncodeCase{"EvenOneShorterStaysCentred", "ABCD", 4, 5, 0, sp(8) + "41424344" + sp(8)},
        EncodeCase{"OneCharacterEmptyPartner", "A", 1, 0, 0, sp(10) + "41" + sp(9)},
        EncodeCase{"NineteenNoLeadingSpace", "ABCDEFGHIJKLMNOPQRS", 19, 18, 0,
                   kTwenty.substr(0, 38) + sp(1)},
        EncodeCase{"EighteenAgainstNineteen", "ABCDEFGHIJKLMNOPQR", 18, 19, 0,
                   sp(1) + kTwenty.substr(0, 36) + sp(1)},
        EncodeCase{"Twenty", "ABCDEFGHIJKLMNOPQRST", 20, 20, 0, kTwenty},
        EncodeCase{"OneDroppedKeepsTwenty", "A~B", 3, 0, 0, sp(8) + "4142" + sp(10)},
        EncodeCase{"TwoDroppedGiveNineteen", "A~~B", 4, 0, 0, sp(8) + "4142" + sp(9)},
        EncodeCase{"LowerCaseWithPolishLetter", "ul. Krótka 3", 12, 6, 0,
                   sp(4) + "554C71204B5260544B412076" + sp(4)},
        EncodeCase{"DigitsAndSigns", "0123456789.-:", 13, 13, 1, "737475767778797A7B7C71707D"},
        EncodeCase{"PolishSmallLettersInBoardOrder", "ąćęłńóśżź", 9, 9, 1,
                   "5B5C5D5E5F60616263"},
        EncodeCase{"ScrollingPolish", "ŻÓŁĆ 24H", 8, 0, 1, "62605E5C20757748"},
        EncodeCase{"OtherKindIsCharactersOnly", "A B", 3, 2, 2, "412042"}),
    [](const testing::TestParamInfo<EncodeCase> &info) { return std::string(info.param.name); });

// The character table, checked against its rules written as characters rather
// than as byte arithmetic.
TEST(BoardCodeTest, FollowsTheBoardCharacterSet)
{
    // A character's place in these lists gives its code: Ą is 91 and Ź 99, ! is 100 and @ 131. The
    // order matters: Ż comes before Ź.
    const QString polishInBoardOrder = QString::fromUtf8("ĄĆĘŁŃÓŚŻŹ");
    const QString signs = QString::fromUtf8("!\"#$%&'()*+,-./0123456789:;<=>?@");
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QChar ch = Cp1250::toUnicode(static_cast<unsigned char>(byte));
        // Stays -1 for small letters too: BoardCode knows capitals only, so a line has to be
        // capitalised before its codes are looked up.
        int expected = -1;
        if (ch == u' ')
            expected = 0x20;
        else if (ch >= u'A' && ch <= u'Z')
            expected = ch.unicode();
        else if (signs.contains(ch))
            expected = 100 + int(signs.indexOf(ch));
        else if (polishInBoardOrder.contains(ch))
            expected = 91 + int(polishInBoardOrder.indexOf(ch));
        EXPECT_EQ(BoardCode(static_cast<unsigned char>(byte)), expected);
    }
}

TEST(BoardCodeTest, BoardCodeCharacterShowsWhatWasEncoded)
{
    for (int byte = 0; byte < 256; ++byte) {
        const int code = BoardCode(static_cast<unsigned char>(byte));
        if (code < 0)
            continue;
        SCOPED_TRACE(byte);
        EXPECT_GE(code, 0x20);
        EXPECT_LE(code, 0x83);
        EXPECT_EQ(BoardCodeCharacter(static_cast<unsigned char>(code)),
                  Cp1250::toUnicode(static_cast<unsigned char>(byte)));
    }
    // Mostly neighbours of the used codes: 0x1F and 0x21 around the space, 0x40 just below A, 0x84
    // just above the last code, 0x83.
    for (int code : {0x00, 0x1F, 0x21, 0x40, 0x84, 0xEE, 0xFF})
        EXPECT_TRUE(BoardCodeCharacter(static_cast<unsigned char>(code)).isNull()) << code;
}

// With k dropped characters a two-line board line is min(20, 21 + a - k) bytes
// for n <= 18 (a: 1 after a pair-alignment space) and min(20, n + 1 - k) for
// n of 19 and 20, and the kept text starts where the whole text would have.
TEST(EncodeBoardLineTest, DroppedCharactersShortenTheLine)
{
    for (int n = 1; n <= 20; ++n) {
        for (bool pairSpace : {false, true}) {
            if (pairSpace && n % 2 == 0)
                continue; // only an odd line one longer than its partner gets it
            for (int dropped = 0; dropped < n; ++dropped) {
                SCOPED_TRACE(testing::Message() << "n=" << n << " pairSpace=" << pairSpace
                                                << " dropped=" << dropped);
                // The dropped characters come first, so a margin counted from the kept ones alone
                // could move the A's and be noticed.
                const QByteArray text = QByteArray(dropped, '~') + QByteArray(n - dropped, 'A');
                const QByteArray line = EncodeBoardLine(text, n, pairSpace ? n - 1 : n, 0);
                // For n = 5 with a pair space and 2 dropped, a is 1, the size is min(20, 21 + 1 -
                // 2) = 20 and the three A's start in cell 7 + 1 = 8. For n = 19, a is 0 even
                // beside a partner of 18, as the text starts in cell 0.
                const int a = pairSpace && n <= 18 ? 1 : 0;
                const int expectedSize = n <= 18 ? std::min(20, 21 + a - dropped)
                                                 : std::min(20, n + 1 - dropped);
                EXPECT_EQ(line.size(), expectedSize);
                const int firstCell = n <= 18 ? (20 - n) / 2 + a : 0;
                EXPECT_EQ(line.indexOf('A'), firstCell);
                EXPECT_EQ(line.count('A'), n - dropped);
            }
        }
    }
}

} // namespace
