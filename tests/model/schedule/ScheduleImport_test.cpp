/*
 * Feeds schedule CSV text to readScheduleCsv and checks what comes back: where cells land in a
 * duty record, how dates are read, and which warnings, row errors and whole-file refusals are
 * given. Most of the tests go through read(), which supplies a fixed file name, pharmacy list and
 * default layout and takes a leading header row off, so index 0 is the first duty or error. Tests
 * that look at the header call readScheduleCsv directly, and importScheduleFile is run on files
 * written through FixtureDir. Input bytes are UTF-8 or Windows-1250 depending on the case, while
 * record lines are compared as Windows-1250 bytes.
 */
#include "model/schedule/ScheduleImport.h"

#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

// Windows-1250 bytes: \xA3 is Ł and \xD3 is Ó. No other entry shares this first line, so a cell
// with the first line alone is enough to find the whole entry.
const QByteArray kLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");
// Shares its first line with the next entry, so a cell holding just APTEKA CENTRUM fits two
// pharmacies and has to be reported as ambiguous.
const QByteArray kCentreMarket = padded("APTEKA CENTRUM", "RYNEK 1");
const QByteArray kCentreStreet = padded("APTEKA CENTRUM", "UL. KR\xD3TKA 2");

// Built at the first call and then shared by the tests, which can only read it.
const PharmacyIndex &pharmacies()
{
    static const PharmacyIndex index({kLion, kCentreMarket, kCentreStreet});
    return index;
}

constexpr ScheduleLayout kTwoOfTwoLines{2, 2, 0};

// The file's rows without its header row.
ScheduleImport read(const QByteArray &csv, const ScheduleLayout &layout = kTwoOfTwoLines)
{
    ScheduleImport imported = readScheduleCsv(csv, QStringLiteral("dyzury.csv"), layout, pharmacies());
    if (!imported.rows.empty() && imported.rows.front().header)
        imported.rows.erase(imported.rows.begin());
    return imported;
}

// The record's lines that hold text, by slot.
std::map<int, QByteArray> filled(const DutyRecord &record)
{
    std::map<int, QByteArray> lines;
    // Slots are numbered from 1 to DutyLineCount inclusive. A line made of spaces is not empty and
    // so appears in the map, which is how the tests tell a blanked line from an untouched one.
    for (int k = 1; k <= DutyLineCount; ++k)
        if (!record.line(k).isEmpty())
            lines[k] = record.line(k);
    return lines;
}

// Second line of a two-line place whose cell held one short typed name. A cell that itself holds
// two lines, the second empty, leaves that slot empty instead.
const QByteArray kBlankSecond(20, ' ');

// One good row: the file (header "data;apteka 1;apteka 2" added in front),
// the layout, and what the row brings.
struct RowCase
{
    const char *what;
    // Without its line end; the test adds \r\n.
    QByteArray row;
    ScheduleLayout layout;
    // The expected result of filled(). A slot missing here must be empty in the record, so text
    // that strays into another line fails the case too.
    std::map<int, QByteArray> lines;
    QList<int> notOnList = {};
    // Places whose text did not fit and lost its end. A place can be in both lists, as with a long
    // name that is not on the pharmacy list.
    QList<int> cut = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowCase. Without it a failed case would be printed as raw bytes of the struct.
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
    // An ASSERT, since front() below needs at least one row.
    ASSERT_EQ(imported.rows.size(), 1u);
    const ScheduleRow &row = imported.rows.front();
    ASSERT_TRUE(row.ok()) << row.error.toStdString();
    // The header put in front is row 1 of the file, and taking it off in read() does not renumber
    // the duty.
    EXPECT_EQ(row.line, 2);
    // The cases write this day as 2027-03-05, 05.03.2027 and 5.3.2027; the key must come out the
    // same.
    EXPECT_EQ(DateKey(row.record), QStringLiteral("2027-03-05"));
    EXPECT_EQ(row.record.OwnDuty, 0);
    EXPECT_EQ(filled(row.record), GetParam().lines);
    EXPECT_EQ(row.notOnList, GetParam().notOnList);
    EXPECT_EQ(row.cut, GetParam().cut);
}

