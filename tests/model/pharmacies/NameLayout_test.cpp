/*
 * Checks how a pharmacy's name is built from the two fields of a dialog, taken apart again for
 * editing, and divided into the lines of the board. With board kind 0 the name has two lines: the
 * first is padded to 20 bytes and the second follows it. With board kind 1 the name scrolls as one
 * text and the second field is not used. ComposeEditedName needs the stored name as well as the
 * fields, because the fields shown by SplitNameForEditing have lost their trailing spaces.
 */
#include "model/pharmacies/NameLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray Spaces(int n)
{
    return QByteArray(n, ' ');
}

struct ComposeCase {
    quint8 boardKind;
    QByteArray field1;
    QByteArray field2;
    QByteArray name;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// ComposeCase. The lengths tell rows apart where names differ only in number of letters.
void PrintTo(const ComposeCase &c, std::ostream *os)
{
    *os << "board kind " << int(c.boardKind) << ", " << c.field1.size() << " + "
        << c.field2.size() << " characters";
}

class ComposeNewNameTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeNewNameTest, BuildsTheStoredName)
{
    EXPECT_EQ(ComposeNewName(GetParam().boardKind, GetParam().field1, GetParam().field2),
              GetParam().name);
}

// On board kind 0 an empty second field still leaves the first padded: 6 letters and 14 spaces. A
// first field over 20 is not cut at 20 but runs on into the second line: 25 A and 20 B make 45,
// and the cut to 40 leaves 15 B. On board kind 1 nothing is padded, so empty fields give an empty
// name, but the limit of 40 holds too.
INSTANTIATE_TEST_SUITE_P(Dialog, ComposeNewNameTest, ::testing::Values(
    ComposeCase{0, "APTEKA", "", "APTEKA" + Spaces(14)},
    ComposeCase{0, "", "", Spaces(20)},
    ComposeCase{0, "APTEKA POD LWEM", "UL. DLUGA 1",
                "APTEKA POD LWEM" + Spaces(5) + "UL. DLUGA 1"},
    ComposeCase{0, "ABCDEFGHIJK", "LMNOPQRSTUV", "ABCDEFGHIJK" + Spaces(9) + "LMNOPQRSTUV"},
    ComposeCase{0, QByteArray(25, 'A'), QByteArray(20, 'B'),
                QByteArray(25, 'A') + QByteArray(15, 'B')},      // cut to 40
    ComposeCase{1, "APTEKA CENTRALNA PRZY RYNKU 5", "ignored", "APTEKA CENTRALNA PRZY RYNKU 5"},
    ComposeCase{1, "", "", ""},
    ComposeCase{1, QByteArray(45, 'C'), "", QByteArray(40, 'C')}));

TEST(ComposeChangedName, PadsTheFirstFieldOnTheTwoLineBoard)
{
    // The second field is taken with its spaces: 6 letters, 14 spaces of padding and 20 given
    // spaces make 40 bytes.
    EXPECT_EQ(ComposeChangedName(0, "APTEKA", Spaces(20)), "APTEKA" + Spaces(34));
    EXPECT_EQ(ComposeChangedName(0, "ABCDEFGHIJK" + Spaces(9), "LMNOPQRSTUV"),
              "ABCDEFGHIJK" + Spaces(9) + "LMNOPQRSTUV");
    EXPECT_EQ(ComposeChangedName(1, "APTEKA", "X"), QByteArray("APTEKA"));
}

// The modify dialog shows no trailing spaces, so that the first line, padded
// to 20, leaves room for typing at its end.
TEST(SplitNameForEditing, ShowsBothLinesOrTheWholeNameWithoutTrailingSpaces)
{
    // The name is divided after byte 20, here 11 letters and 9 spaces, and the padding is then
    // dropped from the field.
    const NameFields eleven = SplitNameForEditing(0, "ABCDEFGHIJK" + Spaces(9) + "LMNOPQRSTUV");
    EXPECT_EQ(eleven.Field1, QByteArray("ABCDEFGHIJK"));
    EXPECT_EQ(eleven.Field2, QByteArray("LMNOPQRSTUV"));

    const NameFields oneLine = SplitNameForEditing(0, "APTEKA" + Spaces(14));
    EXPECT_EQ(oneLine.Field1, QByteArray("APTEKA"));
    EXPECT_TRUE(oneLine.Field2.isEmpty());

    const NameFields spacesAfter = SplitNameForEditing(0, "APTEKA" + Spaces(14) + "RYNEK 1" + Spaces(13));
    EXPECT_EQ(spacesAfter.Field2, QByteArray("RYNEK 1"));

    // The scrolling name is not divided at 20: all 35 letters arrive in Field1 and only the two
    // spaces at the end go.
    const QByteArray scrolling = QByteArray(35, 'S') + "  ";
    const NameFields whole = SplitNameForEditing(1, scrolling);
    EXPECT_EQ(whole.Field1, QByteArray(35, 'S'));
    EXPECT_TRUE(whole.Field2.isEmpty());
}

// One edit: stored is the name before it, the two fields are what the dialog holds afterwards, and
// name is what must be stored next.
struct EditedCase {
    const char *what;
    quint8 boardKind;
    QByteArray stored;
    QByteArray field1;
    QByteArray field2;
    QByteArray name;
};

