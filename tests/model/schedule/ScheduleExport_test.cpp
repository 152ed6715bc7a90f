#include "model/schedule/ScheduleExport.h"

#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"
#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

// Each place's two lines as written, parted by a line end.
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
              "2027-01-01;\"APTEKA \"\"POD LWEM\"\"\nUL. D\xC5\x81UGA 5; LOK. 2\";\"  CENTRUM\n"
              "                    \";\r\n"
              "2027-01-02;\"DY\xC5\xBBUR W\xC5\x81" "ASNY\n\";;tak\r\n");
}

// With one line per pharmacy a column is a board line.
TEST(ScheduleCsv, HasAColumnForEveryPlaceAnyDutyFills)
{
    // One line per pharmacy, two places; a duty made with four.
    DutyList list;
    DutyRecord wide = makeDuty(2027, 1, 1, "A");
    wide.setLine(4, "D");
    list.assign({wide, makeDuty(2027, 1, 2, "B")});
    EXPECT_EQ(scheduleCsv(list, ScheduleLayout{1, 2, 0}),
              "\xEF\xBB\xBF" "data;linia 1;linia 2;linia 3;linia 4;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
              "2027-01-01;A;;;D;\r\n"
              "2027-01-02;B;;;;\r\n");
    // Two lines per pharmacy: a duty with text on line 7 has a fourth place.
    DutyRecord far = makeDuty(2027, 1, 3, "A");
    far.setLine(7, "G");
    list.assign({far});
    EXPECT_EQ(scheduleCsv(list, ScheduleLayout{2, 2, 0}),
              "\xEF\xBB\xBF" "data;apteka 1;apteka 2;apteka 3;apteka 4;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
              "2027-01-03;\"A\n\";;;\"G\n\";\r\n");
    // An empty list: the header alone.
    EXPECT_EQ(scheduleCsv(DutyList(), ScheduleLayout{2, 3, 0}),
              "\xEF\xBB\xBF" "data;apteka 1;apteka 2;apteka 3;dy\xC5\xBCur w\xC5\x82" "asny\r\n");
}

// A line a spreadsheet would run as a formula gets an apostrophe in front.
TEST(ScheduleCsv, WritesFormulaLikeLinesAsText)
{
    DutyRecord record = makeDuty(2027, 1, 1, "=SUMA(A1)");
    record.setLine(2, "+48 123");
    record.setLine(3, "-NOCNA-");
    record.setLine(4, "@APTEKA");
    record.setLine(5, "'=X");
    record.setLine(6, "'ZWYK\xA3Y");
    DutyList list;
    list.assign({record});
    EXPECT_EQ(scheduleCsv(list, ScheduleLayout{1, 6, 0}),
              "\xEF\xBB\xBF" "data;linia 1;linia 2;linia 3;linia 4;linia 5;linia 6;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
              "2027-01-01;'=SUMA(A1);'+48 123;'-NOCNA-;'@APTEKA;''=X;'ZWYK\xC5\x81Y;\r\n");
}

// The list's key of such a year has a blank (" 227-01-01"), which no date
// form reads.
TEST(ScheduleCsv, WritesAYearBelow1000WithFourDigits)
{
    DutyList list;
    list.assign({makeDuty(227, 1, 1, "A")});
    const QByteArray csv = scheduleCsv(list, ScheduleLayout{2, 2, 0});
    EXPECT_TRUE(csv.endsWith("\r\n0227-01-01;\"A\n\";;\r\n")) << csv.constData();
    const ScheduleImport back = readScheduleCsv(csv, QString(), ScheduleLayout{2, 2, 0}, PharmacyIndex());
    ASSERT_EQ(back.rows.size(), 2u); // the header and the duty
    EXPECT_EQ(back.rows[1].record.Year, 227);
}

// Names of every kind a pharmacy list holds, dropped onto places as the
// window would, on each board kind; and lines of every kind typed into the
// slots.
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

// Lines as they are typed into the slots: centred with spaces on both
// sides, small letters, formulas to a spreadsheet, quotes and separators,
// characters the board drops, a line of spaces.
const std::vector<QByteArray> kTypedLines = {
    "   CENTRUM   ", "apteka ma\xB3" "a", "=SUMA(A1)", "+48 123 456", "-24H-", "@NOC", "'=A", "'", "''",
    "A;B,C\t\"D\"", "[~]{}|\\^`", "                    ", "12345678901234567890", "\xA5\xCA\xA3\xD1\xD3\x8C\x8F\xAF",
    " ", "X",
};

