#include "model/files/Cp1250.h"

#include <gtest/gtest.h>

#include <ostream>

TEST(Cp1250, EveryByteSurvivesDecodingAndEncoding)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Cp1250::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1250::fromUnicode(text), all);
}

TEST(Cp1250, PolishLettersMapToTheirCodePageBytes)
{
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    EXPECT_EQ(Cp1250::fromUnicode(polish),
              QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"));
    EXPECT_EQ(Cp1250::toUnicode(Cp1250::fromUnicode(polish)), polish);
}

TEST(Cp1250, CharactersOutsideTheCodePageAreNotEncodable)
{
    EXPECT_TRUE(Cp1250::canEncode(QChar(u'Ż')));
    EXPECT_TRUE(Cp1250::canEncode(QChar(u'„')));
    EXPECT_FALSE(Cp1250::canEncode(QChar(u'Ж')));
    EXPECT_FALSE(Cp1250::canEncode(QChar(u'ø')));
    EXPECT_EQ(Cp1250::fromUnicode(QStringLiteral("AЖB")), QByteArray("A?B"));
}

struct UpperCase {
    unsigned char small;
    unsigned char capital;
};

// Test names show the two bytes.
void PrintTo(const UpperCase &c, std::ostream *os)
{
    *os << std::hex << std::uppercase << int(c.small) << " to " << int(c.capital);
}

class Cp1250Upper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(Cp1250Upper, MapsSmallLetterToCapital)
{
    EXPECT_EQ(Cp1250::toUpper(GetParam().small), GetParam().capital);
}

INSTANTIATE_TEST_SUITE_P(Letters, Cp1250Upper, ::testing::Values(
    UpperCase{'a', 'A'}, UpperCase{'z', 'Z'},
    UpperCase{0xB9, 0xA5},  // ą Ą
    UpperCase{0xE6, 0xC6},  // ć Ć
    UpperCase{0xEA, 0xCA},  // ę Ę
    UpperCase{0xB3, 0xA3},  // ł Ł
    UpperCase{0xF1, 0xD1},  // ń Ń
    UpperCase{0xF3, 0xD3},  // ó Ó
    UpperCase{0x9C, 0x8C},  // ś Ś
    UpperCase{0x9F, 0x8F},  // ź Ź
    UpperCase{0xBF, 0xAF},  // ż Ż
    UpperCase{0x9A, 0x8A},  // š Š
    UpperCase{0xE4, 0xC4},  // ä Ä
    UpperCase{0xBE, 0xBC},  // ľ Ľ
    UpperCase{0xFE, 0xDE},  // ţ Ţ
    UpperCase{0xDF, 0xDF},  // ß has no capital in the code page
    UpperCase{0xB5, 0xB5},  // µ neither
    UpperCase{0xF7, 0xF7},  // ÷ is no letter
    UpperCase{'A', 'A'}, UpperCase{'1', '1'}, UpperCase{0xA5, 0xA5}));

TEST(Cp1250, UpperCasingATextKeepsItsLength)
{
    EXPECT_EQ(Cp1250::toUpper(QStringLiteral("ul. krótka straße")),
              QStringLiteral("UL. KRÓTKA STRAßE"));
    EXPECT_EQ(Cp1250::toUpper(QByteArray("ul. kr\xF3tka")), QByteArray("UL. KR\xD3TKA"));
}
