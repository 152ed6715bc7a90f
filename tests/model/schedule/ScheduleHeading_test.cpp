// The rows above a schedule's duties and the columns beside the date, as
// county sheets and spreadsheets write them: blank rows, title rows and the
// header, and weekday columns told by their cells whatever their title.
#include "model/schedule/ScheduleHeading.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"
#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const QByteArray kHeadingLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");

const PharmacyIndex &headingPharmacies()
{
    static const PharmacyIndex index({kHeadingLion});
    return index;
}

constexpr ScheduleLayout kHeadingLayout{2, 2, 0};

// A row of the import as a short text: "H2" the header on row 2, "T1" a
// title, "E3" an error, "D4 APTEKA POD LWEM" a duty with its first line,
// "+own" for an own duty, then "!" and each warning.
std::string describeHeadingRow(const ScheduleRow &row)
{
    QString text = row.header ? QStringLiteral("H") : row.title ? QStringLiteral("T") : row.ok() ? QStringLiteral("D")
                                                                                               : QStringLiteral("E");
    text += QString::number(row.line);
    if (row.ok())
        text += QLatin1Char(' ') + QString::fromLatin1(row.record.line(1));
    if (row.ok() && row.record.OwnDuty)
        text += QStringLiteral(" +own");
    for (const QString &warning : row.warnings())
        text += QStringLiteral(" !") + warning;
    return text.toStdString();
}

std::vector<std::string> describeHeadingRows(const ScheduleImport &imported)
{
    std::vector<std::string> rows;
    for (const ScheduleRow &row : imported.rows)
        rows.push_back(describeHeadingRow(row));
    return rows;
}

struct HeadingCase
{
    const char *what;
    QByteArray file;
    std::vector<std::string> rows;
};

void PrintTo(const HeadingCase &c, std::ostream *os)
{
    *os << c.what;
}

class ScheduleHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ScheduleHeadingTest, FindsTheHeaderTitlesAndWeekdays)
{
    const ScheduleImport imported =
        readScheduleCsv(GetParam().file, QStringLiteral("powiat.csv"), kHeadingLayout, headingPharmacies());
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    EXPECT_EQ(describeHeadingRows(imported), GetParam().rows);
}

const std::string kNotListed = " !apteki nie ma na li\xC5\x9B" "cie";

INSTANTIATE_TEST_SUITE_P(Sheets, ScheduleHeadingTest, ::testing::Values(
    HeadingCase{"a county sheet's title above the header",
                "Harmonogram dy\xC5\xBCur\xC3\xB3w aptek na rok 2027;;\r\nData;Dzie\xC5\x84;Apteka\r\n"
                "01.01.2027;PI\xC4\x84TEK;Apteka pod Lwem\r\n02.01.2027;SOBOTA;Apteka pod Lwem\r\n",
                {"T1", "H2", "D3 APTEKA POD LWEM", "D4 APTEKA POD LWEM"}},
    HeadingCase{"a blank first row",
                ";;;\r\ndata;apteka 1;dy\xC5\xBCur w\xC5\x82" "asny;telefon\r\n2027-01-01;Apteka pod Lwem;tak;58 1\r\n",
                {"H2", "D3 APTEKA POD LWEM +own"}},
    HeadingCase{"empty and blank rows, two titles, the header",
                "\r\n;;\r\nPowiat X;;\r\nHarmonogram 2027;;\r\n ; \r\nData;Apteka 1;Apteka 2\r\n"
                "2027-01-01;Apteka pod Lwem;B\r\n",
                {"T3", "T4", "H6", "D7 APTEKA POD LWEM" + kNotListed}},
    HeadingCase{"a title without a header", "Harmonogram 2027\r\n2027-01-01;Apteka pod Lwem\r\n",
                {"T1", "D2 APTEKA POD LWEM"}},
    HeadingCase{"a month's title below the header", "data;apteka 1\r\nStyczeń 2027;\r\n2027-01-01;A\r\n",
                {"H1", "T2", "D3 A" + kNotListed}},
    HeadingCase{"a header alone above the duties", "data;apteka 1\r\n2027-01-01;A\r\n", {"H1", "D2 A" + kNotListed}},
    HeadingCase{"a row of two cells before the first date is a wrong duty", "10:00;A\r\n2027-01-01;B\r\n",
                {"E1", "D2 B" + kNotListed}},
    // Weekday columns by their cells, whatever their title.
    HeadingCase{"titled \"Dzień tyg.\"", "Data;Dzie\xC5\x84 tyg.;Apteka\r\n04.01.2027;pon.;Apteka pod Lwem\r\n"
                "05.01.2027;Wt;B\r\n",
                {"H1", "D2 APTEKA POD LWEM", "D3 B" + kNotListed}},
    HeadingCase{"titled \"Dz.\", short names with dots", "Data;Dz.;Apteka\r\n04.01.2027;PON.;Apteka pod Lwem\r\n"
                "05.01.2027;\xC5\x9AR.;Apteka pod Lwem\r\n",
                {"H1", "D2 APTEKA POD LWEM", "D3 APTEKA POD LWEM"}},
    HeadingCase{"titled otherwise, full names in any case", "Data;uwagi;Apteka\r\n04.01.2027;Poniedzia\xC5\x82" "ek;A\r\n"
                "05.01.2027;WTOREK;A\r\n",
                {"H1", "D2 A" + kNotListed, "D3 A" + kNotListed}},
    HeadingCase{"untitled in the header, a blank cell among the names", "Data;;Apteka\r\n04.01.2027;pon;A\r\n"
                "05.01.2027;;A\r\n",
                {"H1", "D2 A" + kNotListed, "D3 A" + kNotListed}},
    HeadingCase{"without a header", "04.01.2027;PONIEDZIA\xC5\x81" "EK;A\r\n05.01.2027;wtorek;A\r\n",
                {"D1 A" + kNotListed, "D2 A" + kNotListed}},
    // A column titled as a place stays a place, with a warning; on the first
    // place a weekday is an error, so that it never reaches the board.
    HeadingCase{"weekdays titled as the first place", "Data;Apteka 1;Apteka 2\r\n04.01.2027;pn;Apteka pod Lwem\r\n"
                "05.01.2027;wt;Apteka pod Lwem\r\n",
                {"H1 !kolumna apteki z samymi dniami tygodnia", "E2", "E3"}},
    HeadingCase{"weekdays titled as the second place", "Data;Apteka 1;Apteka 2\r\n04.01.2027;Apteka pod Lwem;pn\r\n"
                "05.01.2027;Apteka pod Lwem;wt\r\n",
                {"H1 !kolumna apteki z samymi dniami tygodnia",
                 "D2 APTEKA POD LWEM !dzie\xC5\x84 tygodnia zamiast apteki" + kNotListed,
                 "D3 APTEKA POD LWEM !dzie\xC5\x84 tygodnia zamiast apteki" + kNotListed}},
    HeadingCase{"a weekday among pharmacies on the first place", "data;apteka 1\r\n2027-01-01;Apteka pod Lwem\r\n"
                "2027-01-02;nd\r\n",
                {"H1", "D2 APTEKA POD LWEM", "E3"}}));

