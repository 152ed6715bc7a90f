/*
 * Checks a sorted list model of pharmacy names: inserting returns the row a name landed on,
 * assigning sorts a whole set, and a row is offered both as decoded text and as its Windows-1250
 * bytes.
 */
#include "model/pharmacies/PharmacyList.h"

#include <gtest/gtest.h>

TEST(PharmacyList, InsertPutsNamesInPolishOrderAndEqualNamesAfterExistingOnes)
{
    PharmacyList list;
    EXPECT_EQ(list.insert("\xA3" "ABEDZIA"), 0);   // Ł...
    EXPECT_EQ(list.insert("LIPOWA"), 0);            // L before Ł
    // The literal is split because a hex escape swallows following hex digits: \xD3D would be one
    // escape, not Ó and D.
    EXPECT_EQ(list.insert("\x8F" "R\xD3" "D\xA3" "O"), 2); // Ź after Ł
    EXPECT_EQ(list.insert("LIPOWA"), 1);            // duplicates accepted, after the first
    EXPECT_EQ(list.insert(""), 0);                  // blank names accepted
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.name(1), QByteArray("LIPOWA"));
    EXPECT_EQ(list.name(2), QByteArray("LIPOWA"));
}

TEST(PharmacyList, AssignSortsAndKeepsTrailingBlanks)
{
    PharmacyList list;
    list.assign({"ZIELONA", "APTEKA  ", "\xA5" "PTEKA", "APTEKA"});
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.name(0), QByteArray("APTEKA"));
    EXPECT_EQ(list.name(1), QByteArray("APTEKA  "));
    EXPECT_EQ(list.name(2), QByteArray("\xA5" "PTEKA"));
    EXPECT_EQ(list.name(3), QByteArray("ZIELONA"));
}

TEST(PharmacyList, ShowsDecodedNamesAndGivesTheirBytes)
{
    PharmacyList list;
    list.insert("\xAF\xD3\xA3TA");
    const QModelIndex row = list.index(0);
    EXPECT_EQ(list.data(row, Qt::DisplayRole).toString(), QStringLiteral("ŻÓŁTA"));
    EXPECT_EQ(list.data(row, PharmacyList::NameBytesRole).toByteArray(), QByteArray("\xAF\xD3\xA3TA"));
    // Row 1 is past the end of a one-row list, so the removal is refused.
    EXPECT_FALSE(list.removeAt(1));
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_EQ(list.rowCount(), 0);
}