void PrintTo(const EditedCase &c, std::ostream *os)
{
    *os << c.what;
}

class ComposeEdited : public ::testing::TestWithParam<EditedCase> {};

// lista.apt changes only where the user changed the name: the first line is
// padded to 20 on the two-line board as ever.
TEST_P(ComposeEdited, KeepsTheStoredNameWhereNothingWasChanged)
{
    const EditedCase &c = GetParam();
    EXPECT_EQ(ComposeEditedName(c.boardKind, c.stored, c.field1, c.field2), c.name) << c.what;
}

// An untouched pair of fields gives back the stored bytes exactly, even all 45 of an overlong name
// whose fields show only 40. If one line changes, the other keeps its stored form: APTEKA NOWA is
// padded with 9 spaces and the 20 stored spaces of the second line follow, 29 in all. An emptied
// second line leaves just the 20 bytes of the first.
INSTANTIATE_TEST_SUITE_P(Names, ComposeEdited, ::testing::Values(
    EditedCase{"unchanged: the 40 bytes with the second line of spaces", 0, "APTEKA" + Spaces(34), "APTEKA", "",
               "APTEKA" + Spaces(34)},
    EditedCase{"unchanged: a name longer than 40 from a hand-edited file", 0, QByteArray(45, 'X'),
               QByteArray(20, 'X'), QByteArray(20, 'X'), QByteArray(45, 'X')},
    EditedCase{"typed at the end of the first line", 0, "APTEKA" + Spaces(14) + "RYNEK 1", "APTEKA NOWA",
               "RYNEK 1", "APTEKA NOWA" + Spaces(9) + "RYNEK 1"},
    EditedCase{"the second line's stored spaces stay when only the first changed", 0, "APTEKA" + Spaces(34),
               "APTEKA NOWA", "", "APTEKA NOWA" + Spaces(29)},
    EditedCase{"a new second line", 0, "APTEKA" + Spaces(14), "APTEKA", "UL. DLUGA 5",
               "APTEKA" + Spaces(14) + "UL. DLUGA 5"},
    EditedCase{"the second line emptied", 0, "APTEKA" + Spaces(14) + "UL. DLUGA 5", "APTEKA", "",
               "APTEKA" + Spaces(14)},
    EditedCase{"scrolling board, unchanged with a trailing space", 1, "APTEKA NA ROGU ", "APTEKA NA ROGU", "",
               "APTEKA NA ROGU "},
    EditedCase{"scrolling board, changed", 1, "APTEKA NA ROGU ", "APTEKA NA ROGU 2", "", "APTEKA NA ROGU 2"}));

// The name as stored and the two board lines it must give.
struct DropCase {
    const char *what;
    quint8 boardKind;
    QByteArray name;
    QByteArray first;
    QByteArray second;
};

void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << c.what;
}

class SplitNameForDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(SplitNameForDropTest, GivesTheBoardLines)
{
    const BoardLines lines = SplitNameForDrop(GetParam().boardKind, GetParam().name);
    EXPECT_EQ(lines.First, GetParam().first) << GetParam().what;
    EXPECT_EQ(lines.Second, GetParam().second) << GetParam().what;
}

// The first 20 bytes make the first line. Board kind 0 drops all spaces at its end, and gives 20
// spaces for a second line that is absent; a second line that is present is not padded, as the 12
// B show. Board kind 1 keeps a single space at the end of a full first line, where two or more are
// dropped, and leaves a name shorter than 20 as it is. Bytes after the 40th are ignored.
INSTANTIATE_TEST_SUITE_P(Names, SplitNameForDropTest, ::testing::Values(
    DropCase{"padded one-line name", 0, "APTEKA" + Spaces(14), "APTEKA", Spaces(20)},
    DropCase{"short unpadded name", 0, "APTEKA", "APTEKA", Spaces(20)},
    DropCase{"second part keeps its spaces", 0, "APTEKA" + Spaces(14) + "UL. ZIELONA" + Spaces(9),
             "APTEKA", "UL. ZIELONA" + Spaces(9)},
    DropCase{"blank name", 0, Spaces(20), "", Spaces(20)},
    DropCase{"empty name", 0, "", "", Spaces(20)},
    DropCase{"scrolling, one kept space", 1,
             QByteArray(19, 'A') + " " + QByteArray(12, 'B'), QByteArray(19, 'A') + " ", QByteArray(12, 'B')},
    DropCase{"scrolling, two spaces removed", 1,
             QByteArray(18, 'A') + "  " + QByteArray(12, 'B'), QByteArray(18, 'A'), QByteArray(12, 'B')},
    DropCase{"two-line board removes a single space", 0,
             QByteArray(19, 'A') + " " + QByteArray(12, 'B'), QByteArray(19, 'A'), QByteArray(12, 'B')},
    DropCase{"scrolling, short name", 1, "APTEKA NR 12", "APTEKA NR 12", ""},
    DropCase{"scrolling, short name keeps its spaces", 1, "APTEKA  ", "APTEKA  ", ""},
    DropCase{"scrolling, 20 spaces", 1, Spaces(20), "", ""},
    DropCase{"beyond 40 characters is not used", 0, QByteArray(20, 'A') + QByteArray(25, 'B'),
             QByteArray(20, 'A'), QByteArray(20, 'B')}));

} // namespace
