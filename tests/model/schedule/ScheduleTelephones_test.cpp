// The "telefon" column of schedule files: what the export writes in it, and
// what the import reads from it into the numbers of the list's pharmacies.
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/ScheduleExport.h"
#include "model/schedule/ScheduleImport.h"
#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// Entries are held in Windows-1250, one byte per Polish letter, while the file is UTF-8: \xA3 here
// is the \xC5\x81 expected in the export.
const QByteArray kLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");
// The two APTEKA CENTRUM entries differ only in the address line, so the bare name is ambiguous
// and a typed name needs the address to reach one of them.
const QByteArray kCentreMarket = padded("APTEKA CENTRUM", "RYNEK 1");
const QByteArray kCentreStreet = padded("APTEKA CENTRUM", "UL. KR\xD3TKA 2");
// The literals are split because a hex escape takes in every hex digit after it: without the
// break, \xD3 would swallow the D that follows and \x8C the C.
const QByteArray kSpring = padded("APTEKA \xAF\x8F" "R\xD3" "D\xA3O", "PL. WOLNO\x8C" "CI 3");
const std::vector<QByteArray> kNames = {kLion, kCentreMarket, kCentreStreet, kSpring};

// Gives the columns apteka 1 to apteka 3, with a name line and an address line in each cell.
// Places are counted from 1, in dropName and in badTelephones alike.
constexpr ScheduleLayout kThreeOfTwoLines{2, 3, 0};

// kCentreStreet and kSpring are left without a number on purpose: the export test needs an entry
// that is on the list but has none.
PharmacyTelephones someTelephones()
{
    PharmacyTelephones telephones;
    telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
    telephones.setTelephone(kCentreMarket, QStringLiteral("+48 58 111"));
    return telephones;
}

// One cell lists the numbers of the duty's places, a line each; a place
// without a number, or not on the list, is an empty line.
TEST(ScheduleCsvTelephones, ListsTheNumbersOfTheDutysPlacesInOrder)
{
    // Place 2 stays empty between two filled ones. Its line must remain in the cell, "58 301 22
    // 33", nothing, "+48 58 111", because a number belongs to a place only by its line.
    DutyRecord three = makeDuty(2027, 5, 27);
    kThreeOfTwoLines.dropName(three, 1, kLion);
    kThreeOfTwoLines.dropName(three, 3, kCentreMarket);
    // A single number in place 1: no empty lines are written for places 2 and 3, and the cell gets
    // the apostrophe in place of quotes.
    DutyRecord one = makeDuty(2027, 5, 28);
    kThreeOfTwoLines.dropName(one, 1, kCentreMarket);
    // Neither place yields a number, one having none and the other not being on the list, so the
    // cell is wholly empty and not a quoted pair of empty lines.
    DutyRecord none = makeDuty(2027, 5, 29);
    kThreeOfTwoLines.dropName(none, 1, kSpring);
    kThreeOfTwoLines.dropName(none, 2, padded("APTEKA NOWA"));
    DutyList list;
    list.assign({three, one, none});

    const QByteArray csv = scheduleCsv(list, kThreeOfTwoLines, kNames, someTelephones());
    // Rows end with CR LF, but lines inside a quoted cell are parted by a bare LF. The blank
    // address of APTEKA NOWA is still written, as its padding.
    EXPECT_EQ(csv.toStdString(),
              std::string("\xEF\xBB\xBF" "data;apteka 1;apteka 2;apteka 3;dy\xC5\xBCur w\xC5\x82" "asny;telefon\r\n"
              "2027-05-27;\"APTEKA POD LWEM\nUL. D\xC5\x81UGA 5\";;\"APTEKA CENTRUM\nRYNEK 1\";;"
              "\"58 301 22 33\n\n+48 58 111\"\r\n"
              "2027-05-28;\"APTEKA CENTRUM\nRYNEK 1\";;;;'+48 58 111\r\n"
              "2027-05-29;\"APTEKA \xC5\xBB\xC5\xB9R\xC3\x93" "D\xC5\x81O\nPL. WOLNO\xC5\x9A" "CI 3\";"
              "\"APTEKA NOWA\n                    \";;;\r\n"));
    // Without the numbers the file is as it always was.
    EXPECT_EQ(scheduleCsv(list, kThreeOfTwoLines).indexOf("telefon"), -1);
}

