/*
 * Checks the search for a pharmacy by what a user typed. The index is built from the stored names,
 * and find compares normalised forms, first with whole names and then with first lines, and
 * returns the kind of match with the stored name.
 */
#include "model/pharmacies/PharmacyIndex.h"

#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The rows below refer to entries by position, so a new one belongs at the end. Some literals are
// split because a hex escape would otherwise swallow a following letter such as C or D.
const std::vector<QByteArray> kList = {
    padded("APTEKA POD LWEM", "UL. D\xA3UGA 5"),
    padded("APTEKA CENTRUM", "RYNEK 1"),
    padded("APTEKA CENTRUM", "UL. KR\xD3TKA 2"),
    padded("APTEKA CENTRUM"),          // the name alone, 20 characters
    "NOWA APTEKA",                     // a scrolling board's unpadded name
    padded(""),                        // a blank entry
    padded("APTEKA \x8F" "R\xD3" "D\xA3O", "PL. WOLNO\x8C" "CI 12"),
};

struct FindCase
{
    const char *what;
    QByteArray typed;
    PharmacyIndex::Found found;
    // The stored bytes with their padding, not the typed text; empty when nothing is found.
    QByteArray name;
};

void PrintTo(const FindCase &c, std::ostream *os)
{
    *os << c.what;
}

class PharmacyIndexTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(PharmacyIndexTest, FindsByWholeNameOrFirstLine)
{
    const PharmacyIndex index(kList);
    const PharmacyIndex::Match match = index.find(GetParam().typed);
    EXPECT_EQ(match.found, GetParam().found);
    EXPECT_EQ(match.name, GetParam().name);
}

// APTEKA CENTRUM is the whole of kList[3] and also the first line of two other entries; the whole
// name wins, so the answer is not Ambiguous. APTEKA alone begins many names but equals no first
// line. Blank input finds nothing, although the list has a blank entry.
INSTANTIATE_TEST_SUITE_P(Names, PharmacyIndexTest, ::testing::Values(
    FindCase{"whole name, padded", padded("APTEKA POD LWEM", "UL. D\xA3UGA 5"), PharmacyIndex::WholeName, kList[0]},
    FindCase{"whole name, one space between the lines", "APTEKA POD LWEM UL. D\xA3UGA 5",
             PharmacyIndex::WholeName, kList[0]},
    FindCase{"case and runs of spaces", "  apteka   pod lwem  ul. d\xB3uga 5 ", PharmacyIndex::WholeName, kList[0]},
    FindCase{"first line", "Apteka pod Lwem", PharmacyIndex::FirstLine, kList[0]},
    FindCase{"name, address", "Apteka pod Lwem, ul. D\xB3uga 5", PharmacyIndex::WholeName, kList[0]},
    FindCase{"without the Polish marks", "APTEKA POD LWEM UL. DLUGA 5", PharmacyIndex::WholeName, kList[0]},
    FindCase{"first line without marks", "apteka zrodlo", PharmacyIndex::FirstLine, kList[6]},
    FindCase{"a whole name before first lines", "APTEKA CENTRUM", PharmacyIndex::WholeName, kList[3]},
    FindCase{"unpadded name", "nowa apteka", PharmacyIndex::WholeName, kList[4]},
    FindCase{"not on the list", "APTEKA POD ORŁEM", PharmacyIndex::NotFound, {}},
    FindCase{"part of a name", "APTEKA", PharmacyIndex::NotFound, {}},
    FindCase{"blank", "   ", PharmacyIndex::NotFound, {}}));

TEST(PharmacyIndex, AFirstLineOfSeveralPharmaciesIsAmbiguous)
{
    // Here no entry consists of the first line alone, so nothing settles the choice between the
    // two addresses.
    const PharmacyIndex index({padded("APTEKA CENTRUM", "RYNEK 1"), padded("APTEKA CENTRUM", "UL. KR\xD3TKA 2")});
    EXPECT_EQ(index.find("apteka centrum").found, PharmacyIndex::Ambiguous);
    // The same entry twice is one pharmacy.
    const PharmacyIndex twice({padded("APTEKA CENTRUM", "RYNEK 1"), padded("APTEKA CENTRUM", "RYNEK 1")});
    EXPECT_EQ(twice.find("apteka centrum").found, PharmacyIndex::FirstLine);
}

TEST(PharmacyIndex, NormalisedFormIsUpperCaseWithoutMarksSpacesOrCommas)
{
    // The spaces between words go as well: the first word gives ZOLW, the single letter A, and the
    // last five letters SZCEN, all run together.
    EXPECT_EQ(PharmacyIndex::normalised(" \xBF\xF3\xB3w,  \xB9 \x9C\x9F\xE6\xEA\xF1"), QByteArray("ZOLWASZCEN"));
}

} // namespace
