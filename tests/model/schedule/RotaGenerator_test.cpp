/*
 * Checks that generateRota deals a queue of pharmacies onto successive duties, each duty going on
 * in the queue where the one before it stopped. A plan holds the queue, the first and last dates,
 * the days per duty and the pharmacies at once; the layout beside it sets the lines per pharmacy
 * and the places. The rows are compared directly, then put into a list through applyScheduleRows,
 * and plans that break a rule must give an error and no rows.
 */
#include "model/schedule/RotaGenerator.h"

#include "model/schedule/SchedulePreview.h"
#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const std::vector<QByteArray> kThree = {
    padded("APTEKA A", "UL. PIERWSZA 1"),
    padded("APTEKA B", "UL. DRUGA 2"),
    padded("APTEKA C", "UL. TRZECIA 3"),
};

struct Turn
{
    QByteArray date;
    QByteArray first;
    QByteArray second;
    bool operator==(const Turn &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Turn;
// a failed comparison then prints dates and names.
void PrintTo(const Turn &turn, std::ostream *os)
{
    *os << turn.date.constData() << ": " << turn.first.constData() << " / " << turn.second.constData();
}

std::vector<Turn> turnsOf(const Rota &rota)
{
    std::vector<Turn> turns;
    for (const ScheduleRow &row : rota.rows)
        turns.push_back({DateKey(row.record).toLatin1(), row.record.line(1), row.record.line(3)});
    return turns;
}

// Three pharmacies, two at a time, weekly, over a year's end and the leap day
// of 2028: each week the next two of the order, wrapping around.
TEST(GenerateRota, TakesTheNextPharmaciesInTurn)
{
    // Duty n, counted from 0, starts at pharmacy 2n % 3: the last, n = 10, starts at 20 % 3 = 2,
    // so C and then A. The last date is itself the start of a week and still gets a duty.
    const Rota rota = generateRota({kThree, QDate(2027, 12, 27), QDate(2028, 3, 6), 7, 2}, {2, 2, 0});
    ASSERT_TRUE(rota.ok()) << rota.error.toStdString();
    const std::vector<Turn> expected = {
        {"2027-12-27", "APTEKA A", "APTEKA B"}, {"2028-01-03", "APTEKA C", "APTEKA A"},
        {"2028-01-10", "APTEKA B", "APTEKA C"}, {"2028-01-17", "APTEKA A", "APTEKA B"},
        {"2028-01-24", "APTEKA C", "APTEKA A"}, {"2028-01-31", "APTEKA B", "APTEKA C"},
        {"2028-02-07", "APTEKA A", "APTEKA B"}, {"2028-02-14", "APTEKA C", "APTEKA A"},
        {"2028-02-21", "APTEKA B", "APTEKA C"}, {"2028-02-28", "APTEKA A", "APTEKA B"},
        {"2028-03-06", "APTEKA C", "APTEKA A"}, // 2028-02-29 lies in the week before
    };
    EXPECT_EQ(turnsOf(rota), expected);
}

TEST(GenerateRota, PutsEachPharmacyOnItsPlaceAsADrop)
{
    const Rota rota = generateRota({kThree, QDate(2028, 2, 28), QDate(2028, 3, 1), 1, 1}, {2, 2, 0});
    // Both end dates count: 28 and 29 February and 1 March make three rows, so index 1 is the leap
    // day with the second pharmacy.
    ASSERT_EQ(rota.rows.size(), 3u);
    const ScheduleRow &leapDay = rota.rows[1];
    EXPECT_EQ(DateKey(leapDay.record), QStringLiteral("2028-02-29"));
    EXPECT_EQ(leapDay.line, 0);
    EXPECT_TRUE(leapDay.ok());
    EXPECT_TRUE(leapDay.warnings().isEmpty());
    EXPECT_EQ(leapDay.record.line(1), QByteArray("APTEKA B"));
    EXPECT_EQ(leapDay.record.line(2), QByteArray("UL. DRUGA 2"));
    EXPECT_TRUE(leapDay.record.line(3).isEmpty()); // one pharmacy at a time: place 2 stays empty
    EXPECT_EQ(leapDay.record.OwnDuty, 0);

    // One line per pharmacy: the first lines only, slot after slot.
    const Rota single = generateRota({kThree, QDate(2028, 1, 1), QDate(2028, 1, 1), 1, 3}, {1, 3, 0});
    // The same first and last date still makes one duty, and three at once are accepted because
    // this layout has three places.
    ASSERT_EQ(single.rows.size(), 1u);
    EXPECT_EQ(single.rows[0].record.line(1), QByteArray("APTEKA A"));
    EXPECT_EQ(single.rows[0].record.line(2), QByteArray("APTEKA B"));
    EXPECT_EQ(single.rows[0].record.line(3), QByteArray("APTEKA C"));
}

// The rows are an import's: the preview classifies and adds them.
TEST(GenerateRota, RowsGoThroughThePreview)
{
    const Rota rota = generateRota({kThree, QDate(2027, 1, 1), QDate(2027, 12, 31), 1, 2}, {2, 2, 0});
    ASSERT_EQ(rota.rows.size(), 365u);
    DutyList list;
    EXPECT_EQ(applyScheduleRows(rota.rows, list, false).added, 365);
    EXPECT_EQ(list.key(364), QStringLiteral("2027-12-31"));
    EXPECT_EQ(list.record(364).line(1), QByteArray("APTEKA C")); // duty 364 starts at 728 % 3 = 2
}

struct PlanCase
{
    const char *what;
    RotaPlan plan;
    QString error;
};

void PrintTo(const PlanCase &c, std::ostream *os)
{
    *os << c.what;
}

class RotaPlanErrorTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RotaPlanErrorTest, MakesNoRota)
{
    // The layout has two places, which is where the upper limit of 2 in the expected messages
    // comes from.
    const Rota rota = generateRota(GetParam().plan, {2, 2, 0});
    EXPECT_EQ(rota.error, GetParam().error);
    EXPECT_TRUE(rota.rows.empty());
}

const QDate kJan1(2027, 1, 1);
const QDate kJan31(2027, 1, 31);

// Each plan breaks one rule and keeps the others, so the message shows which check refused it. In
// the last case 2 at once fits the two places but exceeds the queue of 1, so it gets the queue's
// message and not the places' one.
INSTANTIATE_TEST_SUITE_P(Plans, RotaPlanErrorTest, ::testing::Values(
    PlanCase{"no pharmacies", {{}, kJan1, kJan31, 1, 1},
             QStringLiteral("Wybierz apteki, które mają dyżury po kolei.")},
    PlanCase{"no last date", {kThree, kJan1, QDate(), 1, 1},
             QStringLiteral("Podaj pierwszy i ostatni dzień harmonogramu.")},
    PlanCase{"last before first", {kThree, kJan31, kJan1, 1, 1},
             QStringLiteral("Ostatni dzień harmonogramu jest przed pierwszym.")},
    PlanCase{"no days", {kThree, kJan1, kJan31, 0, 1},
             QStringLiteral("Dyżur musi trwać co najmniej jeden dzień.")},
    PlanCase{"none at once", {kThree, kJan1, kJan31, 1, 0},
             QStringLiteral("Liczba aptek na dyżurze musi być od 1 do 2 (tyle miejsc ma dyżur).")},
    PlanCase{"more at once than places", {kThree, kJan1, kJan31, 1, 3},
             QStringLiteral("Liczba aptek na dyżurze musi być od 1 do 2 (tyle miejsc ma dyżur).")},
    PlanCase{"more at once than pharmacies", {{kThree[0]}, kJan1, kJan31, 1, 2},
             QStringLiteral("Na dyżurze nie może być więcej aptek (2), niż jest ich w kolejce (1).")}));

} // namespace
