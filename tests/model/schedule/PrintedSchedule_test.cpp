/*
 * Checks how a list of duties becomes the rows of a printed schedule, and which range of dates is
 * offered for printing. One shared list of five records is built afresh for each test that needs
 * duties, and the expected rows are constants picked by the cases. The same list is read in two
 * modes: a duty either lasts until the next one starts or applies on its date alone. The special
 * records in the list, such as a date that does not exist or two duties on one day, explain most
 * of the expected results.
 */
#include "model/schedule/PrintedSchedule.h"

#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr ScheduleLayout kLayout{2, 2, 0};

// 20.02.2027 is a Saturday, 08.03.2027 a Monday. 2027-02-29 is no day: the
// date field allows it, and from the date on it applies from 1 March.
void fill(DutyList &list)
{
    DutyRecord x = makeDuty(2027, 2, 20, "APTEKA X");
    x.setLine(2, "UL. X 1");
    // The blanks around the name must be gone in print, where it is "APTEKA W".
    x.setLine(3, "  APTEKA W  ");
    // A line of blanks stands for no address, so the second pharmacy prints with its name alone.
    x.setLine(4, QByteArray(20, ' '));
    // The literal is split after A3 because a hex escape takes every hex digit that follows, and
    // the A of "ASNY" is one.
    DutyRecord own = makeDuty(2027, 3, 15, "DY\xAFUR W\xA3" "ASNY");
    own.OwnDuty = 1;
    // Two records share 8 March and the first one is printed; "DRUGA Z TEGO DNIA" is in no
    // expected row. The lower-case name comes out in capitals.
    list.assign({x, makeDuty(2027, 2, 29, "APTEKA Y"), makeDuty(2027, 3, 8, "apteka z"),
                 makeDuty(2027, 3, 8, "DRUGA Z TEGO DNIA"), own});
}

struct Printed
{
    QString period;
    QString weekday;
    // One list of lines for each pharmacy: the name, then the address if there is one.
    std::vector<QStringList> pharmacies;
    bool ownDuty;
    bool operator==(const Printed &) const = default;
};

void PrintTo(const Printed &p, std::ostream *os)
{
    *os << p.period.toStdString() << " (" << p.weekday.toStdString() << ")";
    for (const QStringList &lines : p.pharmacies)
        *os << " [" << lines.join(QStringLiteral(" / ")).toStdString() << "]";
    if (p.ownDuty)
        *os << " own";
}

// Ends on 28 February because the duty dated 29 February takes over on 1 March.
const Printed kX{QStringLiteral("20.02.2027 – 28.02.2027"), QStringLiteral("sobota – niedziela"),
                 {{QStringLiteral("APTEKA X"), QStringLiteral("UL. X 1")}, {QStringLiteral("APTEKA W")}}, false};
const Printed kY{QStringLiteral("01.03.2027 – 07.03.2027"), QStringLiteral("poniedziałek – niedziela"),
                 {{QStringLiteral("APTEKA Y")}}, false};
const Printed kZ{QStringLiteral("08.03.2027 – 14.03.2027"), QStringLiteral("poniedziałek – niedziela"),
                 {{QStringLiteral("APTEKA Z")}}, false};
// Without a later duty there is no end, so the period begins with "od" and just the first weekday
// is named.
const Printed kOwn{QStringLiteral("od 15.03.2027"), QStringLiteral("poniedziałek"),
                   {{QStringLiteral("DYŻUR WŁASNY")}}, true};
// These copy from the constants above, so they must stay below them: objects at this level are
// initialised in the order they are written. There is none for kY, whose date does not exist and
// so has no row in this mode.
const Printed kXDay{QStringLiteral("20.02.2027"), QStringLiteral("sobota"), kX.pharmacies, false};
const Printed kZDay{QStringLiteral("08.03.2027"), QStringLiteral("poniedziałek"), kZ.pharmacies, false};
const Printed kOwnDay{QStringLiteral("15.03.2027"), QStringLiteral("poniedziałek"), kOwn.pharmacies, true};

struct ScheduleCase
{
    const char *what;
    quint8 exactDateOnly;
    QDate from;
    QDate to;
    std::vector<Printed> rows;
};

void PrintTo(const ScheduleCase &c, std::ostream *os)
{
    *os << c.what;
}

class PrintedScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(PrintedScheduleTest, GivesEachDutyInRangeWithItsPeriod)
{
    DutyList list;
    fill(list);
    std::vector<Printed> rows;
    for (const PrintedDuty &duty :
         printedSchedule(list, kLayout, GetParam().exactDateOnly, {GetParam().from, GetParam().to}))
        rows.push_back({duty.period, duty.weekday, duty.pharmacies, duty.ownDuty});
    EXPECT_EQ(rows, GetParam().rows);
}

