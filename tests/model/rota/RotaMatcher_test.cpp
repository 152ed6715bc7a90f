// Matching a rota's pharmacies to the list whatever the spelling, telephones
// in one form, shared names told apart by address, and the board lines
// proposed for a pharmacy the list lacks.
#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "model/rota/RotaBoardLines.h"
#include "model/rota/RotaMatcher.h"
#include "model/rota/RotaPharmacyText.h"

#include <gtest/gtest.h>

namespace {

QByteArray matcherEntry(const char *first, const char *second)
{
    return ComposeNewName(0, Cp1250::fromUnicode(QString::fromUtf8(first)),
                          Cp1250::fromUnicode(QString::fromUtf8(second)));
}

const std::vector<QByteArray> &matcherList()
{
    // Built once, on the first call, and returned by reference. Three entries share the name DUOS.
    // The last name has exactly 20 characters on its first line, so its word runs on into the
    // second without a blank.
    static const std::vector<QByteArray> list = {
        matcherEntry("APTEKA POD LWEM", "UL. RYNEK 1"),
        matcherEntry("CEFARM 36,6", "UL. ŻEROMSKIEGO 3"),
        matcherEntry("APTEKA ŹRÓDŁO", "OS. SŁONECZNE 7"),
        matcherEntry("DUOS", "UL. DŁUGA 4"),
        matcherEntry("DUOS", "UL. KRÓTKA 10"),
        matcherEntry("DUOS", "PL. WOLNOŚCI 2"),
        matcherEntry("APTEKA NA ROGU PRZYS", "TACJI"), // a name that fills its first line
    };
    return list;
}

// Turns a match into a short text the table can state: the entry itself, "? " with the number of
// candidates, or "-".
QString matched(const char *written)
{
    const RotaMatcher matcher(matcherList());
    const RotaPharmacyText parts = splitRotaPharmacy(QString::fromUtf8(written));
    const RotaMatch match = matcher.match(parts.name, parts.address);
    switch (match.kind) {
    case RotaMatch::Listed:
        // The padding between the two stored lines is collapsed to one blank for the comparison.
        return Cp1250::toUnicode(match.name).simplified();
    case RotaMatch::Ambiguous:
        return QStringLiteral("? %1").arg(match.candidates.size());
    case RotaMatch::Unknown:
        break;
    }
    return QStringLiteral("-");
}

struct MatcherCase
{
    const char *written;
    const char *entry; // "-" not on the list, "? N" N entries share the name
};

class RotaMatching : public testing::TestWithParam<MatcherCase>
{
};

TEST_P(RotaMatching, FindsTheEntry)
{
    EXPECT_EQ(matched(GetParam().written), QString::fromUtf8(GetParam().entry)) << GetParam().written;
}

// An address decides when several entries share a name. It may differ when the name is alone, as
// with ul. Inna 5, while an address matching none of the three DUOS entries leaves all three open
// instead of making the pharmacy unknown.
const MatcherCase kMatcherCases[] = {
    {"Apteka „Pod Lwem”, ul. Rynek 1, tel. (81) 532 14 77", "APTEKA POD LWEM UL. RYNEK 1"},
    {"APTEKA \"POD LWEM\"", "APTEKA POD LWEM UL. RYNEK 1"},
    {"„Pod Lwem", "APTEKA POD LWEM UL. RYNEK 1"},            // no "Apteka", a quote unclosed
    {"apteka  pod   lwem ul. Inna 5", "APTEKA POD LWEM UL. RYNEK 1"}, // one such name: the address may differ
    {"Cefarm 36,6 ul. Żeromskiego 3 (Przychodnia)", "CEFARM 36,6 UL. ŻEROMSKIEGO 3"},
    {"Apteka Zrodlo, os. Sloneczne 7", "APTEKA ŹRÓDŁO OS. SŁONECZNE 7"},
    {"DUOS, ul. Krótka 10", "DUOS UL. KRÓTKA 10"},
    {"Apteka DUOS pl. Wolności 2", "DUOS PL. WOLNOŚCI 2"},
    {"DUOS ul. Długa 4 (Przychodnia Zdrowie)", "DUOS UL. DŁUGA 4"},
    {"DUOS", "? 3"},
    {"DUOS, al. Nowa 1", "? 3"},
    {"Apteka na Rogu przy Stacji, ul. Polna 2", "APTEKA NA ROGU PRZYSTACJI"},
    {"Apteka Nowa, ul. Polna 2", "-"},
};

INSTANTIATE_TEST_SUITE_P(Spellings, RotaMatching, testing::ValuesIn(kMatcherCases));

// The written grouping is ignored: 52 33 – 25 – 095 is 523325095 and comes out as 52 332 50 95. A
// +48 or a leading 0 is dropped, numbers such as 507 674 282 go in threes, and too few digits give
// an empty text.
TEST(RotaTelephone, EveryCommonFormInTheOneForm)
{
    const std::pair<const char *, const char *> cases[] = {
        {"(76) 854 72 51", "76 854 72 51"},
        {"tel.507 674 282", "507 674 282"},
        {"13/ 420-05-50", "13 420 05 50"},
        {"52 33 – 25 – 095", "52 332 50 95"},
        {"+48 507674282", "507 674 282"},
        {"0-76 854 72 51", "76 854 72 51"},
        {"12 34", ""},
    };
    for (const auto &[written, expected] : cases)
        EXPECT_EQ(rotaTelephone(QString::fromUtf8(written)), QString::fromUtf8(expected)) << written;
}

TEST(RotaPharmacyText, NameAddressAndTelephoneApart)
{
    const RotaPharmacyText parts =
        splitRotaPharmacy(QStringLiteral("Apteka „Pod Lwem”, ul. Rynek 1 (Przychodnia), tel. (81) 532 14 77"));
    EXPECT_EQ(parts.name, QStringLiteral("Apteka „Pod Lwem”"));
    EXPECT_EQ(parts.address, QStringLiteral("ul. Rynek 1 (Przychodnia)"));
    EXPECT_EQ(parts.telephone, QStringLiteral("81 532 14 77"));
    // The comma in 36,6 belongs to the name and doesn't start an address.
    EXPECT_EQ(splitRotaPharmacy(QStringLiteral("Cefarm 36,6")).name, QStringLiteral("Cefarm 36,6"));
}

TEST(RotaBoardLines, NameAndAddressCutAtAWordWithShortenings)
{
    // A line has room for 20 characters. APTEKA POD ZŁOTYM LWEM would be 22, so the first word is
    // shortened to APT.; UL. GEN. SIKORSKIEGO is already 20, so the house number is cut off.
    const RotaBoardLines lines = proposeRotaBoardLines(QStringLiteral("Apteka „Pod Złotym Lwem”"),
                                                       QStringLiteral("ulica Generała Sikorskiego 12"));
    EXPECT_EQ(lines.first, QStringLiteral("APT. POD ZŁOTYM LWEM"));
    EXPECT_EQ(lines.second, QStringLiteral("UL. GEN. SIKORSKIEGO"));
    const RotaBoardLines shortOnes = proposeRotaBoardLines(QStringLiteral("Apteka Nowa"), QStringLiteral("os. Lipowe 3"));
    EXPECT_EQ(shortOnes.first, QStringLiteral("APTEKA NOWA"));
    EXPECT_EQ(shortOnes.second, QStringLiteral("OS. LIPOWE 3"));
    // Form 0 pads the first line to 20 characters, here 11 plus 9 blanks, so the second starts at
    // a fixed place; form 1 joins the two with one blank.
    EXPECT_EQ(rotaListName(0, shortOnes.first, shortOnes.second), QByteArray("APTEKA NOWA         OS. LIPOWE 3"));
    EXPECT_EQ(rotaListName(1, shortOnes.first, shortOnes.second), QByteArray("APTEKA NOWA OS. LIPOWE 3"));
}

} // namespace
