/*
 * Checks comparePolish, which orders Windows-1250 byte strings by the Polish alphabet, and
 * polishLess, which has to agree with it. The table holds pairs in sorted order, each showing one
 * rule, and a parameterised test compares them in both directions. The pairs show letters deciding
 * first, with case and foreign accents settling what would otherwise be a tie.
 */
#include "model/pharmacies/PolishCollation.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

struct Ordered
{
    const char *why;
    QByteArray first;
    QByteArray second;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter instead of
// the raw bytes of the struct.
void PrintTo(const Ordered &c, std::ostream *os)
{
    *os << c.why;
}

class PolishOrder : public ::testing::TestWithParam<Ordered> {};

} // namespace

TEST_P(PolishOrder, FirstSortsBeforeSecond)
{
    const Ordered &c = GetParam();
    EXPECT_LT(comparePolish(c.first, c.second), 0);
    // The reversed call catches a comparison that isn't antisymmetric, which would break sorting.
    EXPECT_GT(comparePolish(c.second, c.first), 0);
    EXPECT_TRUE(polishLess(c.first, c.second));
    EXPECT_FALSE(polishLess(c.second, c.first));
}

// Windows-1250: Ą A5, ą B9, Ł A3, ł B3, Ó D3, Ś 8C, Ź 8F, Ż AF, ż BF, Ć C6,
// Ä C4, Č C8, Š 8A, ß DF.
INSTANTIATE_TEST_SUITE_P(Pairs, PolishOrder, ::testing::Values(
    Ordered{"A before Ą, whatever follows", "AZ", "\xA5" "A"},
    Ordered{"Ą before B", "\xA5Z", "BA"},
    Ordered{"L before Ł", "LZ", "\xA3" "A"},
    Ordered{"Ł before M", "\xA3Z", "MA"},
    Ordered{"O before Ó", "OZ", "\xD3" "A"},
    Ordered{"S before Ś", "SZ", "\x8C" "A"},
    Ordered{"Z before Ź", "ZZ", "\x8F" "A"},
    Ordered{"Ź before Ż", "\x8FZ", "\xAF" "A"},
    Ordered{"Ż last", "\xAF", "\xBF" "A"},
    Ordered{"space before letters", "A B", "AA"},
    Ordered{"digits before letters", "A9", "AA"},
    Ordered{"space before digits", "A 9", "A0"},
    Ordered{"small letters like capitals", "ab", "AC"},
    Ordered{"small Polish letters like capitals", "\xB9" "B", "\xA5" "C"},
    Ordered{"capital before small when otherwise equal", "\xA5", "\xB9"},
    Ordered{"Ä with A", "\xC4" "B", "AC"},
    Ordered{"Č with C, before Ć", "\xC8Z", "\xC6" "A"},
    Ordered{"Š with S, before Ś", "\x8AZ", "\x8C" "A"},
    Ordered{"ß with S", "\xDF" "A", "TA"},
    Ordered{"plain A before Ä when otherwise equal", "A", "\xC4"},
    Ordered{"a text before its continuation", "APTEKA", "APTEKA "},
    Ordered{"empty text first", "", " "}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// A result of 0 means identical bytes, so A and a keep a fixed order rather than tying.
TEST(PolishCollation, OnlyEqualBytesCompareEqual)
{
    EXPECT_EQ(comparePolish("APTEKA \xA3", "APTEKA \xA3"), 0);
    EXPECT_EQ(comparePolish("", ""), 0);
    EXPECT_NE(comparePolish("A", "a"), 0);
}
