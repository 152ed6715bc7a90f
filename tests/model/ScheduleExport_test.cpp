#include "model/ScheduleExport.h"

#include "model/ScheduleImport.h"
#include "model/SchedulePreview.h"
#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ScheduleCsv, WritesTheHeaderADutyPerRowAndOwnDuties)
{
    DutyList list;
    DutyRecord own = makeDuty(2027, 1, 2, "DY\xAFUR W\xA3" "ASNY");
    own.OwnDuty = 1;
    DutyRecord ordinary = makeDuty(2027, 1, 1);
    const ScheduleLayout layout{2, 2, 0};
    layout.dropName(ordinary, 1, padded("APTEKA \"POD LWEM\"", "UL. D\xA3UGA 5; LOK. 2"));
    layout.dropName(ordinary, 2, padded("  CENTRUM"));
    list.assign({own, ordinary});

    EXPECT_EQ(scheduleCsv(list, layout),
              "\xEF\xBB\xBF" "data;apteka 1;apteka 2;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
              "2027-01-01;\"APTEKA \"\"POD LWEM\"\"   UL. D\xC5\x81UGA 5; LOK. 2\";\"  CENTRUM\";\r\n"
              "2027-01-02;DY\xC5\xBBUR W\xC5\x81" "ASNY;;tak\r\n");
}

TEST(ScheduleCsv, HasAColumnForEveryPlaceAnyDutyFills)
{
    // One line per pharmacy, two places; a duty made with four.
    DutyList list;
    DutyRecord wide = makeDuty(2027, 1, 1, "A");
    wide.setLine(4, "D");
    list.assign({wide, makeDuty(2027, 1, 2, "B")});
    EXPECT_EQ(scheduleCsv(list, ScheduleLayout{1, 2, 0}),
              "\xEF\xBB\xBF" "data;apteka 1;apteka 2;apteka 3;apteka 4;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
              "2027-01-01;A;;;D;\r\n"
              "2027-01-02;B;;;;\r\n");
    // An empty list: the header alone.
    EXPECT_EQ(scheduleCsv(DutyList(), ScheduleLayout{2, 3, 0}),
              "\xEF\xBB\xBF" "data;apteka 1;apteka 2;apteka 3;dy\xC5\xBCur w\xC5\x82" "asny\r\n");
}

// The list's key of such a year has a blank (" 227-01-01"), which no date
// form reads.
TEST(ScheduleCsv, WritesAYearBelow1000WithFourDigits)
{
    DutyList list;
    list.assign({makeDuty(227, 1, 1, "A")});
    const QByteArray csv = scheduleCsv(list, ScheduleLayout{2, 2, 0});
    EXPECT_TRUE(csv.endsWith("\r\n0227-01-01;A;;\r\n")) << csv.constData();
    const ScheduleImport back = readScheduleCsv(csv, QString(), ScheduleLayout{2, 2, 0}, PharmacyIndex());
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.rows[0].record.Year, 227);
}

// Names of every kind a pharmacy list holds, dropped onto places as the
// window would, on each board kind; and own-duty texts.
const std::vector<QByteArray> kNames = {
    padded("APTEKA \"POD LWEM\"", "UL. D\xA3UGA 5; LOK.2"), // quotes, a semicolon
    padded("\xAF\xD3\xA3W, \x8C\x8F\xA5\xCA\xC6\xD1", "AL. 3 MAJA 1"),      // Polish letters, a comma
    padded("  CENTRUM", "  RYNEK  1"),                      // leading and double spaces
    padded("ABCDEFGHIJKLMNOPQRST", "12345678901234567890"), // both lines full
    padded("NOCNA"),                                        // no second line
    padded("", "UL. POLNA 3"),                              // no first line
    padded("[~] \xC4", "'&'"),                              // characters the board drops
    "APTEKA POD ORLEM UL POLNA 3",                          // unpadded, as on the scrolling board
    "ABCDEFGHIJKLMNOPQR  STUVWX",                           // two spaces before character 21
};

