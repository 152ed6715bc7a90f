/*
 * Runs one conversion, from settings text to a 32-bit signed integer, over a table of texts.
 * Decimal digits may have one sign, and hexadecimal ones follow "$" or "0x". Anything left over
 * after the digits, or a value out of range, gives the caller's default.
 */
#include "model/settings/IniInteger.h"

#include <gtest/gtest.h>

namespace {

// Stands for a refused text, so no row may use it as a real result.
constexpr qint32 kDefault = -777;

struct IntegerCase
{
    const char *text;
    qint32 value; // kDefault: the text is not a number
};

void PrintTo(const IntegerCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

} // namespace

TEST_P(IniIntegerTest, ConvertsOrGivesTheDefault)
{
    EXPECT_EQ(parseIniInteger(QByteArray(GetParam().text), kDefault), GetParam().value);
}

// Hexadecimal is limited to 32 bits and read as a bit pattern: $FFFFFFFF gives -1, and $100000000
// needs a 33rd bit and is refused. Leading zeros do not count, so the nine digits of $000000001
// pass. The smallest value is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, IniIntegerTest, ::testing::Values(
    IntegerCase{"257", 257},
    IntegerCase{"-1", -1},
    IntegerCase{"+7", 7},
    IntegerCase{"007", 7},
    IntegerCase{" 42", 42},
    IntegerCase{"\t42", 42},
    IntegerCase{"2147483647", 2147483647},
    IntegerCase{"-2147483648", -2147483647 - 1},
    IntegerCase{"2147483648", kDefault},
    IntegerCase{"-2147483649", kDefault},
    IntegerCase{"99999999999999999999", kDefault},
    IntegerCase{"0x3", 3},
    IntegerCase{"0X1f", 31},
    IntegerCase{"$A", 10},
    IntegerCase{"$a", 10},
    IntegerCase{" $A", 10},
    IntegerCase{"$FFFFFFFF", -1},
    IntegerCase{"$80000000", -2147483647 - 1},
    IntegerCase{"$7FFFFFFF", 2147483647},
    IntegerCase{"$000000001", 1},
    IntegerCase{"$100000000", kDefault},
    IntegerCase{"0x", kDefault},
    IntegerCase{"0X", kDefault},
    IntegerCase{"0", 0},
    IntegerCase{"00", 0},
    IntegerCase{" 0x3", kDefault}, // "0x" counts only at the very start
    IntegerCase{"$", kDefault},
    IntegerCase{"-$A", kDefault},
    IntegerCase{"$-A", kDefault},
    IntegerCase{"--7", kDefault},
    IntegerCase{"+-7", kDefault},
    IntegerCase{"-", kDefault},
    IntegerCase{"12abc", kDefault},
    IntegerCase{"1 ", kDefault},
    IntegerCase{"1 2", kDefault},
    IntegerCase{"$G", kDefault},
    IntegerCase{"", kDefault},
    IntegerCase{"   ", kDefault}));