struct TelephoneCase
{
    const char *what;
    QByteArray csv; // after the UTF-8 byte order mark
    std::map<QByteArray, QString> telephones;
    // Holds place numbers, not list positions: {1, 2} means that the lines of the first and second
    // place were refused.
    QList<int> badTelephones = {}; // of the first duty
};

// GoogleTest finds this by the type's namespace and uses it to name the parameter in its output;
// otherwise it would dump the bytes of the struct.
void PrintTo(const TelephoneCase &c, std::ostream *os)
{
    *os << c.what;
}

class ImportedTelephoneTest : public ::testing::TestWithParam<TelephoneCase> {};

// Numbers are gathered over the whole file into one map keyed by the list's entry, while refused
// ones are kept with their row. So the map is compared for all rows, the bad places only for the
// first duty.
TEST_P(ImportedTelephoneTest, GoesToTheEntryItsPlaceNames)
{
    const ScheduleImport imported = readScheduleCsv("\xEF\xBB\xBF" + GetParam().csv, QStringLiteral("t.csv"),
                                                    kThreeOfTwoLines, PharmacyIndex(kNames));
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // Row 0 is the heading and row 1 the first duty. The check must stop the test, since the next
    // line indexes the vector.
    ASSERT_GE(imported.rows.size(), 2u);
    const ScheduleRow &first = imported.rows[1];
    // Only the first duty has to be free of errors: one case has a bad date in its second row, and
    // the import as a whole still succeeds.
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(imported.telephones, GetParam().telephones);
    EXPECT_EQ(first.badTelephones, GetParam().badTelephones);
    EXPECT_EQ(first.warnings().contains(QStringLiteral("zły numer telefonu: pominięty")),
              !GetParam().badTelephones.isEmpty());
}

// Line n of the cell goes to place n. In the title case "\n+48 1" has an empty first line, so the
// number goes to place 2, Rynek 1. In the later-row case the places are swapped: 11 and 22 are
// read first, then the empty line leaves 22 with Rynek 1 and 44 replaces 11. Lines without a clear
// entry are dropped without counting as bad; only malformed numbers, such as the one of 21 digits,
// are listed.
INSTANTIATE_TEST_SUITE_P(Columns, ImportedTelephoneTest, ::testing::Values(
    TelephoneCase{"no column: no numbers", "data;apteka 1\r\n2027-05-27;Apteka pod Lwem\r\n", {}},
    TelephoneCase{"a typed name finds its entry",
                  "data;apteka 1;telefon\r\n2027-05-27;Apteka pod Lwem;58 301 22 33\r\n",
                  {{kLion, QStringLiteral("58 301 22 33")}}},
    TelephoneCase{"the column found by its title, anywhere, in any case",
                  "data;Telefon;apteka 1;apteka 2\r\n2027-05-27;\"\n+48 1\";;Apteka Centrum, Rynek 1\r\n",
                  {{kCentreMarket, QStringLiteral("+48 1")}}},
    TelephoneCase{"written lines of a place, blanks around a number",
                  "data;apteka 1;apteka 2;telefon\r\n"
                  "2027-05-27;\"APTEKA \xC5\xBB\xC5\xB9R\xC3\x93" "D\xC5\x81O\nPL. WOLNO\xC5\x9A" "CI 3\";"
                  "\"APTEKA CENTRUM\nUL. KR\xC3\x93TKA 2\";\" 600 100 200 \r\n22/1-2\"\r\n",
                  {{kSpring, QStringLiteral("600 100 200")}, {kCentreStreet, QStringLiteral("22/1-2")}}},
    TelephoneCase{"the apostrophe that keeps a number as text",
                  "data;apteka 1;apteka 2;telefon\r\n2027-05-27;Apteka pod Lwem;;'515 222 333\r\n"
                  "2027-05-28;Apteka pod Lwem;Apteka Centrum Rynek 1;\"'58 1\n'+48 2\"\r\n",
                  {{kLion, QStringLiteral("58 1")}, {kCentreMarket, QStringLiteral("+48 2")}}},
    TelephoneCase{"no number refused: a letter, too long",
                  "data;apteka 1;apteka 2;telefon\r\n"
                  "2027-05-27;Apteka pod Lwem;Apteka Centrum Rynek 1;\"tel. 12\n123456789012345678901\"\r\n",
                  {}, {1, 2}},
    TelephoneCase{"a place not on the list, an ambiguous one, no place: left out",
                  "data;apteka 1;apteka 2;telefon\r\n"
                  "2027-05-27;Apteka Nowa;Apteka Centrum;\"11\n22\n33\"\r\n",
                  {}},
    TelephoneCase{"a later row's number wins; an empty line changes nothing",
                  "data;apteka 1;apteka 2;telefon\r\n"
                  "2027-05-27;Apteka pod Lwem;Apteka Centrum Rynek 1;\"11\n22\"\r\n"
                  "2027-05-28;Apteka Centrum Rynek 1;Apteka pod Lwem;\"\n44\"\r\n",
                  {{kLion, QStringLiteral("44")}, {kCentreMarket, QStringLiteral("22")}}},
    TelephoneCase{"an error row gives no numbers",
                  "data;apteka 1;telefon\r\n2027-05-27;Apteka pod Lwem;11\r\n"
                  "30.13.2027;Apteka Centrum Rynek 1;22\r\n",
                  {{kLion, QStringLiteral("11")}}}));