std::vector<DutyRecord> everyKind(const ScheduleLayout &layout)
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
    // Every line typed, on all sixteen lines, whatever the layout shows.
    DutyRecord typed = makeDuty(2027, 2, 1);
    for (int k = 1; k <= DutyLineCount; ++k)
        typed.setLine(k, kTypedLines[size_t(k - 1) % kTypedLines.size()]);
    records.push_back(typed);
    // The first line of a pair alone, the second alone, the last line alone.
    DutyRecord sparse = makeDuty(2027, 2, 2, "NOCNA  ");
    sparse.setLine(4, "  UL. POLNA 3");
    sparse.setLine(16, "OSTATNIA");
    records.push_back(sparse);
    // Two duties of one date, and 29 February of a common year, as the date
    // field allows.
    records.push_back(makeDuty(2027, 2, 3, "PIERWSZY"));
    records.push_back(makeDuty(2027, 2, 3, "DRUGI"));
    records.push_back(makeDuty(2027, 2, 29, "NIBY"));
    records.push_back(makeDuty(999, 12, 31, "DAWNO"));
    // Dates no calendar has, as the month arrows (31.01 to 31.02), a typed
    // date and an older list file leave them in the list.
    records.push_back(makeDuty(2027, 2, 31, "LUTY"));
    records.push_back(makeDuty(2027, 4, 31, "KWIECIE\xD1"));
    records.push_back(makeDuty(2027, 13, 40, "TRZYNASTY"));
    records.push_back(makeDuty(0, 0, 0, "ZERO"));
    // Lines of spaces, which centre a line or leave a gap on the board: a
    // place's first line alone, both lines of a place, one line in a pair.
    const QByteArray wholeLine(DutyLineCapacity, ' ');
    DutyRecord spaces = makeDuty(2027, 3, 1);
    for (const auto &[k, text] : std::map<int, QByteArray>{
             {1, wholeLine}, {3, wholeLine}, {4, wholeLine}, {5, "   "}, {6, "APTEKA"}, {8, " "}})
        spaces.setLine(k, text);
    records.push_back(spaces);
    // The first duty of the file with weekday names for lines: its columns,
    // titled as places, stay places (a file without titles would take them
    // for a weekday column).
    DutyRecord weekdays = makeDuty(998, 1, 1, "PT");
    weekdays.setLine(3, "SOB");
    records.push_back(weekdays);
    DutyRecord own = makeDuty(2028, 2, 29);
    own.OwnDuty = 1;
    own.setLine(1, "DY\xAFUR W\xA3" "ASNY");
    own.setLine(2, "  ZAPRASZAMY  24H");
    own.setLine(3, "TEL. 123");
    own.setLine(4, "(W NOCY)");
    records.push_back(own);
    return records;
}

struct RoundTripCase
{
    const char *what;
    ScheduleLayout exported;
    ScheduleLayout imported;
    bool namesOnTheList;
    // Exported with the "telefon" column, every name of the list with a number.
    bool withTelephones = false;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.what << (c.namesOnTheList ? ", names on the list" : ", no pharmacy list")
        << (c.withTelephones ? ", with telephones" : "");
}

class ScheduleRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Exported and imported into an empty list, the duties come back byte for
// byte, also where they hold text the current layout does not show.
TEST_P(ScheduleRoundTripTest, ImportGivesBackTheExportedRecordsByteForByte)
{
    DutyList exported;
    exported.assign(everyKind(GetParam().exported));
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("harmonogram.csv"));
    PharmacyTelephones telephones;
    for (size_t n = 0; n < kNames.size(); ++n)
        telephones.setTelephone(kNames[n], QStringLiteral("+48 58 %1").arg(100 + n));
    if (GetParam().withTelephones)
        ASSERT_TRUE(exportScheduleFile(path, exported, GetParam().exported, kNames, telephones).ok());
    else
        ASSERT_TRUE(exportScheduleFile(path, exported, GetParam().exported).ok());

    const PharmacyIndex pharmacies(GetParam().namesOnTheList ? kNames : std::vector<QByteArray>());
    const ScheduleImport imported = importScheduleFile(path, GetParam().imported, pharmacies);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    for (const ScheduleRow &row : imported.rows) {
        EXPECT_TRUE(row.ok() || row.header) << row.error.toStdString();
        EXPECT_TRUE(row.cut.isEmpty()) << row.line;
        EXPECT_FALSE(row.empty) << row.line;
    }

    DutyList list;
    const ScheduleApplied applied = applyScheduleRows(imported.rows, list, false);
    EXPECT_EQ(applied.added, exported.count());
    ASSERT_EQ(list.count(), exported.count());
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(encodeDutyRecord(list.record(i)), encodeDutyRecord(exported.record(i)))
            << exported.key(i).toStdString();

    if (!GetParam().withTelephones) {
        EXPECT_TRUE(imported.telephones.empty());
        return;
    }
    // Every number comes back to its pharmacy; without the pharmacy list no
    // place names an entry, so none does.
    EXPECT_EQ(imported.telephones.empty(), !GetParam().namesOnTheList);
    PharmacyTelephones back;
    for (const auto &[name, number] : imported.telephones) {
        EXPECT_EQ(number, telephones.telephone(name)) << name.toStdString();
        back.setTelephone(name, number);
    }
    // The numbers read back export to the same file (these cases read with
    // the layout they wrote).
    if (GetParam().namesOnTheList) {
        EXPECT_EQ(scheduleCsv(list, GetParam().imported, kNames, back),
                  scheduleCsv(exported, GetParam().exported, kNames, telephones));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScheduleRoundTripTest, ::testing::Values(
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, {2, 4, 0}, false},
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, {2, 4, 0}, true},
    RoundTripCase{"scrolling board", {2, 4, 1}, {2, 4, 1}, false},
    RoundTripCase{"scrolling board", {2, 4, 1}, {2, 4, 1}, true},
    RoundTripCase{"one line per pharmacy", {1, 4, 0}, {1, 4, 0}, false},
    RoundTripCase{"one line per pharmacy", {1, 4, 0}, {1, 4, 0}, true},
    RoundTripCase{"one line per pharmacy, scrolling board", {1, 3, 1}, {1, 3, 1}, true},
    RoundTripCase{"two lines per pharmacy, fewer places when read", {2, 4, 0}, {2, 1, 0}, true},
    RoundTripCase{"one line per pharmacy, read with two", {1, 4, 0}, {2, 2, 1}, true},
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, {2, 4, 0}, true, true},
    RoundTripCase{"two-line board, two lines per pharmacy", {2, 4, 0}, {2, 4, 0}, false, true},
    RoundTripCase{"scrolling board", {2, 4, 1}, {2, 4, 1}, true, true},
    RoundTripCase{"one line per pharmacy", {1, 4, 0}, {1, 4, 0}, true, true},
    RoundTripCase{"one line per pharmacy, scrolling board", {1, 3, 1}, {1, 3, 1}, true, true}));

} // namespace
