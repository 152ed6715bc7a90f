// Duties made of a rota's reading: per day or where the pharmacies change,
// shared days of ranges, two pharmacies a night, days without a duty, dates
// given twice, an unknown pharmacy with its proposed lines, a shared name
// the row asks about, and what confirming adds to the lists.
#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/rota/RotaImport.h"

#include <gtest/gtest.h>

namespace {

// Builds a name as the list stores it: two lines written here in UTF-8, converted to Windows-1250
// and composed into one byte string.
QByteArray dutiesEntry(const char *first, const char *second)
{
    return ComposeNewName(0, Cp1250::fromUnicode(QString::fromUtf8(first)),
                          Cp1250::fromUnicode(QString::fromUtf8(second)));
}

// DUOS stands twice with different addresses, so its name alone can't pick an entry. The order
// matters: a test uses index 0 as Arnika.
const std::vector<QByteArray> kDutiesList = {
    dutiesEntry("APTEKA ARNIKA", "UL. LIPOWA 1"),
    dutiesEntry("APTEKA ZDROWIE", "UL. POLNA 2"),
    dutiesEntry("DUOS", "UL. DŁUGA 4"),
    dutiesEntry("DUOS", "UL. KRÓTKA 10"),
};

// Reads plain text without tables against kDutiesList, with 2027 as the year. With exactDateOnly
// there is a row for each day of a range; without it, a row where the pharmacies change.
RotaImport dutiesImport(const char *text, bool exactDateOnly, int places = 2)
{
    RotaSource source;
    source.text = QString::fromUtf8(text);
    return readRotaImport(source, kDutiesList, {{2, quint8(places), 0}, exactDateOnly, 2027});
}

// Each good row as "YYYY-MM-DD: line 1 / line 3 / …" (the first line of each place).
QStringList dutyRows(const RotaImport &import)
{
    QStringList rows;
    for (const ScheduleRow &row : import.rows()) {
        // A failed row is listed in its place as its source line number and error, so one list
        // shows both kinds.
        if (!row.ok()) {
            rows.append(QStringLiteral("%1: %2").arg(row.line).arg(row.error));
            continue;
        }
        QStringList places;
        // A place takes two record lines, counted from 1: the name on the odd one, the address on
        // the even one. Stepping by 2 visits the names; a blank one is an unused place.
        for (int slot = 1; slot <= DutyLineCount; slot += 2)
            if (!row.record.line(slot).isEmpty())
                places.append(Cp1250::toUnicode(row.record.line(slot)));
        rows.append(DateKey(row.record) + QStringLiteral(": ") + places.join(QStringLiteral(" / ")));
    }
    return rows;
}

TEST(RotaDuties, EveryDayOrWhereThePharmaciesChange)
{
    // Both ranges include their last day, so 6.01 falls in the two of them. That gives five daily
    // rows, 4 to 8 January, or two rows at the changes, 4 and 6 January.
    const char *text = "04.01.2027 – 06.01.2027 Apteka Arnika\n06.01.2027 – 08.01.2027 Apteka Zdrowie\n";
    EXPECT_EQ(dutyRows(dutiesImport(text, false)),
              (QStringList{"2027-01-04: APTEKA ARNIKA", "2027-01-06: APTEKA ZDROWIE"}));
    const RotaImport daily = dutiesImport(text, true);
    EXPECT_EQ(dutyRows(daily),
              (QStringList{"2027-01-04: APTEKA ARNIKA", "2027-01-05: APTEKA ARNIKA", "2027-01-06: APTEKA ZDROWIE",
                           "2027-01-07: APTEKA ZDROWIE", "2027-01-08: APTEKA ZDROWIE"}));
    // The shared day goes to the later range, said once.
    ASSERT_EQ(daily.duties.summary.notes.size(), 1);
    EXPECT_TRUE(daily.duties.summary.notes[0].contains(QStringLiteral("6.01.2027")));
}

TEST(RotaDuties, TwoANightDaysWithoutDutyAndDatesGivenTwice)
{
    // A second pharmacy for a night can come from a repeated date or from a semicolon in one line;
    // both end as two places in one row.
    const RotaImport import = dutiesImport("3.02.2027 Apteka Arnika\n3.02.2027 Apteka Zdrowie\n"
                                           "6.02.2027 Apteka Arnika; Apteka Zdrowie\n",
                                           false);
    EXPECT_EQ(dutyRows(import),
              (QStringList{"2027-02-03: APTEKA ARNIKA / APTEKA ZDROWIE", "2027-02-06: APTEKA ARNIKA / APTEKA ZDROWIE"}));
    const RotaSummary &summary = import.duties.summary;
    EXPECT_EQ(summary.first, QDate(2027, 2, 3));
    EXPECT_EQ(summary.last, QDate(2027, 2, 6));
    // Duties are counted by date, not by pharmacy: four pharmacy nights on two dates give 2.
    EXPECT_EQ(summary.duties, 2);
    // Gaps are looked for between the first and last duty, 3.02 and 6.02, which leaves the 4th and
    // 5th.
    EXPECT_EQ(summary.daysWithoutDuty, (std::vector<QDate>{QDate(2027, 2, 4), QDate(2027, 2, 5)}));
    EXPECT_EQ(rotaDaysText(summary.daysWithoutDuty), QStringLiteral("4.02–5.02.2027"));
    EXPECT_EQ(summary.givenTwice, (std::vector<QDate>{QDate(2027, 2, 3)}));
    ASSERT_EQ(summary.perPharmacy.size(), 2u);
    EXPECT_EQ(summary.perPharmacy[0], std::make_pair(QStringLiteral("APTEKA ARNIKA"), 2));
}

TEST(RotaDuties, AnUnknownPharmacyIsProposedAndAddedWhenTicked)
{
    RotaImport import = dutiesImport("3.02.2027 Apteka „Pod Złotym Lwem”, ulica Generała Sikorskiego 12, "
                                     "tel. (76) 854 72 51\n4.02.2027 Apteka Arnika, tel. 507 111 222\n",
                                     true);
    ASSERT_EQ(import.pharmacies.all.size(), 2u);
    // This refers into import, so the edits further down show through it; its expectations have to
    // come before them.
    const RotaPharmacy &unknown = import.pharmacies.all[0];
    EXPECT_EQ(unknown.match.kind, RotaMatch::Unknown);
    EXPECT_EQ(unknown.first, QStringLiteral("APT. POD ZŁOTYM LWEM"));
    EXPECT_EQ(unknown.second, QStringLiteral("UL. GEN. SIKORSKIEGO"));
    EXPECT_TRUE(unknown.addToList);
    EXPECT_EQ(dutyRows(import), (QStringList{"2027-02-03: APT. POD ZŁOTYM LWEM", "2027-02-04: APTEKA ARNIKA"}));
    EXPECT_TRUE(import.rows()[0].notOnList.isEmpty());

    PharmacyTelephones known;
    known.setTelephone(kDutiesList[0], QStringLiteral("11 111 11 11")); // Arnika keeps its number
    RotaListAdditions additions = rotaListAdditions(import, 0, known);
    const QByteArray added = dutiesEntry("APT. POD ZŁOTYM LWEM", "UL. GEN. SIKORSKIEGO");
    EXPECT_EQ(additions.pharmacies, std::vector<QByteArray>{added});
    // Arnika's 507 111 222 from the text is left out because known already holds a number for it.
    EXPECT_EQ(additions.telephones, (std::map<QByteArray, QString>{{added, QStringLiteral("76 854 72 51")}}));

    // Edited lines and the tick off: the duty shows the lines, the list gets nothing.
    import.pharmacies.all[0].first = QStringLiteral("POD LWEM");
    import.pharmacies.all[0].addToList = false;
    // Edits to the pharmacies reach the rows through this call. The options are passed again and
    // match those of the first reading.
    remakeRotaDuties(import, {{2, 2, 0}, true, 2027});
    EXPECT_EQ(dutyRows(import).first(), QStringLiteral("2027-02-03: POD LWEM"));
    EXPECT_EQ(import.rows()[0].notOnList, QList<int>{1});
    additions = rotaListAdditions(import, 0, known);
    EXPECT_TRUE(additions.pharmacies.empty());
    EXPECT_TRUE(additions.telephones.empty());
}

TEST(RotaDuties, ASharedNameIsToldApartByAddressElseTheRowAsks)
{
    RotaImport import = dutiesImport("3.02.2027 DUOS, ul. Krótka 10\n4.02.2027 Apteka DUOS\n", true);
    const QStringList rows = dutyRows(import);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("2027-02-03: DUOS"));
    EXPECT_EQ(import.rows()[0].record.line(2), Cp1250::fromUnicode(QStringLiteral("UL. KRÓTKA 10")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2: nierozpoznana apteka: „Apteka DUOS”"))) << rows[1].toStdString();
    EXPECT_EQ(import.duties.summary.duties, 1);

    import.pharmacies.all[1].chosen = 0; // the user picks DUOS, ul. Długa 4
    remakeRotaDuties(import, {{2, 2, 0}, true, 2027});
    EXPECT_EQ(import.rows()[1].record.line(2), Cp1250::fromUnicode(QStringLiteral("UL. DŁUGA 4")));
    EXPECT_EQ(import.duties.summary.duties, 2);
}

TEST(RotaDuties, SkippedLinesComeFirstAndAreNeverAdded)
{
    const RotaImport import = dutiesImport("30.02.2027 Apteka Arnika\n1.03.2027 Apteka Zdrowie\n", true);
    // The bad date becomes an error row, while the next line is still read and keeps its own
    // number in the text, 2.
    EXPECT_EQ(dutyRows(import),
              (QStringList{"1: pominięty wiersz: nie ma takiej daty", "2027-03-01: APTEKA ZDROWIE"}));
    EXPECT_EQ(import.rows()[0].source, QStringLiteral("30.02.2027 Apteka Arnika"));
    EXPECT_EQ(import.rows()[1].source, QStringLiteral("1.03.2027 Apteka Zdrowie"));
    EXPECT_EQ(import.rows()[1].line, 2);
}

TEST(RotaDuties, ATableInTheProgramsOwnFormIsReadAsTheScheduleFile)
{
    RotaSource source;
    // A heading row of data, apteka 1 and apteka 2 above an ISO date is taken as a schedule file,
    // so asRota is false even though the same rows are also given as text.
    source.tables.push_back({QString(), {{"data", "apteka 1", "apteka 2"}, {"2027-03-01", "Apteka Arnika", "Apteka Zdrowie"}}});
    source.text = rotaTableText(source.tables.front().rows);
    const RotaImport import = readRotaImport(source, kDutiesList, {{2, 2, 0}, true, 2027});
    ASSERT_TRUE(import.ok()) << import.error.toStdString();
    EXPECT_FALSE(import.asRota);
    EXPECT_EQ(dutyRows(import).last(), QStringLiteral("2027-03-01: APTEKA ARNIKA / APTEKA ZDROWIE"));
}

TEST(RotaDuties, TextWithoutAnyDutyGetsOneMessage)
{
    RotaSource source;
    source.text = QStringLiteral("Szanowni Państwo,\nw załączeniu przesyłamy informację.\n");
    const RotaImport import = readRotaImport(source, kDutiesList, {{2, 2, 0}, true, 2027});
    // The import as a whole fails here, unlike a single unreadable line beside good ones, which
    // fails as one row.
    EXPECT_FALSE(import.ok());
    EXPECT_TRUE(import.error.startsWith(QStringLiteral("W skopiowanym tekście nie znaleziono żadnego dyżuru.")));
}

} // namespace