// A duty is kept if any of its days falls in the range, and its period is printed uncut: 5 to 10
// March meets both 1 to 7 and 8 to 14 March. Both ends of the range count, so 8 March to 8 March
// finds a duty, while a range ending on 19 February stops one day short of the first.
INSTANTIATE_TEST_SUITE_P(Modes, PrintedScheduleTest, ::testing::Values(
    ScheduleCase{"from the date on, the whole list", 0, QDate(2027, 1, 1), QDate(2027, 12, 31),
                 {kX, kY, kZ, kOwn}},
    ScheduleCase{"from the date on, duties that overlap the range", 0, QDate(2027, 3, 5), QDate(2027, 3, 10),
                 {kY, kZ}},
    ScheduleCase{"from the date on, the last duty has no end", 0, QDate(2030, 1, 1), QDate(2030, 1, 31),
                 {kOwn}},
    ScheduleCase{"from the date on, before the first duty", 0, QDate(2027, 1, 1), QDate(2027, 2, 19), {}},
    ScheduleCase{"only on the date, the whole list", 1, QDate(2027, 1, 1), QDate(2027, 12, 31),
                 {kXDay, kZDay, kOwnDay}},
    ScheduleCase{"only on the date, a range between duties", 1, QDate(2027, 3, 9), QDate(2027, 3, 14), {}},
    ScheduleCase{"only on the date, one day", 1, QDate(2027, 3, 8), QDate(2027, 3, 8), {kZDay}}));

TEST(PrintedSchedule, KeepsTheDatesOfEachDuty)
{
    DutyList list;
    fill(list);
    const std::vector<PrintedDuty> rows = printedSchedule(list, kLayout, 0, {QDate(2027, 1, 1), QDate(2027, 12, 31)});
    // Five records give four rows, as the second duty of 8 March is left out.
    ASSERT_EQ(rows.size(), 4u);
    // The start is the day the duty really takes effect, not the 29 February in its record.
    EXPECT_EQ(rows[1].start, QDate(2027, 3, 1));
    EXPECT_EQ(rows[1].end, QDate(2027, 3, 7));
    // An invalid date marks the duty that has no end.
    EXPECT_FALSE(rows[3].end.isValid());
}

struct RangeCase
{
    const char *what;
    quint8 exactDateOnly;
    QDate today;
    QDate from;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.what;
}

class DefaultPrintRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(DefaultPrintRangeTest, StartsAtTodaysDutyAndRuns31Days)
{
    DutyList list;
    fill(list);
    const PrintRange range = defaultPrintRange(list, GetParam().exactDateOnly, GetParam().today);
    EXPECT_EQ(range.from, GetParam().from);
    // Adds 31 days to the start, so a range from 8 March runs to 8 April.
    EXPECT_EQ(range.to, GetParam().from.addDays(31));
}

// In the first mode the start moves back to the duty in force: on 3 March that is the one dated 29
// February, which counts from 1 March. Before all duties it moves forward to the first. In the
// second mode it stays at today, with or without a duty.
INSTANTIATE_TEST_SUITE_P(Days, DefaultPrintRangeTest, ::testing::Values(
    RangeCase{"from the date on: the duty's start", 0, QDate(2027, 3, 10), QDate(2027, 3, 8)},
    RangeCase{"from the date on: a day the month lacks", 0, QDate(2027, 3, 3), QDate(2027, 3, 1)},
    RangeCase{"from the date on: before every duty, the first", 0, QDate(2027, 1, 1), QDate(2027, 2, 20)},
    RangeCase{"only on the date: a duty today", 1, QDate(2027, 3, 8), QDate(2027, 3, 8)},
    RangeCase{"only on the date: none today", 1, QDate(2027, 3, 10), QDate(2027, 3, 10)}));

TEST(DefaultPrintRange, WithoutDutiesStartsToday)
{
    const PrintRange range = defaultPrintRange(DutyList(), 0, QDate(2027, 12, 15));
    EXPECT_EQ(range.from, QDate(2027, 12, 15));
    // 15 December plus 31 days is 15 January, so the range also has to cross the end of the year.
    EXPECT_EQ(range.to, QDate(2028, 1, 15));
    EXPECT_EQ(printRangeText(range), QStringLiteral("15.12.2027 – 15.01.2028"));
}

} // namespace
