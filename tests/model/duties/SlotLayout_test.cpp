#include "model/duties/SlotLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LayoutCase {
    qint32 lines;
    quint8 count;
    int enabled;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.lines << " lines x " << int(c.count) << " pharmacies";
}

class SlotLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SlotLayout, EnablesWholePairs)
{
    EXPECT_EQ(EnabledSlotCount(GetParam().lines, GetParam().count), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Settings, SlotLayout, ::testing::Values(
    LayoutCase{2, 2, 4}, LayoutCase{1, 1, 2}, LayoutCase{2, 1, 2},
    LayoutCase{1, 3, 4},     // an odd count of one-line pharmacies gets a slot more
    LayoutCase{2, 3, 6}, LayoutCase{2, 8, 16}, LayoutCase{1, 8, 8},
    LayoutCase{1, 15, 16},
    LayoutCase{2, 9, 0},     // p = 18
    LayoutCase{2, 0, 0}, LayoutCase{0, 5, 0},
    LayoutCase{258, 3, 6},   // only the low byte of the line count counts
    LayoutCase{2, 129, 2})); // 258 keeps its low byte: p = 2

} // namespace
