/*
 * Checks how CSV text becomes duty records: which line slots a cell fills, which warnings a row
 * carries and which Polish message a bad row or a useless file gives. Most tests pass bytes
 * through read(), which adds a fixed pharmacy list and file name; the last one goes through real
 * files. Failure has two levels: an error on the whole import, and an error on a single row that
 * leaves the other rows usable.
 */
#include "model/ScheduleImport.h"

#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

// Names are Windows-1250 bytes, as in the records: \xA3 is Ł and \xD3 is Ó.
const QByteArray kLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");
// Shares its first line with the next name, so "Apteka Centrum" alone cannot pick one of them.
const QByteArray kCentreMarket = padded("APTEKA CENTRUM", "RYNEK 1");
const QByteArray kCentreStreet = padded("APTEKA CENTRUM", "UL. KR\xD3TKA 2");

const PharmacyIndex &pharmacies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the tests that share it.
    static const PharmacyIndex index({kLion, kCentreMarket, kCentreStreet});
    return index;
}

// Two lines per pharmacy and two places: place 1 fills slots 1 and 2, place 2 fills slots 3 and 4.
constexpr ScheduleLayout kTwoOfTwoLines{2, 2, 0};

ScheduleImport read(const QByteArray &csv, const ScheduleLayout &layout = kTwoOfTwoLines)
{
    return readScheduleCsv(csv, QStringLiteral("dyzury.csv"), layout, pharmacies());
}

// The record's lines that hold text, by slot.
std::map<int, QByteArray> filled(const DutyRecord &record)
{
    // Empty slots are left out, so comparing maps also catches text in a slot that should have
    // stayed empty. A slot of 20 blanks is not empty and does appear.
    std::map<int, QByteArray> lines;
    for (int k = 1; k <= DutyLineCount; ++k)
        if (!record.line(k).isEmpty())
            lines[k] = record.line(k);
    return lines;
}

// What the second slot of a place holds on the two-line board when the name has no second line.
const QByteArray kBlankSecond(20, ' ');

// One good row: the file (header "data;apteka 1;apteka 2" added in front),
// the layout, and what the row brings.
struct RowCase
{
    const char *what;
    // Without its line end, which the test adds.
    QByteArray row;
    ScheduleLayout layout;
    // Keyed by slot, counted from 1, and without the padding of the list's names.
    std::map<int, QByteArray> lines;
    // This and the next field hold place numbers, not slots: with two lines per pharmacy, place 2
    // means slots 3 and 4. Cases that expect no warning leave them out.
    QList<int> notOnList = {};
    QList<int> cut = {};
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.what;
}

class ImportedRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ImportedRowTest, PutsEachCellOnItsPlaceAsADrop)
{
    const ScheduleImport imported = read("data;apteka 1;apteka 2\r\n" + GetParam().row + "\r\n",
                                         GetParam().layout);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // Stops here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(imported.rows.size(), 1u);
    const ScheduleRow &row = imported.rows.front();
    ASSERT_TRUE(row.ok()) << row.error.toStdString();
    EXPECT_EQ(row.line, 2);
    // The rows write this day in several forms, so each row in the table has to be for March 5,
    // 2027.
    EXPECT_EQ(DateKey(row.record), QStringLiteral("2027-03-05"));
    EXPECT_EQ(row.record.OwnDuty, 0);
    EXPECT_EQ(filled(row.record), GetParam().lines);
    EXPECT_EQ(row.notOnList, GetParam().notOnList);
    EXPECT_EQ(row.cut, GetParam().cut);
}