// The cells are UTF-8, so ł arrives as \xC5\x82 and is stored upper-cased as \xA3. A typed name is
// split over two lines of at most 20 characters: APTEKA POD ZŁOTYM has 17, and LWEM would make it
// 22, so LWEM opens the second line. APTEKA NOWA NA ROGU takes 19, the next line takes UL. BARDZO
// DLUGA 123, and 456789 is lost, which puts place 1 into cut. Of 41 X's, 20 and 20 are kept. A
// cell with its own line end skips both lookup and upper-casing.
INSTANTIATE_TEST_SUITE_P(Cells, ImportedRowTest, ::testing::Values(
    RowCase{"the list's entry by its whole name", "2027-03-05;apteka pod lwem ul. d\xC5\x82uga 5",
            kTwoOfTwoLines, {{1, "APTEKA POD LWEM"}, {2, "UL. D\xA3UGA 5"}}},
    RowCase{"the list's entry by its first line", "05.03.2027;;Apteka  pod Lwem",
            kTwoOfTwoLines, {{3, "APTEKA POD LWEM"}, {4, "UL. D\xA3UGA 5"}}},
    RowCase{"as typed, upper-cased", "5.3.2027;Apteka Nowa;",
            kTwoOfTwoLines, {{1, "APTEKA NOWA"}, {2, kBlankSecond}}, {1}},
    // Two lines in a cell are board lines as written, not a name to look up.
    RowCase{"a line end in a cell parts the two lines, kept as written",
            "2027-03-05;\"Apteka pod Lwem  \r\nul. Polna 3\"",
            kTwoOfTwoLines, {{1, "Apteka pod Lwem  "}, {2, "ul. Polna 3"}}},
    RowCase{"two lines with an empty second line", "2027-03-05;\"  NOCNA\n\"",
            kTwoOfTwoLines, {{1, "  NOCNA"}}},
    RowCase{"two lines, the first too long: cut, the second whole",
            "2027-03-05;\"APTEKA POD Z\xC5\x81OTYM LWEM\nUL. D\xC5\x81UGA 5\"",
            kTwoOfTwoLines, {{1, "APTEKA POD Z\xA3OTYM LW"}, {2, "UL. D\xA3UGA 5"}}, {}, {1}},
    RowCase{"the list's entry as name, address, without Polish marks",
            "2027-03-05;\"Apteka pod Lwem, ul. Dluga 5\"",
            kTwoOfTwoLines, {{1, "APTEKA POD LWEM"}, {2, "UL. D\xA3UGA 5"}}},
    RowCase{"a long typed name parts at its last space within 20",
            "2027-03-05;Apteka pod Z\xC5\x82otym Lwem ul. D\xC5\x82uga 5",
            kTwoOfTwoLines, {{1, "APTEKA POD Z\xA3OTYM"}, {2, "LWEM UL. D\xA3UGA 5"}}, {1}},
    RowCase{"a long typed name parts at a comma", "2027-03-05;\"Apteka Nowa, ul. Polna 3\"",
            kTwoOfTwoLines, {{1, "APTEKA NOWA"}, {2, "UL. POLNA 3"}}, {1}},
    RowCase{"a typed name too long for two lines is cut",
            "2027-03-05;APTEKA NOWA NA ROGU UL. BARDZO DLUGA 123456789",
            kTwoOfTwoLines, {{1, "APTEKA NOWA NA ROGU"}, {2, "UL. BARDZO DLUGA 123"}}, {1}, {1}},
    RowCase{"a formula's apostrophe is taken off", "2027-03-05;'=SUMA(A1);'+48",
            ScheduleLayout{1, 2, 0}, {{1, "=SUMA(A1)"}, {2, "+48"}}, {1, 2}},
    RowCase{"places beyond the layout are kept", "2027-03-05;A;;C",
            ScheduleLayout{1, 2, 0}, {{1, "A"}, {3, "C"}}, {1, 3}},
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
    // The place is reported as ambiguous instead of missing from the list, and no entry is chosen
    // for it: the typed name is merely upper-cased.
    EXPECT_EQ(row.ambiguous, QList<int>{1});
    EXPECT_TRUE(row.notOnList.isEmpty());
    EXPECT_EQ(row.record.line(1), QByteArray("APTEKA CENTRUM"));
    // Comparing the whole list also shows that no second warning comes along.
    EXPECT_EQ(row.warnings(), QStringList{QStringLiteral("kilka aptek z listy zaczyna się tak samo")});
}

TEST(ScheduleImport, WarnsOfAPharmacyNotOnTheList)
{
    const ScheduleImport imported = read("2027-03-05;Apteka Nowa\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    // One warning and no more; the row remains a duty that can be added.
    EXPECT_EQ(imported.rows.front().warnings(), QStringList{QStringLiteral("apteki nie ma na liście")});
}

struct ErrorCase
{
    const char *what;
    // Has to end with its own line end, because the test appends a good row directly after it.
    QByteArray file;
    // The full text, whose row number counts the file's rows from 1, header and blank rows
    // included.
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
    // The appended row shows that reading goes on after a bad row. Its ISO date also leaves the
    // slash-date cases undecided, as it says nothing about whether day or month comes first.
    const ScheduleImport imported = read(GetParam().file + "2027-12-01;A\r\n");
    // ok() of the import speaks for the file as a whole; a bad row sets its own error and leaves
    // this one empty.
    ASSERT_TRUE(imported.ok());
    QStringList errors;
    for (const ScheduleRow &row : imported.rows)
        if (!row.ok())
            errors.append(row.error);
    // Exactly one error: neither the good rows nor the header may add another.
    EXPECT_EQ(errors, QStringList{GetParam().error});
    ASSERT_FALSE(imported.rows.empty());
    EXPECT_EQ(DateKey(imported.rows.back().record), QStringLiteral("2027-12-01"));
}

// In the first case the header is row 1 and the blank line row 2, so the bad date is in row 3.
// 01/02/2027 is left open because both parts could be a month; a part above 12 elsewhere in the
// file would settle it. The emoji case holds three emoji, the first of them twice, and names two
// in order of appearance. The byte order mark stands in a literal of its own because a hex escape
// would otherwise swallow the digits of the year after it.
INSTANTIATE_TEST_SUITE_P(Rows, ErrorRowTest, ::testing::Values(
    ErrorCase{"no such day", "data;apteka 1\r\n\r\n32.01.2027;A\r\n",
              QStringLiteral("wiersz 3: nie ma takiej daty 32.01.2027")},
    ErrorCase{"month 13 in a Polish date", "15.13.2027;A\r\n", QStringLiteral("wiersz 1: nie ma takiej daty 15.13.2027")},
    ErrorCase{"not a date after the first row", "2027-01-01;A\r\njutro;B\r\n",
              QStringLiteral("wiersz 2: „jutro” nie jest datą (daty zapisuje się: RRRR-MM-DD, DD.MM.RRRR, "
                             "D.M.RRRR, DD.MM.RR, RRRR.MM.DD, DD/MM/RRRR, MM/DD/RRRR, DD/MM/RR albo MM/DD/RR)")},
    ErrorCase{"a first row with a date of no known form", "04-01-2027;A\r\n",
              QStringLiteral("wiersz 1: „04-01-2027” nie jest datą (daty zapisuje się: RRRR-MM-DD, DD.MM.RRRR, "
                             "D.M.RRRR, DD.MM.RR, RRRR.MM.DD, DD/MM/RRRR, MM/DD/RRRR, DD/MM/RR albo MM/DD/RR)")},
    ErrorCase{"slash dates the file leaves open", "01/02/2027;A\r\n",
              QStringLiteral("wiersz 1: nie wiadomo, czy 01/02/2027 to DD/MM/RRRR, czy MM/DD/RRRR "
                             "(żadna data w pliku tego nie rozstrzyga)")},
    ErrorCase{"short slash dates the file leaves open", "1/2/27;A\r\n",
              QStringLiteral("wiersz 1: nie wiadomo, czy 1/2/27 to DD/MM/RR, czy MM/DD/RR "
                             "(żadna data w pliku tego nie rozstrzyga)")},
    ErrorCase{"no date", "2027-01-01;A\r\n;B\r\n", QStringLiteral("wiersz 2: brak daty")},
    ErrorCase{"more pharmacies than a duty has lines for", "2027-01-01;A;B;C;D;E;F;G;H;I\r\n",
              QStringLiteral("wiersz 1: za dużo aptek (9), w dyżurze jest miejsce najwyżej na 8")},
    ErrorCase{"a character Windows-1250 lacks", "\xEF\xBB\xBF" "2027-01-01;\xD0\x90\xD0\xBF\xD1\x82\xD0\xB5\xD0\xBA\xD0\xB0\r\n",
              QStringLiteral("wiersz 1: tych znaków nie można zapisać w liście dyżurów: Аптека")},
    // UTF-8 as Google Sheets and LibreOffice write it, without a byte order mark.
    ErrorCase{"an arrow in UTF-8 without a byte order mark", "2027-01-01;APTEKA \xE2\x86\x92 RYNEK\r\n",
              QStringLiteral("wiersz 1: tych znaków nie można zapisać w liście dyżurów: →")},
    ErrorCase{"emoji, each named once and whole", "2027-01-01;\xF0\x9F\x98\x80 A \xF0\x9F\x98\x81\xF0\x9F\x98\x80\r\n",
              QStringLiteral("wiersz 1: tych znaków nie można zapisać w liście dyżurów: 😀😁")},
    ErrorCase{"a weekday on the first place", "2027-01-01;PI\xC4\x84TEK;A\r\n",
              QStringLiteral("wiersz 1: w miejscu apteki 1 jest dzień tygodnia „PIĄTEK”; "
                             "kolumnę dni tygodnia zatytułuj „dzień”")},
    ErrorCase{"own duty neither yes nor no", "data;apteka 1;dyżur własny\r\n2027-01-01;A;może\r\n",
              QStringLiteral("wiersz 2: w kolumnie „dyżur własny” może być tylko „tak” albo nic, a jest „może”")}));

// An open quote takes the rest of the file into its row.
TEST(ScheduleImport, AnOpenQuoteTakesTheRestOfTheFile)
{
    // The quote before B is never closed, so the line end and the row of 2027-01-03 become part of
    // its cell. That leaves two rows instead of three, the second an error so that the lost duties
    // do not go unnoticed.
    const ScheduleImport imported = read("2027-01-01;A\r\n2027-01-02;\"B\r\n2027-01-03;C\r\n");
    ASSERT_EQ(imported.rows.size(), 2u);
    // A row finished before the open quote is not affected.
    EXPECT_TRUE(imported.rows[0].ok());
    EXPECT_EQ(imported.rows[1].error, QStringLiteral("wiersz 2: cudzysłów otwarty w tym wierszu nie jest zamknięty; "
                                                     "dalszej części pliku nie odczytano"));
}

TEST(ScheduleImport, ReadsTheOwnDutyColumnTheHeaderNames)
{
    // In Windows-1250, anywhere after the date, in any case.
    const ScheduleImport imported =
        read("data;DY\xAFUR W\xA3" "ASNY;apteka 1\r\n2027-01-01;tak;A\r\n2027-01-02;;B\r\n2027-01-03;Nie;C\r\n");
    ASSERT_EQ(imported.rows.size(), 3u);
    EXPECT_EQ(imported.rows[0].record.OwnDuty, 1);
    EXPECT_EQ(imported.rows[0].record.line(1), QByteArray("A"));
    EXPECT_EQ(imported.rows[1].record.OwnDuty, 0);
    // Nie is accepted and means the same as an empty cell; the mixed case shows that the answer's
    // case does not matter.
    EXPECT_EQ(imported.rows[2].record.OwnDuty, 0);
    EXPECT_EQ(imported.rows[2].record.line(1), QByteArray("C"));
}

TEST(ScheduleImport, WithoutAHeaderTheFirstRowIsADuty)
{
    const ScheduleImport imported = read("2027-01-01;A\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    // Nothing was taken off by read(), so the duty is row 1 of the file.
    EXPECT_EQ(imported.rows.front().line, 1);
    // Without the header's title a last "tak" is a pharmacy.
    const ScheduleImport untitled = read("2027-01-01;A;tak\r\n");
    EXPECT_EQ(untitled.rows.front().record.line(3), QByteArray("TAK"));
}

struct FileCase
{
    const char *what;
    QByteArray file;
    // An error of the whole file, in ScheduleImport itself, unlike the row errors tested above.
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
    // read() has already taken off a header row, so a header still returned by the import would
    // not show here.
    EXPECT_TRUE(imported.rows.empty());
}

// A file with no text at all is called empty, while one with a header and no duty gets a different
// message. Rows of separators and spaces count as blank: they give neither a duty nor a "no date"
// error.
INSTANTIATE_TEST_SUITE_P(Files, NothingToImportTest, ::testing::Values(
    FileCase{"empty", "", QStringLiteral("Plik dyzury.csv jest pusty.")},
    FileCase{"a byte order mark and empty lines", "\xEF\xBB\xBF\r\n\r\n", QStringLiteral("Plik dyzury.csv jest pusty.")},
    FileCase{"a header alone", "data;apteka 1\r\n", QStringLiteral("W pliku dyzury.csv nie ma żadnego dyżuru.")},
    FileCase{"blank rows", "data;apteka 1\r\n;\r\n ; \r\n", QStringLiteral("W pliku dyzury.csv nie ma żadnego dyżuru.")}));

TEST(ImportScheduleFile, ReadsTheFileOrSaysWhyNot)
{
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    // No header here, so the import, which this test calls without read(), returns the one duty
    // and nothing else.
    const QString path = dir.write(QStringLiteral("harmonogram.csv"), "2027-01-01;A\r\n");
    const ScheduleImport imported = importScheduleFile(path, kTwoOfTwoLines, pharmacies());
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.rows.size(), 1u);

    const QString missing = dir.filePath(QStringLiteral("brak.csv"));
    EXPECT_EQ(importScheduleFile(missing, kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Nie ma pliku %1.").arg(QDir::toNativeSeparators(missing)));
    // A directory exists but cannot be opened as a file, so this reaches the "cannot open" message
    // rather than the "no such file" one.
    EXPECT_EQ(importScheduleFile(dir.path(), kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Nie można otworzyć pliku %1.").arg(QDir::toNativeSeparators(dir.path())));
    const QString empty = dir.write(QStringLiteral("pusty.csv"), "");
    // Messages from importScheduleFile carry the whole path with native separators, where
    // readScheduleCsv used the short name it was given.
    EXPECT_EQ(importScheduleFile(empty, kTwoOfTwoLines, pharmacies()).error,
              QStringLiteral("Plik %1 jest pusty.").arg(QDir::toNativeSeparators(empty)));
}

// A date without a pharmacy, or an own duty without its text, would put
// nothing on the line: the row is marked, and the preview keeps it out
// until it is ticked in (SchedulePreview_test).
TEST(ScheduleImport, MarksDutiesThatPutNothingOnTheBoard)
{
    // The fourth column is the own duty. The four rows are: nothing at all, an own duty without a
    // pharmacy, a pharmacy cell of quoted spaces, and one real pharmacy. The header literal is
    // split after \x82 because the a that follows is a hex digit.
    const ScheduleImport imported =
        read("data;apteka 1;apteka 2;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
             "03.02.2027;;;\r\n04.02.2027;;;tak\r\n05.02.2027;\"   \";;\r\n06.02.2027;A;;\r\n");
    ASSERT_EQ(imported.rows.size(), 4u);
    EXPECT_TRUE(imported.rows[0].empty);
    EXPECT_TRUE(imported.rows[1].empty);
    // The own duty is still recorded, so the mark does not change what goes in if the row is
    // accepted later.
    EXPECT_EQ(imported.rows[1].record.OwnDuty, 1);
    EXPECT_TRUE(imported.rows[2].empty);
    EXPECT_FALSE(imported.rows[3].empty);
    // Expected as the first of the row's warnings.
    EXPECT_EQ(imported.rows[0].warnings().front(), QStringLiteral("pusty dyżur: tablica niczego nie pokaże"));
}

struct FirstRowCase
{
    const char *what;
    QByteArray file;
    bool header;
    QString dateText; // of the header or an error row
    // False for a header as well as for an error row; the header flag tells the two apart.
    bool ok;
};

void PrintTo(const FirstRowCase &c, std::ostream *os)
{
    *os << c.what;
}

class FirstRowTest : public ::testing::TestWithParam<FirstRowCase> {};

// The first row is always among the rows: as the header, a duty or an error.
TEST_P(FirstRowTest, IsShownAsHeaderDutyOrError)
{
    // Calls readScheduleCsv itself, since read() would take the header away. The good row added at
    // the end makes the count two in each case.
    const ScheduleImport imported =
        readScheduleCsv(GetParam().file + "2027-01-05;B\r\n", QStringLiteral("d.csv"), kTwoOfTwoLines, pharmacies());
    ASSERT_EQ(imported.rows.size(), 2u);
    const ScheduleRow &first = imported.rows.front();
    EXPECT_EQ(first.line, 1);
    EXPECT_EQ(first.header, GetParam().header);
    EXPECT_EQ(first.ok(), GetParam().ok);
    // Good rows leave dateText out of their case, so it is compared for headers and errors alone.
    if (!first.ok()) {
        EXPECT_EQ(first.dateText, GetParam().dateText);
    }
}

// A first cell that is no date does not by itself make a header: Data does, but 10:00 has to come
// out as an error row that shows its text, so that a duty with a spoilt date is not quietly taken
// for titles.
INSTANTIATE_TEST_SUITE_P(Files, FirstRowTest, ::testing::Values(
    FirstRowCase{"a header", "Data;Apteka 1\r\n", true, QStringLiteral("Data"), false},
    FirstRowCase{"a date with single digits", "2027-1-4;A\r\n", false, {}, true},
    FirstRowCase{"a date with a time", "2027-01-04 00:00:00;A\r\n", false, {}, true},
    FirstRowCase{"a two-digit year", "04.01.27;A\r\n", false, {}, true},
    FirstRowCase{"a time alone", "10:00;A\r\n", false, QStringLiteral("10:00"), false}));

TEST(ScheduleImport, TheHeaderRowKeepsItsCells)
{
    const ScheduleImport imported =
        readScheduleCsv("data;apteka 1\r\n2027-01-05;B\r\n", QString(), kTwoOfTwoLines, pharmacies());
    ASSERT_EQ(imported.rows.size(), 2u);
    EXPECT_TRUE(imported.rows[0].header);
    // The cells after the date column; the title of the date column is not among them.
    EXPECT_EQ(imported.rows[0].cells, QStringList{QStringLiteral("apteka 1")});
}

// Repeated dates go in one after another, as the list keeps them; the later
// rows name the first.
TEST(ScheduleImport, KeepsRepeatedDatesAndNamesTheEarlierRow)
{
    // The repeat is written in another form, 05.01.2027 against 2027-01-05, so the match has to be
    // made on the date read and not on the cell's text.
    const ScheduleImport imported = read("data;apteka 1\r\n2027-01-05;A\r\n2027-01-06;B\r\n05.01.2027;C\r\n");
    ASSERT_EQ(imported.rows.size(), 3u);
    // 0 stands for no earlier row of that date, which is free to use because rows count from 1.
    EXPECT_EQ(imported.rows[0].sameDateLine, 0);
    // The row number in the file with the header counted, not an index into rows, where the same
    // duty is at 0.
    EXPECT_EQ(imported.rows[2].sameDateLine, 2);
    EXPECT_TRUE(imported.rows[2].ok());
    EXPECT_TRUE(imported.rows[2].warnings().contains(QStringLiteral("ta data jest już w wierszu 2 pliku")));
}

// Every date the duty list can hold, 29 February of a common year included.
TEST(ScheduleImport, TakesTheLeapDayOfACommonYearWithAWarning)
{
    const ScheduleImport imported = read("2027-02-29;A\r\n");
    ASSERT_EQ(imported.rows.size(), 1u);
    ASSERT_TRUE(imported.rows[0].ok());
    // The day is kept as 29 February and not moved to 1 March, as a calendar conversion might do.
    EXPECT_EQ(DateKey(imported.rows[0].record), QStringLiteral("2027-02-29"));
    EXPECT_TRUE(imported.rows[0].warnings().contains(QStringLiteral("w tym roku nie ma 29 lutego")));
}

// The month arrow on 31.01 gives 31.02, a typed 31.04 is stored as typed,
// and a list file may hold any month and day: such a duty comes back from
// a file under the date as written, with a warning.
TEST(ScheduleImport, TakesADateTheCalendarLacksAsWrittenWithAWarning)
{
    // Month 13 and day 40 pass in the ISO form, while the error cases above refuse 32.01.2027 and
    // 15.13.2027 in the dotted form. 31.04.2027 passes in the dotted form, as its day and month
    // are each within 31 and 12.
    const ScheduleImport imported = read("2027-02-31;A\r\n31.04.2027;B\r\n2027-13-40;C\r\n");
    ASSERT_EQ(imported.rows.size(), 3u);
    const QString warning = QStringLiteral("nie ma takiej daty w kalendarzu: wejdzie tak, jak ją zapisano");
    QStringList keys;
    for (const ScheduleRow &row : imported.rows) {
        ASSERT_TRUE(row.ok()) << row.error.toStdString();
        keys.append(DateKey(row.record));
        EXPECT_TRUE(row.warnings().contains(warning)) << row.line;
        // 29 February has a flag and a warning of its own; these dates must not raise it as well.
        EXPECT_FALSE(row.noLeapDay) << row.line;
    }
    EXPECT_EQ(keys, (QStringList{"2027-02-31", "2027-04-31", "2027-13-40"}));
}

// A file saved as UTF-8 without a byte order mark with one character the
// list cannot store: that row is an error naming it, every other row keeps
// its Polish letters.
TEST(ScheduleImport, ACharacterTheListCannotStoreSpoilsOnlyItsRow)
{
    // The arrow must not make the reader give up UTF-8 for the file. Read as Windows-1250, the two
    // bytes of Ź in the first duty would turn into two characters, and the name checked below
    // would be wrong.
    const ScheduleImport imported = read("data;apteka 1\r\n2027-01-04;Apteka \xC5\xB9r\xC3\xB3" "d\xC5\x82o\r\n"
                                         "2027-01-05;Apteka \xE2\x86\x92 Rynek\r\n"
                                         "2027-01-06;Apteka pod Lwem\r\n");
    ASSERT_EQ(imported.rows.size(), 3u);
    EXPECT_TRUE(imported.rows[0].ok());
    // Ź, Ó and Ł as single Windows-1250 bytes. The literal is split before D, a hex digit that the
    // escape would take in.
    EXPECT_EQ(imported.rows[0].record.line(1), QByteArray("APTEKA \x8FR\xD3" "D\xA3O"));
    EXPECT_EQ(imported.rows[1].error, QStringLiteral("wiersz 3: tych znaków nie można zapisać w liście dyżurów: →"));
    EXPECT_TRUE(imported.rows[2].ok());
    // The cell holds just the first line; the address comes from the pharmacy list, so lookup
    // still works after the bad row.
    EXPECT_EQ(imported.rows[2].record.line(2), QByteArray("UL. D\xA3UGA 5"));
}

struct SpreadsheetCase
{
    const char *what;
    QByteArray file;
    // One key per duty in file order, without the header.
    std::vector<QString> keys;
    std::vector<QByteArray> firstLines;
};

void PrintTo(const SpreadsheetCase &c, std::ostream *os)
{
    *os << c.what;
}

class SpreadsheetFileTest : public ::testing::TestWithParam<SpreadsheetCase> {};

// Files as spreadsheets in Polish and English write them.
TEST_P(SpreadsheetFileTest, ReadsEveryDuty)
{
    const ScheduleImport imported = read(GetParam().file);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    std::vector<QString> keys;
    std::vector<QByteArray> firstLines;
    for (const ScheduleRow &row : imported.rows) {
        // An EXPECT, so that one run reports all the bad rows of a file and not just the first.
        EXPECT_TRUE(row.ok()) << row.error.toStdString();
        keys.push_back(DateKey(row.record));
        firstLines.push_back(row.record.line(1));
    }
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(firstLines, GetParam().firstLines);
}

// Slash dates are settled by the whole file: 01/13/2027 can only be month first, which makes
// 01/04/2027 in the row above it 4 January. The weekday column without a title has a weekday in
// both rows, unlike the error case with PIĄTEK, whose other row has a pharmacy there. In the last
// case \xD3\xA3 is ÓŁ in Windows-1250 but also a well-formed UTF-8 pair for one Cyrillic letter,
// so being valid UTF-8 cannot decide the encoding alone.
INSTANTIATE_TEST_SUITE_P(Files, SpreadsheetFileTest, ::testing::Values(
    SpreadsheetCase{"a weekday column by its title", "Data;Dzie\xC5\x84;Apteka 1;Apteka 2\r\n"
                    "04.01.2027;poniedzia\xC5\x82" "ek;A;B\r\n",
                    {"2027-01-04"}, {"A"}},
    SpreadsheetCase{"a weekday column by its cells", "2027-01-04;pon.;A\r\n2027-01-05;wt.;B\r\n",
                    {"2027-01-04", "2027-01-05"}, {"A", "B"}},
    SpreadsheetCase{"English slash dates, month first", "01/04/2027,A\n01/13/2027,B\n",
                    {"2027-01-04", "2027-01-13"}, {"A", "B"}},
    SpreadsheetCase{"slash dates, day first", "04/01/2027;A\r\n13/01/2027;B\r\n",
                    {"2027-01-04", "2027-01-13"}, {"A", "B"}},
    SpreadsheetCase{"the English locale's short dates, month first", "1/4/27,A\n1/13/27,B\n",
                    {"2027-01-04", "2027-01-13"}, {"A", "B"}},
    SpreadsheetCase{"Polish dates with a two-digit year", "04.01.27;A\r\n5.1.27 r.;B\r\n",
                    {"2027-01-04", "2027-01-05"}, {"A", "B"}},
    SpreadsheetCase{"dates with r. and a time", "02.05.2027 r.;A\r\n2027-05-03 00:00:00;B\r\n2027.05.04;C\r\n",
                    {"2027-05-02", "2027-05-03", "2027-05-04"}, {"A", "B", "C"}},
    SpreadsheetCase{"a space after a closing quote", "2027-01-04;\"APTEKA POD LWEM\" ;APTEKA CENTRUM\r\n"
                    "2027-01-05;\"B\"\r\n",
                    {"2027-01-04", "2027-01-05"}, {"APTEKA POD LWEM", "B"}},
    SpreadsheetCase{"Windows-1250 that is valid UTF-8", "2027-01-04;APTEKA P\xD3\xA3NOCNA\r\n",
                    {"2027-01-04"}, {"APTEKA P\xD3\xA3NOCNA"}}));

TEST(ScheduleImport, RefusesAFileThatIsNoText)
{
    // The start of a PNG image. The length is passed because the literal contains zero bytes, at
    // which the constructor would otherwise stop.
    QByteArray picture("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    picture += QByteArray(2000, '\x07');
    const ScheduleImport imported = read(picture);
    EXPECT_EQ(imported.error, QStringLiteral("To nie jest plik CSV: dyzury.csv."));
    EXPECT_TRUE(imported.rows.empty());
}

// Rows are numbered as a spreadsheet shows them; an error row keeps its cells.
TEST(ScheduleImport, NumbersRowsAsASpreadsheetAndKeepsTheCellsOfErrors)
{
    // The quoted cell runs over two lines of text but is one row, and the blank line is row 2. So
    // jutro is in row 3, although it stands on the fourth line of the text.
    const ScheduleImport imported = read("2027-01-04;\"A\r\nB\"\r\n\r\njutro;C;D\r\n");
    ASSERT_EQ(imported.rows.size(), 2u);
    EXPECT_EQ(imported.rows[0].line, 1);
    EXPECT_EQ(imported.rows[1].line, 3);
    // The date cell is kept apart in dateText, so the cells start with the first one after it.
    EXPECT_EQ(imported.rows[1].cells, (QStringList{"C", "D"}));
    EXPECT_EQ(imported.rows[1].dateText, QStringLiteral("jutro"));
}

} // namespace