// A table of cells from elsewhere (a page, a sheet) is read as a CSV file's:
// rows without cells are blank rows.
TEST(ReadScheduleTable, ReadsRowsOfCellsAsAFile)
{
    const std::vector<TableRow> rows = {
        {1, {QStringLiteral("Harmonogram dyżurów")}},
        {2, {}},
        {3, {QStringLiteral("Data"), QStringLiteral("Dzień"), QStringLiteral("Apteka")}},
        {4, {QStringLiteral("04.01.2027"), QStringLiteral("poniedziałek"), QStringLiteral("Apteka pod Lwem")}},
    };
    const ScheduleImport imported =
        readScheduleTable(rows, QStringLiteral("schowek"), kHeadingLayout, headingPharmacies());
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    EXPECT_EQ(describeHeadingRows(imported), (std::vector<std::string>{"T1", "H3", "D4 APTEKA POD LWEM"}));

    const ScheduleImport blank = readScheduleTable({rows[1]}, QStringLiteral("schowek"), kHeadingLayout,
                                                   headingPharmacies());
    EXPECT_EQ(blank.error, QStringLiteral("W pliku schowek nie ma żadnego dyżuru."));
}

// Title rows and the header are shown and never added; an error row, such
// as a weekday on the first place, stays out whatever is chosen.
TEST(ScheduleHeading, TitlesAndWeekdayErrorsAreNeverAdded)
{
    const ScheduleImport imported = readScheduleCsv(
        "Harmonogram 2027;;\r\ndata;apteka 1\r\n2027-01-01;Apteka pod Lwem\r\n2027-01-02;PI\xC4\x84TEK\r\n",
        QString(), kHeadingLayout, headingPharmacies());
    using State = ScheduleRowState;
    for (const bool replace : {false, true})
        EXPECT_EQ(classifyScheduleRows(imported.rows, DutyList(), replace),
                  (std::vector<State>{State::Title, State::Header, State::New, State::Error}));
    EXPECT_EQ(scheduleRowStateText(imported.rows[0], State::Title), QStringLiteral("pominięty: tytuł tabeli"));
    DutyList list;
    const ScheduleApplied applied = applyScheduleRows(imported.rows, list, false);
    EXPECT_EQ(applied.added, 1);
    EXPECT_EQ(applied.errors, 1);
    EXPECT_EQ(list.keys(), std::vector<QString>{QStringLiteral("2027-01-01")});
}

// The heading is looked for only in the first rows: a table whose first
// ten rows hold no date has at most a header, its first row.
TEST(ScheduleHeading, IsLookedForInTheFirstRows)
{
    std::vector<TableRow> rows;
    for (int i = 1; i <= ScheduleHeading::kHeadingRows + 1; ++i)
        rows.push_back({i, {QStringLiteral("Uwaga"), QStringLiteral("tekst")}});
    rows.push_back({int(rows.size()) + 1, {QStringLiteral("2027-01-01"), QStringLiteral("A")}});
    const ScheduleHeading heading = findScheduleHeading(rows);
    EXPECT_EQ(heading.header, 0);
    EXPECT_TRUE(heading.titles.empty());

    rows.erase(rows.begin() + 1, rows.begin() + 3);
    const ScheduleHeading near = findScheduleHeading(rows);
    EXPECT_EQ(near.header, int(ScheduleHeading::kHeadingRows) - 2);
    EXPECT_EQ(near.titles.size(), std::size_t(ScheduleHeading::kHeadingRows) - 2);
}

} // namespace
