/*
 * Checks where a dragged pharmacy name lands on the duty board and how places map to slots, with
 * one or two lines per pharmacy.
 */
#include "model/duties/SlotDrop.h"

#include <gtest/gtest.h>

namespace {

// The blanks pad the name to 20 bytes, so the street begins where the second line does.
const QByteArray kName = QByteArray("APTEKA") + QByteArray(14, ' ') + "UL. D\xA3UGA 5";

TEST(DropNameOnSlot, OneLinePerPharmacyFillsTheSlotDroppedOn)
{
    const SlotDrop drop = DropNameOnSlot(0, 1, 5, kName);
    EXPECT_EQ(drop.firstSlot, 5);
    EXPECT_EQ(drop.slotCount, 1);
    EXPECT_EQ(drop.texts[0], QByteArray("APTEKA"));
}

TEST(DropNameOnSlot, TwoLinesFillThePairWhicheverSlotReceivesIt)
{
    // Pairs start at odd slots, so 3 and 4 both give 3.
    for (int slot : {3, 4}) {
        const SlotDrop drop = DropNameOnSlot(0, 2, slot, kName);
        EXPECT_EQ(drop.firstSlot, 3) << slot;
        EXPECT_EQ(drop.slotCount, 2);
        EXPECT_EQ(drop.texts[0], QByteArray("APTEKA"));
        EXPECT_EQ(drop.texts[1], QByteArray("UL. D\xA3UGA 5"));
    }
    // A short name on the two-line board: the second line is 20 spaces.
    EXPECT_EQ(DropNameOnSlot(0, 2, 16, "APTEKA").texts[1], QByteArray(20, ' '));
    // With 1 as the first argument the missing second line is empty instead of blanks.
    EXPECT_EQ(DropNameOnSlot(1, 2, 16, "APTEKA").texts[1], QByteArray());
}

struct PlaceCase
{
    qint32 linesPerPharmacy;
    quint8 pharmacyCount;
    int places;
};

class PlaceCountTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceCountTest, CountsSlotsOrPairs)
{
    EXPECT_EQ(PlaceCount(GetParam().linesPerPharmacy, GetParam().pharmacyCount), GetParam().places);
}

// More than eight pharmacies on two lines, or none at all, leave no places.
INSTANTIATE_TEST_SUITE_P(Layouts, PlaceCountTest, ::testing::Values(
    PlaceCase{2, 2, 2}, PlaceCase{2, 8, 8}, PlaceCase{2, 1, 1},
    PlaceCase{1, 2, 2}, PlaceCase{1, 3, 4}, // whole pairs: three slots give four places
    PlaceCase{1, 8, 8}, PlaceCase{2, 9, 0}, PlaceCase{2, 0, 0}));

TEST(PlaceFirstSlot, IsThePlaceOrItsPair)
{
    // Place 3 with two lines starts at (3 - 1) * 2 + 1 = 5.
    EXPECT_EQ(PlaceFirstSlot(1, 3), 3);
    EXPECT_EQ(PlaceFirstSlot(2, 3), 5);
    EXPECT_EQ(PlaceFirstSlot(2, 8), 15);
}

} // namespace