// A spreadsheet reads a cell of digits and spaces as a number and writes it
// back without the spaces: a single number is written after the apostrophe
// that keeps it text, and comes back as it was.
TEST(ScheduleCsvTelephones, KeepsASingleNumberAsTextForSpreadsheets)
{
    PharmacyTelephones telephones;
    telephones.setTelephone(kLion, QStringLiteral("515 222 333"));
    telephones.setTelephone(kSpring, QStringLiteral("32-611-40-50"));
    DutyRecord lion = makeDuty(2027, 5, 27);
    kThreeOfTwoLines.dropName(lion, 1, kLion);
    // Two numbers share a cell here. The line break already keeps a spreadsheet from reading it as
    // a number, so this cell is expected in quotes and without apostrophes.
    DutyRecord both = makeDuty(2027, 5, 28);
    kThreeOfTwoLines.dropName(both, 1, kSpring);
    kThreeOfTwoLines.dropName(both, 2, kLion);
    DutyList list;
    list.assign({lion, both});

    const QByteArray csv = scheduleCsv(list, kThreeOfTwoLines, kNames, telephones);
    EXPECT_NE(csv.indexOf(";;'515 222 333\r\n"), -1) << csv.constData();
    EXPECT_NE(csv.indexOf(";\"32-611-40-50\n515 222 333\"\r\n"), -1) << csv.constData();
    // The export's own bytes are read back, byte order mark included, so both directions must
    // agree on the mark, the quoting and the apostrophe.
    const ScheduleImport back = readScheduleCsv(csv, QString(), kThreeOfTwoLines, PharmacyIndex(kNames));
    EXPECT_EQ(back.telephones, (std::map<QByteArray, QString>{{kLion, QStringLiteral("515 222 333")},
                                                              {kSpring, QStringLiteral("32-611-40-50")}}));
}

// The column changes no duty: the rows read the same without it.
TEST(ScheduleImportTelephones, TheColumnChangesNoDuty)
{
    // The telephone column stands before the last one, so a reader going by position would take
    // "1\n2" for the own-duty mark. The second place is not on the list, which must add no warning
    // either.
    const QByteArray with = "data;apteka 1;apteka 2;telefon;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
                            "2027-05-27;Apteka pod Lwem;\"APTEKA NOWA\nUL. ZIELONA 1\";\"1\n2\";tak\r\n";
    const QByteArray without = "data;apteka 1;apteka 2;dy\xC5\xBCur w\xC5\x82" "asny\r\n"
                               "2027-05-27;Apteka pod Lwem;\"APTEKA NOWA\nUL. ZIELONA 1\";tak\r\n";
    const PharmacyIndex index(kNames);
    const ScheduleImport a = readScheduleCsv(with, QString(), kThreeOfTwoLines, index);
    const ScheduleImport b = readScheduleCsv(without, QString(), kThreeOfTwoLines, index);
    ASSERT_EQ(a.rows.size(), 2u);
    ASSERT_EQ(b.rows.size(), 2u);
    // Comparing the encoded records covers in one check everything that the encoding holds.
    EXPECT_EQ(encodeDutyRecord(a.rows[1].record), encodeDutyRecord(b.rows[1].record));
    EXPECT_EQ(a.rows[1].warnings(), b.rows[1].warnings());
    // The 2 belongs to APTEKA NOWA, which has no entry to receive it.
    EXPECT_EQ(a.telephones, (std::map<QByteArray, QString>{{kLion, QStringLiteral("1")}}));
}

} // namespace
