/*
 * Checks how the lines of a pharmacy's name are joined into one text, and which part of it counts
 * as the address. Both answers rest on the same question, whether the second line is an address.
 */
#include "model/pharmacies/PharmacyAddress.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AddressCase {
    const char *what;
    QStringList lines;
    const char *text; // pharmacyText
    // Empty where the second line belongs to the name or is blank.
    const char *address;
};

void PrintTo(const AddressCase &c, std::ostream *os)
{
    *os << c.what;
}

class PharmacyLines : public ::testing::TestWithParam<AddressCase> {};

// A comma only where the second line is an address: an imported name split
// over two lines reads as one name again.
TEST_P(PharmacyLines, JoinWithACommaOnlyBeforeAnAddress)
{
    const AddressCase &c = GetParam();
    EXPECT_EQ(pharmacyText(c.lines).toStdString(), c.text) << c.what;
    EXPECT_EQ(nameAndAddress(c.lines).address.toStdString(), c.address) << c.what;
}

// Neither a number nor a street word decides alone: PL. WOLNOŚCI has no number and KOŚCIUSZKI 12
// no street word, yet both are addresses, while NR 5 has a number and stays in the name.
// ULTRAMARYNA begins with the letters of UL. but is not a street.
INSTANTIATE_TEST_SUITE_P(Lines, PharmacyLines, ::testing::Values(
    AddressCase{"a street with its number", {"APTEKA POD LWEM", "UL. DŁUGA 5"}, "APTEKA POD LWEM, UL. DŁUGA 5",
                "UL. DŁUGA 5"},
    AddressCase{"a square, no number", {"APTEKA ŹRÓDŁO", "PL. WOLNOŚCI"}, "APTEKA ŹRÓDŁO, PL. WOLNOŚCI",
                "PL. WOLNOŚCI"},
    AddressCase{"a market square with its number", {"APTEKA CENTRUM", "RYNEK 1"}, "APTEKA CENTRUM, RYNEK 1",
                "RYNEK 1"},
    AddressCase{"a house number alone makes an address", {"APTEKA", "KOŚCIUSZKI 12"}, "APTEKA, KOŚCIUSZKI 12",
                "KOŚCIUSZKI 12"},
    AddressCase{"a name split by an import", {"APTEKA DBAM O", "ZDROWIE"}, "APTEKA DBAM O ZDROWIE", ""},
    AddressCase{"a pharmacy's number is its name", {"APTEKA", "NR 5"}, "APTEKA NR 5", ""},
    AddressCase{"a street word inside a name is none", {"APTEKA", "ULTRAMARYNA"}, "APTEKA ULTRAMARYNA", ""},
    AddressCase{"one line", {"APTEKA NOWA"}, "APTEKA NOWA", ""},
    AddressCase{"blank second line", {"APTEKA NOWA", "   "}, "APTEKA NOWA", ""}));

} // namespace
