// The six forms of a published rota's text, each case a few made-up lines
// that show one rule: what dates the reading gives which pharmacies.
#include "model/rota/RotaText.h"

#include <gtest/gtest.h>

namespace {

// The reading as "DD.MM.YYYY[-DD.MM.YYYY]: pharmacy | pharmacy" lines.
QStringList rotaTextEntries(const QString &text, int year = 2027)
{
    // The year passed in counts where the text states none; a year in the text goes before it.
    const RotaReading reading = readRotaText(text, {year});
    QStringList lines;
    for (const RotaEntry &entry : reading.entries) {
        QString dates = entry.first.toString(QStringLiteral("dd.MM.yyyy"));
        // A single night is written without a second date, so the two kinds stay apart in the
        // comparison.
        if (entry.range())
            dates += QLatin1Char('-') + entry.last.toString(QStringLiteral("dd.MM.yyyy"));
        lines.append(dates + QStringLiteral(": ") + entry.pharmacies.join(QStringLiteral(" | ")));
    }
    return lines;
}

struct RotaTextCase
{
    const char *name;
    const char *text;
    // In the order the reading gives them, which follows the text: one pharmacy's February days
    // stand before the next pharmacy's January ones.
    QStringList entries;
};

class RotaTextForms : public testing::TestWithParam<RotaTextCase>
{
};

TEST_P(RotaTextForms, ReadsTheDatesAndPharmacies)
{
    const RotaTextCase &c = GetParam();
    // The cases are numbered, not named, in the test output, so the name is added to the failure
    // text.
    EXPECT_EQ(rotaTextEntries(QString::fromUtf8(c.text)), c.entries) << c.name;
}

// An overnight pair is the duty of its first night, and a year written on the second date is
// counted back: 31.12./1.01.2028 is 31.12.2027. A range of one night is treated likewise, so
// 3.02-4.02 gives 3.02 alone. Longer ranges keep both end dates, even where the next one starts on
// the same day. Dates without a year move on when the months wrap, so 1.01 after 31.12.2026 is in
// 2027. An address or telephone on a line of its own joins the pharmacy above it, while a new
// pharmacy name starts another place.
const RotaTextCase kRotaTextCases[] = {
    // 1. A date, or an overnight pair, then the pharmacy.
    {"date and quoted pharmacy with telephone",
     "3.02.2027 Apteka „Pod Lwem”, ul. Rynek 1, tel. (81) 532 14 77\n",
     {"03.02.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. (81) 532 14 77"}},
    {"overnight pair with the year on the second date",
     "31.01./1.02.2027 Remedium ul. Długa 4, tel.507 111 222\n",
     {"31.01.2027: Remedium ul. Długa 4, tel.507 111 222"}},
    {"overnight pair across the year's end",
     "31.12./1.01.2028 Apteka Centralna\n1.01./2.01.2028 Apteka Zdrowie\n",
     {"31.12.2027: Apteka Centralna", "01.01.2028: Apteka Zdrowie"}},
    {"a month name glued before the dates",
     "Luty 1.02./2.02.2027 Apteka Arnika\n2.02./3.02.2027 Apteka Zdrowie\n",
     {"01.02.2027: Apteka Arnika", "02.02.2027: Apteka Zdrowie"}},
    {"a month alone above and weekdays around the date",
     "LUTY 2027\npon. 1.02 Apteka Arnika\n2.02.2027 (wtorek) Apteka Zdrowie\n",
     {"01.02.2027: Apteka Arnika", "02.02.2027: Apteka Zdrowie"}},
    {"dates without a year go on past December",
     "Harmonogram na rok 2026\n30.12 Apteka A\n31.12 Apteka B\n1.01 Apteka C\n",
     {"30.12.2026: Apteka A", "31.12.2026: Apteka B", "01.01.2027: Apteka C"}},
    {"headings, page numbers and legal text between the lines",
     "UCHWAŁA NR XII/34/2026\n§ 1. Ustala się rozkład dyżurów.\n3.02.2027 Apteka A\nStrona 2 z 5\n- 2 -\n"
     "4.02.2027 Apteka B\n",
     {"03.02.2027: Apteka A", "04.02.2027: Apteka B"}},
    // 2. A range, then the pharmacy.
    {"weekly ranges",
     "04.01.2027 –  11.01.2027 APTEKA „ARNICA”, ul. Kościuszki 12\n"
     "11.01.2027 - 18.01.2027 Apteka Zdrowie\n",
     {"04.01.2027-11.01.2027: APTEKA „ARNICA”, ul. Kościuszki 12", "11.01.2027-18.01.2027: Apteka Zdrowie"}},
    {"a range across the year with its year written once",
     "28.12 – 4.01.2028 Apteka Nocna\nod 4.01.2028 do 11.01.2028 Apteka Dzienna\n",
     {"28.12.2027-04.01.2028: Apteka Nocna", "04.01.2028-11.01.2028: Apteka Dzienna"}},
    {"a range of one night is an overnight pair",
     "3.02-4.02.2027 Apteka A\n", {"03.02.2027: Apteka A"}},
    // 3. A pharmacy, then its days by month.
    {"blocks with month lines, doubled commas and missing spaces",
     "Apteka „Pod Lwem”\nul. Rynek 1, tel. 76 854 72 51\nczynna pn-pt 8.00-20.00\n"
     "Styczeń - 4, 9\nLUTEGO – 3,,8, 13,\nApteka Zdrowie\nStycznia: 5,10\n",
     {"04.01.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. 76 854 72 51",
      "09.01.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. 76 854 72 51",
      "03.02.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. 76 854 72 51",
      "08.02.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. 76 854 72 51",
      "13.02.2027: Apteka „Pod Lwem”, ul. Rynek 1, tel. 76 854 72 51", "05.01.2027: Apteka Zdrowie",
      "10.01.2027: Apteka Zdrowie"}},
    // 4. Days of every month.
    {"days of every month over the stated period",
     "Dyżury w okresie od 1.01.2027 do 28.02.2027\nApteka Nocna, ul. Długa 4\n"
     "dyżury nocne: 1, 30 dnia każdego miesiąca 21.00-7.00\n",
     {"01.01.2027: Apteka Nocna, ul. Długa 4", "30.01.2027: Apteka Nocna, ul. Długa 4",
      "01.02.2027: Apteka Nocna, ul. Długa 4"}},
    // 5. A weekly cycle from a start date.
    {"a weekly cycle",
     "Cykl od 4.01.2027 do 31.01.2027\ntydzień 1: Apteka A; tydzień 2: Apteka B\n",
     {"04.01.2027-10.01.2027: Apteka A", "11.01.2027-17.01.2027: Apteka B", "18.01.2027-24.01.2027: Apteka A",
      "25.01.2027-31.01.2027: Apteka B"}},
    // 6. Several pharmacies a night.
    {"two pharmacies in one line",
     "3.02.2027 Apteka A, ul. Długa 1; Apteka B, ul. Krótka 2\n",
     {"03.02.2027: Apteka A, ul. Długa 1 | Apteka B, ul. Krótka 2"}},
    {"a pharmacy and its address on continued lines, then another pharmacy",
     "3.02.2027\nApteka A\nul. Długa 1\nApteka B\ntel. 13/ 420-05-50\n4.02.2027 Apteka C\n",
     {"03.02.2027: Apteka A, ul. Długa 1 | Apteka B, tel. 13/ 420-05-50", "04.02.2027: Apteka C"}},
    {"repeated dates stay two entries",
     "3.02.2027 Apteka A\n3.02.2027 Apteka B\n", {"03.02.2027: Apteka A", "03.02.2027: Apteka B"}},
};

INSTANTIATE_TEST_SUITE_P(Forms, RotaTextForms, testing::ValuesIn(kRotaTextCases));

TEST(RotaText, LinesThatLookLikeEntriesButCannotBeReadAreSkippedWithTheirReason)
{
    // 30 February doesn't exist, and 3.02 is followed by a new date before any pharmacy is named.
    // Line numbers count from 1 in the text as given.
    const RotaReading reading =
        readRotaText(QStringLiteral("30.02.2027 Apteka A\n3.02.2027\n4.02.2027 Apteka B\n"), {2027});
    ASSERT_EQ(reading.skipped.size(), 2u);
    EXPECT_EQ(reading.skipped[0].line, 1);
    EXPECT_EQ(reading.skipped[0].reason, QStringLiteral("nie ma takiej daty"));
    EXPECT_EQ(reading.skipped[1].line, 2);
    EXPECT_EQ(reading.skipped[1].reason, QStringLiteral("brak apteki"));
    // Skipping doesn't stop the reading: 4.02 still gives its entry.
    EXPECT_EQ(reading.entries.size(), 1u);
}

TEST(RotaText, ADayAMonthLacksIsSkippedWithANote)
{
    // No period and no year are stated, so the days run over the whole of the year passed in, and
    // yearAsked is true.
    const RotaReading reading = readRotaText(
        QStringLiteral("Apteka Nocna\n30 dnia każdego miesiąca\n"), {2027});
    EXPECT_EQ(reading.entries.size(), 11u); // every month but February
    // The missing day is told in a note while the other eleven months keep their entries.
    ASSERT_EQ(reading.notes.size(), 1);
    EXPECT_TRUE(reading.notes[0].contains(QStringLiteral("30.02.2027"))) << reading.notes[0].toStdString();
    EXPECT_TRUE(reading.yearAsked);
}

TEST(RotaText, TheYearIsAskedOnlyWhenTheTextStatesNone)
{
    EXPECT_TRUE(readRotaText(QStringLiteral("3.02 Apteka A\n"), {2031}).yearAsked);
    // The year passed in, 2031, completes the bare 3.02.
    EXPECT_EQ(readRotaText(QStringLiteral("3.02 Apteka A\n"), {2031}).entries.at(0).first, QDate(2031, 2, 3));
    // One full date is enough to settle the year for the whole text, so the bare 4.02 doesn't
    // raise the question.
    EXPECT_FALSE(readRotaText(QStringLiteral("3.02.2027 Apteka A\n4.02 Apteka B\n"), {2031}).yearAsked);
    // A year in a heading does the same for days listed by month.
    EXPECT_FALSE(readRotaText(QStringLiteral("Dyżury na rok 2027\nApteka A\nMarzec - 3\n"), {2031}).yearAsked);
}

TEST(RotaText, DefaultYearIsTheComingOneInTheLastQuarter)
{
    // The switch falls between 30 September and 1 October, the first day of the last quarter.
    EXPECT_EQ(defaultRotaYear(QDate(2026, 9, 30)), 2026);
    EXPECT_EQ(defaultRotaYear(QDate(2026, 10, 1)), 2027);
}

} // namespace
