/*
 * Checks reading and writing lista.apt, a text with one pharmacy name on each line. Names pass
 * through as raw bytes, and the caller converts them with Cp1250. Loading accepts several kinds of
 * line end, while saving writes CR LF. When a load fails, the tests expect an error in the
 * FileResult and the caller's names unchanged.
 */
#include "model/pharmacies/PharmacyListFile.h"

#include "model/files/Cp1250.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char *name;
    QByteArray text;
    std::vector<QByteArray> lines;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.name;
}

class PharmacyListLines : public ::testing::TestWithParam<SplitCase> {};

} // namespace

TEST_P(PharmacyListLines, LoadSplitsTheTextIntoEntries)
{
    FixtureDir dir;
    const QString path = dir.write("lista.apt", GetParam().text);
    // The old entry must vanish: a successful load replaces the list, even with nothing when the
    // file is empty.
    std::vector<QByteArray> names{"OLD"};
    ASSERT_TRUE(loadPharmacyList(path, names).ok());
    EXPECT_EQ(names, GetParam().lines);
}

// CR LF together is one line end, and any other CR or LF is one by itself, so LF CR leaves an
// empty entry between. A line end at the very end opens no further entry: a lone CR LF gives one
// empty name, an empty file none. The rows with a NUL pass a length, since QByteArray would
// otherwise stop at that byte.
INSTANTIATE_TEST_SUITE_P(Texts, PharmacyListLines, ::testing::Values(
    SplitCase{"CrLfWithEmptyLine", QByteArray("A\r\n\r\nB\r\n"), {"A", "", "B"}},
    SplitCase{"LfOnly", QByteArray("A\nB\n"), {"A", "B"}},
    SplitCase{"CrOnly", QByteArray("A\rB\r"), {"A", "B"}},
    SplitCase{"CrCrIsTwoLineEnds", QByteArray("A\r\rB"), {"A", "", "B"}},
    SplitCase{"LfCrIsTwoLineEnds", QByteArray("A\n\rB"), {"A", "", "B"}},
    SplitCase{"NoFinalLineEnd", QByteArray("A\r\nB"), {"A", "B"}},
    SplitCase{"OnlyALineEnd", QByteArray("\r\n"), {""}},
    SplitCase{"TrailingBlanksKept", QByteArray("APTEKA  \r\n  B\r\n"), {"APTEKA  ", "  B"}},
    SplitCase{"NulEndsTheText", QByteArray("A\r\nB\0C\r\nD", 10), {"A", "B"}},
    SplitCase{"NulFirst", QByteArray("\0A\r\n", 4), {}},
    SplitCase{"Empty", QByteArray(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PharmacyListFile, SaveEndsEveryEntryWithCrLf)
{
    FixtureDir dir;
    const QString path = dir.filePath("lista.apt");
    // An empty name is kept as a bare line end and the trailing spaces are written too.
    ASSERT_TRUE(savePharmacyList(path, {"B", "", "\xA3\xD3" "D\x8F  "}).ok());
    EXPECT_EQ(dir.read("lista.apt"), QByteArray("B\r\n\r\n\xA3\xD3" "D\x8F  \r\n"));
}

TEST(PharmacyListFile, SavingNoNamesEmptiesTheFile)
{
    FixtureDir dir;
    const QString path = dir.write("lista.apt", "A\r\nB\r\n");
    // An empty list is a valid one to save: the file stays, with no bytes in it.
    ASSERT_TRUE(savePharmacyList(path, {}).ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST(PharmacyListFile, PolishLettersSurviveSavingAndLoading)
{
    const QString name = QStringLiteral("ŻÓŁTA APTEKA ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż");
    FixtureDir dir;
    const QString path = dir.filePath("lista.apt");
    ASSERT_TRUE(savePharmacyList(path, {Cp1250::fromUnicode(name)}).ok());
    std::vector<QByteArray> names;
    ASSERT_TRUE(loadPharmacyList(path, names).ok());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(Cp1250::toUnicode(names[0]), name);
}

TEST(PharmacyListFile, MissingFileIsToldApartAndKeepsTheNames)
{
    FixtureDir dir;
    const QString path = dir.filePath("lista.apt");
    std::vector<QByteArray> names{"KEPT"};
    // The missing flag comes together with an error text, not instead of it.
    const FileResult result = loadPharmacyList(path, names);
    EXPECT_TRUE(result.missing);
    EXPECT_EQ(result.error, "Cannot open file " + QDir::toNativeSeparators(path));
    EXPECT_EQ(names, std::vector<QByteArray>{"KEPT"});
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
TEST(PharmacyListFile, UnreadableFileIsAnErrorNotAMissingFile)
{
    FixtureDir dir;
    // Mode 0000 does not stop root, so the load has to run as an ordinary user.
    const QString path = dir.write("lista.apt", "A\r\n", 0000);
    const ChildOutcome child = runUnprivileged([&] {
        std::vector<QByteArray> names{"KEPT"};
        const FileResult result = loadPharmacyList(path, names);
        // Only bytes come back from the child, so the error, the flag and the kept name are joined
        // into one string.
        return result.error.toUtf8() + '|' + (result.missing ? "missing" : "present") + '|' + names.at(0);
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output, ("Cannot open file " + path).toUtf8() + "|present|KEPT");
}
#endif

TEST(PharmacyListFile, SaveReportsAFileThatCannotBeCreated)
{
    FixtureDir dir;
    // Saving does not create the folder, and the error names the full path of the list.
    const QString path = dir.filePath("no-such-folder/lista.apt");
    const FileResult result = savePharmacyList(path, {"A"});
    EXPECT_EQ(result.error, "Cannot create file " + QDir::toNativeSeparators(path));
}