// A name found on the list brings its full entry, address included, even when only its first line
// was typed. For the cut at 20, "APTEKA POD ORLEM UL " is exactly 20 characters and the rest goes
// to the next slot. Of 41 X's, two slots take 40 and the last is lost, so place 1 is reported as
// cut. The row with four pharmacies under a two-pharmacy header shows that the layout, not the
// header, sets the number of places.
INSTANTIATE_TEST_SUITE_P(Cells, ImportedRowTest, ::testing::Values(
    RowCase{"the list's entry by its whole name", "2027-03-05;apteka pod lwem ul. d\xC5\x82uga 5",
            kTwoOfTwoLines, {{1, "APTEKA POD LWEM"}, {2, "UL. D\xA3UGA 5"}}},
    RowCase{"the list's entry by its first line", "05.03.2027;;Apteka  pod Lwem",
            kTwoOfTwoLines, {{3, "APTEKA POD LWEM"}, {4, "UL. D\xA3UGA 5"}}},
    RowCase{"as typed, upper-cased", "5.3.2027;Apteka Nowa;",
            kTwoOfTwoLines, {{1, "APTEKA NOWA"}, {2, kBlankSecond}}, {1}},
    RowCase{"a line end in a cell parts the two lines", "2027-03-05;\"Apteka Nowa\r\nul. Polna 3\"",
            kTwoOfTwoLines, {{1, "APTEKA NOWA"}, {2, "UL. POLNA 3"}}, {1}},
    RowCase{"leading and inner spaces as typed", "2027-03-05;\"  A  B\"",
            kTwoOfTwoLines, {{1, "  A  B"}, {2, kBlankSecond}}, {1}},
    RowCase{"characters the board drops are kept", "2027-03-05;[\xC3\x84]",
            kTwoOfTwoLines, {{1, "[\xC4]"}, {2, kBlankSecond}}, {1}},
    RowCase{"one line per pharmacy: every slot a place", "2027-03-05;apteka pod lwem;B;C;D",
            ScheduleLayout{1, 4, 0}, {{1, "APTEKA POD LWEM"}, {2, "B"}, {3, "C"}, {4, "D"}}, {2, 3, 4}},
    RowCase{"scrolling board: cut at 20, one trailing space kept",
            "2027-03-05;APTEKA POD ORLEM UL POLNA 3", ScheduleLayout{2, 2, 1},
            {{1, "APTEKA POD ORLEM UL "}, {2, "POLNA 3"}}, {1}},
    RowCase{"text beyond a place is cut", "2027-03-05;" + QByteArray(41, 'X'),
            kTwoOfTwoLines, {{1, QByteArray(20, 'X')}, {2, QByteArray(20, 'X')}}, {1}, {1}},
    RowCase{"blank cells after the last place are no places", "2027-03-05;A;B;;  ;",
            kTwoOfTwoLines, {{1, "A"}, {2, kBlankSecond}, {3, "B"}, {4, kBlankSecond}}, {1, 2}}));

