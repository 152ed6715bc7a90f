#include "model/duties/TodaysDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

void Fill(DutyList &list, std::initializer_list<std::array<int, 3>> dates)
{
    std::vector<DutyRecord> records;
    for (const auto &[year, month, day] : dates) {
        DutyRecord record;
        record.Year = year;
        record.Month = month;
        record.Day = day;
        records.push_back(record);
    }
    list.assign(std::move(records));
}

struct TodayCase {
    const char *today;
    quint8 exactDateOnly;
    int index;
};

void PrintTo(const TodayCase &c, std::ostream *os)
{
    *os << c.today << ", zgodny=" << int(c.exactDateOnly);
}

class FindTodaysDutyTest : public ::testing::TestWithParam<TodayCase> {};

TEST_P(FindTodaysDutyTest, PicksTheDutyThatApplies)
{
    DutyList list;
    Fill(list, {{2024, 1, 1}, {2024, 2, 1}, {2024, 2, 1}, {2024, 3, 1}});
    EXPECT_EQ(FindTodaysDuty(list, QString::fromLatin1(GetParam().today), GetParam().exactDateOnly),
              GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Days, FindTodaysDutyTest, ::testing::Values(
    TodayCase{"2024-02-15", 0, 1},   // the first of the two 2024-02-01 duties
    TodayCase{"2023-12-31", 0, 0},   // all in the future: the earliest
    TodayCase{"2024-03-01", 0, 3},
    TodayCase{"2030-01-01", 0, 3},
    TodayCase{"2024-02-15", 1, -1},
    TodayCase{"2024-02-01", 1, 1},
    TodayCase{"2024-03-01", 1, 3},
    TodayCase{"2024-02-15", 2, 0}));

TEST(FindTodaysDuty, EmptyListHasNone)
{
    const DutyList empty;
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 0), -1);
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 1), -1);
    EXPECT_EQ(FindTodaysDuty(empty, QStringLiteral("2024-02-15"), 7), -1);
}

} // namespace
