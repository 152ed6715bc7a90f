/*
 * Checks the list that keeps duties sorted by their date key and shows them to Qt views as a
 * model. Records come in through assign, which sorts them all at once, or through insert, which
 * finds the place for one; both must leave records of the same date in the order they came. The
 * tests read the result back by row, through keys, key and record, and one listens to the model's
 * signals.
 */
#include "model/duties/DutyList.h"

#include "support/FixtureDuty.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Copies the keys so that a whole list can be compared at once. Both iterators must belong to one
// container, so this relies on keys() not building a new one for each call.
QStringList keys(const DutyList &list)
{
    return QStringList(list.keys().begin(), list.keys().end());
}

} // namespace

// insert returns the row the record got. The second 2024-03-05 gets row 1, after its equal and
// before 2024-11-30.
TEST(DutyList, InsertKeepsKeyOrderAndPutsEqualKeysAfterExistingOnes)
{
    DutyList list;
    EXPECT_EQ(list.insert(makeDuty(2024, 11, 30)), 0);
    EXPECT_EQ(list.insert(makeDuty(2024, 3, 5, "FIRST")), 0);
    EXPECT_EQ(list.insert(makeDuty(2024, 3, 5, "SECOND")), 1);
    EXPECT_EQ(list.insert(makeDuty(2025, 1, 1)), 3);
    EXPECT_EQ(list.insert(makeDuty(999, 12, 31)), 0); // " 999-..." sorts before "2024-..."

    EXPECT_EQ(keys(list),
              QStringList({" 999-12-31", "2024-03-05", "2024-03-05", "2024-11-30", "2025-01-01"}));
    // FIRST and SECOND went in at rows 0 and 1; the year 999 put before them moved both down by
    // one.
    EXPECT_EQ(list.record(1).line(1), QByteArray("FIRST"));
    EXPECT_EQ(list.record(2).line(1), QByteArray("SECOND"));
}

// Only the dates are compared in sorting, so A, B and C keep their order while the February record
// moves to the front.
TEST(DutyList, AssignSortsStablySoEqualKeysKeepTheirOrder)
{
    DutyList list;
    list.assign({makeDuty(2024, 3, 1, "A"), makeDuty(2024, 2, 1), makeDuty(2024, 3, 1, "B"),
                 makeDuty(2024, 3, 1, "C")});
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.key(0), QStringLiteral("2024-02-01"));
    EXPECT_EQ(list.record(1).line(1), QByteArray("A"));
    EXPECT_EQ(list.record(2).line(1), QByteArray("B"));
    EXPECT_EQ(list.record(3).line(1), QByteArray("C"));
}

// Two entries share 2024-03-01 and the lower row, 1, is the answer. A key that is absent gives -1,
// whether it would fall between entries or past the end, and not the row where it would belong.
TEST(DutyList, IndexOfFindsTheFirstEntryWithTheKey)
{
    DutyList list;
    list.assign({makeDuty(2024, 1, 1), makeDuty(2024, 3, 1, "A"), makeDuty(2024, 3, 1, "B"),
                 makeDuty(2024, 5, 1)});
    EXPECT_EQ(list.indexOf(QStringLiteral("2024-03-01")), 1);
    EXPECT_EQ(list.indexOf(QStringLiteral("2024-01-01")), 0);
    EXPECT_EQ(list.indexOf(QStringLiteral("2024-05-01")), 3);
    EXPECT_EQ(list.indexOf(QStringLiteral("2024-04-01")), -1);
    EXPECT_EQ(list.indexOf(QStringLiteral("2099-01-01")), -1);
    EXPECT_EQ(DutyList().indexOf(QStringLiteral("2024-03-01")), -1);
}

// The valid rows are 0 to count - 1, so with two entries both -1 and 2 are refused and the list
// stays as it was.
TEST(DutyList, RemoveAtRefusesIndexesOutOfRange)
{
    DutyList list;
    list.assign({makeDuty(2024, 1, 1), makeDuty(2024, 2, 1)});
    EXPECT_FALSE(list.removeAt(-1));
    EXPECT_FALSE(list.removeAt(2));
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_EQ(keys(list), QStringList({"2024-02-01"}));
}

// The oldest entries are the first rows because the list is sorted. Asking for five when one is
// left empties the list and goes no further.
TEST(DutyList, RemoveFirstDropsTheOldestEntriesAndStopsAtTheEnd)
{
    DutyList list;
    list.assign({makeDuty(2024, 1, 1), makeDuty(2024, 2, 1), makeDuty(2024, 3, 1)});
    list.removeFirst(2);
    EXPECT_EQ(keys(list), QStringList({"2024-03-01"}));
    list.removeFirst(0);
    EXPECT_EQ(list.count(), 1);
    list.removeFirst(5);
    EXPECT_EQ(list.count(), 0);
}

TEST(DutyList, ViewsSeeTheKeysAndEveryChange)
{
    DutyList list;
    QList<int> inserted, removed;
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        // One insert reports one row, so first and last are the same.
        EXPECT_EQ(first, last);
        inserted << first;
    });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex &, int first, int) { removed << first; });
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });

    // assign replaces everything and is announced as a single reset. The insert then lands in row
    // 1, between January and May, and removing row 0 drops January, which leaves March on top.
    list.assign({makeDuty(2024, 5, 1), makeDuty(2024, 1, 1)});
    list.insert(makeDuty(2024, 3, 1));
    list.removeAt(0);

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserted, QList<int>({1}));
    EXPECT_EQ(removed, QList<int>({0}));
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(0), Qt::DisplayRole).toString(), QStringLiteral("2024-03-01"));
    EXPECT_FALSE(list.data(list.index(5), Qt::DisplayRole).isValid());
}

TEST(DutyList, AssignsAHundredThousandRecordsInOrderKeepingTiesInGivenOrder)
{
    // Ten years of dates in a scrambled order, each date about 27 times: the
    // sort must not be quadratic, keys must come out in date order and the
    // records of one date in the order they were given.
    std::mt19937 random(20240215);
    // Offsets 0 to 3652 cover 3653 days, from 2015-01-01 to 2024-12-31.
    std::uniform_int_distribution<int> dayOffset(0, 3652);
    std::vector<DutyRecord> records;
    const QDate first(2015, 1, 1);
    for (int i = 0; i < 100000; ++i) {
        const QDate d = first.addDays(dayOffset(random));
        records.push_back(makeDuty(d.year(), d.month(), d.day(), QByteArray::number(i)));
    }
    DutyList list;
    list.assign(std::move(records));
    ASSERT_EQ(list.count(), 100000);
    // Comparing neighbours is enough to prove the whole order. ASSERT stops at the first mistake,
    // which keeps a broken sort from printing thousands of failures.
    for (int i = 1; i < list.count(); ++i) {
        ASSERT_LE(list.key(i - 1), list.key(i)) << i;
        if (list.key(i - 1) == list.key(i)) {
            ASSERT_LT(list.record(i - 1).line(1).toInt(), list.record(i).line(1).toInt()) << i;
        }
    }
}