TEST(ScheduleImport, AFirstLineOfSeveralPharmaciesGoesInAsTyped)
{
    const ScheduleImport imported = read("2027-03-05;Apteka Centrum\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    const ScheduleRow &row = imported.rows.front();
    // Place 1 is reported as ambiguous and not as missing from the list: the name was found, only
    // more than once.
    EXPECT_EQ(row.ambiguous, QList<int>{1});
    EXPECT_TRUE(row.notOnList.isEmpty());
    EXPECT_EQ(row.record.line(1), QByteArray("APTEKA CENTRUM"));
    EXPECT_EQ(row.warnings(), QStringList{QStringLiteral("kilka aptek z listy zaczyna się tak samo")});
}

TEST(ScheduleImport, WarnsOfAPharmacyNotOnTheList)
{
    const ScheduleImport imported = read("2027-03-05;Apteka Nowa\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    EXPECT_EQ(imported.rows.front().warnings(), QStringList{QStringLiteral("apteki nie ma na liście")});
}

struct ErrorCase
{
    const char *what;
    // Has to end with a line end, because the test appends another row directly after it.
    QByteArray file;
    QString error;
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.what;
}

class ErrorRowTest : public ::testing::TestWithParam<ErrorCase> {};

// A bad row is reported with its line; the good rows around it are read.
TEST_P(ErrorRowTest, NamesTheLineAndTheReason)
{
    // The appended good row shows that reading goes on after the bad one.
    const ScheduleImport imported = read(GetParam().file + "2027-12-01;A\r\n");
    // A bad row does not fail the import as a whole.
    ASSERT_TRUE(imported.ok());
    QStringList errors;
    for (const ScheduleRow &row : imported.rows)
        if (!row.ok())
            errors.append(row.error);
    // Compared as a whole list, so a second error, or none, fails too.
    EXPECT_EQ(errors, QStringList{GetParam().error});
    ASSERT_FALSE(imported.rows.empty());
    EXPECT_EQ(DateKey(imported.rows.back().record), QStringLiteral("2027-12-01"));
}

// Line numbers count empty lines: header, empty line, then the bad row gives "wiersz 3". The cases
// with text or nothing in place of a date put a good row first, since a first row that is no date
// can be a header. A first row with an impossible day, 2027-02-29, is still an error and not a
// header.
INSTANTIATE_TEST_SUITE_P(Rows, ErrorRowTest, ::testing::Values(
    ErrorCase{"no such day", "data;apteka 1\r\n\r\n30.02.2027;A\r\n",
              QStringLiteral("wiersz 3: nie ma takiej daty 30.02.2027")},
    ErrorCase{"no leap day", "2027-02-29;A\r\n", QStringLiteral("wiersz 1: nie ma takiej daty 2027-02-29")},
    ErrorCase{"not a date after the first row", "2027-01-01;A\r\njutro;B\r\n",
              QStringLiteral("wiersz 2: „jutro” nie jest datą")},
    ErrorCase{"no date", "2027-01-01;A\r\n;B\r\n", QStringLiteral("wiersz 2: brak daty")},
    ErrorCase{"too many pharmacies", "2027-01-01;A;B;C\r\n",
              QStringLiteral("wiersz 1: za dużo aptek (3), w dyżurze jest miejsce na 2")},
    ErrorCase{"a character Windows-1250 lacks", "2027-01-01;\xD0\x90\xD0\xBF\xD1\x82\xD0\xB5\xD0\xBA\xD0\xB0\r\n",
              QStringLiteral("wiersz 1: tych znaków nie można zapisać w liście dyżurów: Аптека")},
    ErrorCase{"own duty neither yes nor no", "data;apteka 1;dyżur własny\r\n2027-01-01;A;może\r\n",
              QStringLiteral("wiersz 2: w kolumnie „dyżur własny” może być tylko „tak” albo nic, a jest „może”")}));

// An open quote takes the rest of the file into its row.
TEST(ScheduleImport, AnOpenQuoteTakesTheRestOfTheFile)
{
    const ScheduleImport imported = read("2027-01-01;A\r\n2027-01-02;\"B\r\n2027-01-03;C\r\n");
    ASSERT_EQ(imported.rows.size(), 2u);
    EXPECT_TRUE(imported.rows[0].ok());
    EXPECT_EQ(imported.rows[1].error, QStringLiteral("wiersz 2: cudzysłów otwarty w tym wierszu nie jest zamknięty"));
}

TEST(ScheduleImport, ReadsTheOwnDutyColumnTheHeaderNames)
{
    // In Windows-1250, anywhere after the date, in any case.
    const ScheduleImport imported =
        read("data;DY\xAFUR W\xA3" "ASNY;apteka 1\r\n2027-01-01;tak;A\r\n2027-01-02;;B\r\n2027-01-03;Nie;C\r\n");
    ASSERT_EQ(imported.rows.size(), 3u);
    EXPECT_EQ(imported.rows[0].record.OwnDuty, 1);
    // The own-duty column stands before the pharmacy here and takes no place, so A still lands in
    // slot 1.
    EXPECT_EQ(imported.rows[0].record.line(1), QByteArray("A"));
    EXPECT_EQ(imported.rows[1].record.OwnDuty, 0);
    // "Nie" counts as no, just like the empty cell above it.
    EXPECT_EQ(imported.rows[2].record.OwnDuty, 0);
    EXPECT_EQ(imported.rows[2].record.line(1), QByteArray("C"));
}

TEST(ScheduleImport, WithoutAHeaderTheFirstRowIsADuty)
{
    const ScheduleImport imported = read("2027-01-01;A\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    EXPECT_EQ(imported.rows.front().line, 1);
    // Without the header's title a last "tak" is a pharmacy.
    const ScheduleImport untitled = read("2027-01-01;A;tak\r\n");
    // The second cell is place 2, which starts at slot 3; it is upper-cased like other typed
    // names.
    EXPECT_EQ(untitled.rows.front().record.line(3), QByteArray("TAK"));
}

struct FileCase
{
    const char *what;
    QByteArray file;
    // The error of the whole import, not of a row.
    QString error;
};

void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.what;
}

class NothingToImportTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(NothingToImportTest, SaysWhy)
{
    const ScheduleImport imported = read(GetParam().file);
    EXPECT_EQ(imported.error, GetParam().error);
    EXPECT_TRUE(imported.rows.empty());
}

// Two messages: a file with nothing but empty lines is "pusty", while one with a header or
// separators but no duty says that it holds no duty.
INSTANTIATE_TEST_SUITE_P(Files, NothingToImportTest, ::testing::Values(
    FileCase{"empty", "", QStringLiteral("Plik dyzury.csv jest pusty.")},
    FileCase{"a byte order mark and empty lines", "\xEF\xBB\xBF\r\n\r\n", QStringLiteral("Plik dyzury.csv jest pusty.")},
    FileCase{"a header alone", "data;apteka 1\r\n", QStringLiteral("W pliku dyzury.csv nie ma żadnego dyżuru.")},
    FileCase{"blank rows", "data;apteka 1\r\n;\r\n ; \r\n", QStringLiteral("W pliku dyzury.csv nie ma żadnego dyżuru.")}));

TEST(ImportScheduleFile, ReadsTheFileOrSaysWhyNot)
{
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.write(QStringLiteral("harmonogram.csv"), "2027-01-01;A\r\n");
    const ScheduleImport imported = importScheduleFile(path, kTwoOfTwoLines, pharmacies());
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.rows.size(), 1u);

    const QString missing = dir.filePath(QStringLiteral("brak.csv"));
    // Here the message carries the full path with native separators.
    EXPECT_EQ(importScheduleFile(missing, kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Nie ma pliku %1.").arg(QDir::toNativeSeparators(missing)));
    // A folder exists but cannot be read as a file, so it gets a different message from a missing
    // path.
    EXPECT_EQ(importScheduleFile(dir.path(), kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Nie można otworzyć pliku %1.").arg(QDir::toNativeSeparators(dir.path())));
    const QString empty = dir.write(QStringLiteral("pusty.csv"), "");
    EXPECT_EQ(importScheduleFile(empty, kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Plik %1 jest pusty.").arg(QDir::toNativeSeparators(empty)));
}

} // namespace