void fillWithEveryKind(DutyList &list, const ScheduleLayout &layout)
{
    std::vector<DutyRecord> records;
    int day = 0;
    for (size_t n = 0; n < kNames.size(); ++n) {
        DutyRecord record = makeDuty(2027, 1, ++day);
        // Each name on the first place, and on a later one after an empty place.
        layout.dropName(record, 1, kNames[n]);
        layout.dropName(record, layout.places(), kNames[(n + 1) % kNames.size()]);
        records.push_back(record);
    }
    DutyRecord own = makeDuty(2028, 2, 29);
    own.OwnDuty = 1;
    own.setLine(1, "DY\xAFUR W\xA3" "ASNY");
    own.setLine(2, "  ZAPRASZAMY  24H");
    own.setLine(3, "TEL. 123");
    own.setLine(4, "(W NOCY)");
    records.push_back(own);
    list.assign(std::move(records));
}

struct RoundTripCase
{
    const char *what;
    ScheduleLayout layout;
    bool namesOnTheList;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.what << (c.namesOnTheList ? ", names on the list" : ", no pharmacy list");
}

class ScheduleRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ScheduleRoundTripTest, ImportGivesBackTheExportedDuties)
{
    const ScheduleLayout layout = GetParam().layout;
    DutyList exported;
    fillWithEveryKind(exported, layout);
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("harmonogram.csv"));
    ASSERT_TRUE(exportScheduleFile(path, exported, layout).ok());

    const PharmacyIndex pharmacies(GetParam().namesOnTheList ? kNames : std::vector<QByteArray>());
    const ScheduleImport imported = importScheduleFile(path, layout, pharmacies);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    for (const ScheduleRow &row : imported.rows)
        EXPECT_TRUE(row.ok()) << row.error.toStdString();

    DutyList list;
    const ScheduleApplied applied = applyScheduleRows(imported.rows, list, false);
    EXPECT_EQ(applied.added, exported.count());
    ASSERT_EQ(list.count(), exported.count());
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.key(i), exported.key(i));
        EXPECT_EQ(list.record(i).OwnDuty, exported.record(i).OwnDuty) << exported.key(i).toStdString();
        for (int k = 1; k <= DutyLineCount; ++k)
            EXPECT_EQ(list.record(i).line(k), exported.record(i).line(k))
                << exported.key(i).toStdString() << " line " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScheduleRoundTripTest, ::testing::Values(
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, false},
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, true},
    RoundTripCase{"scrolling board", {2, 4, 1}, false},
    RoundTripCase{"scrolling board", {2, 4, 1}, true},
    RoundTripCase{"one line per pharmacy", {1, 4, 0}, false},
    RoundTripCase{"one line per pharmacy", {1, 4, 0}, true}));

// What a cell cannot carry: spaces at the end of a line (the import takes
// every line from a name, as a drop does), and an empty second line, which a
// drop on the two-line board makes 20 spaces. The board shows both alike.
TEST(ScheduleRoundTrip, TrailingSpacesOfTypedLinesAreNotKept)
{
    const ScheduleLayout layout{2, 2, 0};
    DutyRecord typed = makeDuty(2027, 1, 1, "ABC  ");
    typed.setLine(3, "DEF");
    typed.setLine(4, "GHI  ");
    DutyList list;
    list.assign({typed});
    const ScheduleImport imported = readScheduleCsv(scheduleCsv(list, layout), QString(), layout, PharmacyIndex());
    ASSERT_EQ(imported.rows.size(), 1u);
    const DutyRecord &back = imported.rows.front().record;
    EXPECT_EQ(back.line(1), QByteArray("ABC"));
    EXPECT_EQ(back.line(2), QByteArray(20, ' '));
    EXPECT_EQ(back.line(3), QByteArray("DEF"));
    EXPECT_EQ(back.line(4), QByteArray("GHI"));
}

} // namespace
