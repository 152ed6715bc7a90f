/*
 * Checks reading and writing of single values in an INI file against real files in a temporary
 * folder. Names are matched without regard to case and the first matching section decides, for
 * reads and writes alike. A write replaces one line or adds what is missing and must leave all
 * other bytes as they were, so the tests compare the whole file and then read the value back.
 * Integers go through the same string values and fall back to the caller's default when the text
 * is no number.
 */
#include "model/settings/IniFile.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Mixes CR LF, LF and a lone CR as line ends, has no line end after the last line, and repeats
// [Apteki] in another case. Each oddity is there for a row of the table below.
const QByteArray kSample =
    "; settings\r\n"
    "orphan=before any section\r\n"
    "[Apteki]\r\n"
    "TRYB = 1 \r\n"
    "ilosc=\t3\t\r\n"
    "puste=\r\n"
    "cudzyslow=\"a b\"\r\n"
    "rowna=a=b\r\n"
    ";wlasny1=COMMENTED\r\n"
    "no equals sign\r\n"
    "[apteki]\r\n"
    "tryb=9\r\n"
    "extra=7\r\n"
    "  [ dyzur ]  \n"
    "ostatni=2024-02-15\r"
    "godzina=7";

struct ReadCase
{
    const char *section;
    const char *key;
    // An empty string here expects a key that is present with no value, which is not the same as
    // nullptr.
    const char *expected; // nullptr: the default
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.section << '/' << c.key;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(IniRead, FindsValuesAsTheProfileRulesSay)
{
    FixtureDir dir;
    const IniFile ini(dir.write("apteka.ini", kSample));
    const ReadCase &c = GetParam();
    // The default is a text that the sample does not contain, so a missing key cannot be mistaken
    // for a found one.
    const QByteArray value = ini.readString(c.section, c.key, "DEFAULT");
    EXPECT_EQ(value, c.expected ? QByteArray(c.expected) : QByteArray("DEFAULT"));
}

// A line is split at its first equals sign, so rowna gives "a=b". The dyzur rows also need the
// blanks around and inside "[ dyzur ]" to be dropped.
INSTANTIATE_TEST_SUITE_P(Sample, IniRead, ::testing::Values(
    ReadCase{"apteki", "tryb", "1"},            // case of names ignored, blanks dropped
    ReadCase{"APTEKI", "Ilosc", "3"},           // tabs dropped too
    ReadCase{"apteki", "puste", ""},            // present but empty is not missing
    ReadCase{"apteki", "cudzyslow", "\"a b\""}, // quotes kept
    ReadCase{"apteki", "rowna", "a=b"},
    ReadCase{"apteki", "wlasny1", nullptr},     // comment
    ReadCase{"apteki", "extra", nullptr},       // only the first [apteki] counts
    ReadCase{"apteki", "brak", nullptr},
    ReadCase{"apteki", "orphan", nullptr},
    ReadCase{"dyzur", "ostatni", "2024-02-15"}, // LF and CR end lines as well
    ReadCase{"dyzur", "godzina", "7"},          // last line without line end
    ReadCase{"wyswietlacz", "port", nullptr}));

TEST(IniFile, MissingFileGivesDefaults)
{
    FixtureDir dir;
    const IniFile ini(dir.filePath("apteka.ini"));
    EXPECT_EQ(ini.readString("dyzur", "ostatni", "brak"), QByteArray("brak"));
    EXPECT_EQ(ini.readInteger("apteki", "tryb", 2), 2);
    // Reading must not create the file as a side effect.
    EXPECT_TRUE(dir.entries().isEmpty());
}

// Unlike readString, an empty value counts as no number here and gives the default, 2. A negative
// number is an ordinary value, not a sign of failure.
TEST(IniFile, ReadsIntegersThroughTheConversion)
{
    FixtureDir dir;
    const IniFile ini(dir.write("apteka.ini", "[a]\r\nhex=0x3\r\nbad=12abc\r\nempty=\r\nneg=-1\r\n"));
    EXPECT_EQ(ini.readInteger("a", "hex", 2), 3);
    EXPECT_EQ(ini.readInteger("a", "bad", 2), 2);
    EXPECT_EQ(ini.readInteger("a", "empty", 2), 2);
    EXPECT_EQ(ini.readInteger("a", "neg", 2), -1);
}

TEST(IniFile, ReadsAtMost1023CharactersOfAValue)
{
    FixtureDir dir;
    const QByteArray longValue = QByteArray(1000, 'a') + QByteArray(500, 'b');
    const IniFile ini(dir.write("apteka.ini", "[a]\r\nk=" + longValue + "\r\n"));
    // The 1000 a's and the first 23 b's remain; the rest is cut without an error.
    EXPECT_EQ(ini.readString("a", "k", {}), longValue.first(1023));
}

TEST(IniFile, EveryReadSeesTheFileAsItIsNow)
{
    FixtureDir dir;
    const IniFile ini(dir.write("apteka.ini", "[dyzur]\r\ngodzina=7\r\n"));
    EXPECT_EQ(ini.readInteger("dyzur", "godzina", 0), 7);
    // The file changes behind the same IniFile object, so a value cached at construction or at the
    // first read would still give 7.
    dir.write("apteka.ini", "[dyzur]\r\ngodzina=8\r\n");
    EXPECT_EQ(ini.readInteger("dyzur", "godzina", 0), 8);
}

namespace {

struct WriteCase
{
    const char *name;
    // An empty QByteArray is a file of no bytes, a different starting point from no file at all.
    std::optional<QByteArray> before; // nullopt: no file
    const char *section;
    const char *key;
    QByteArray value;
    QByteArray after;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

} // namespace

TEST_P(IniWrite, ChangesOnlyWhatItMust)
{
    const WriteCase &c = GetParam();
    FixtureDir dir;
    const QString path = c.before ? dir.write("apteka.ini", *c.before) : dir.filePath("apteka.ini");
    const IniFile ini(path);
    ASSERT_TRUE(ini.writeString(c.section, c.key, c.value).ok());
    EXPECT_EQ(dir.read("apteka.ini"), c.after);
    EXPECT_EQ(ini.readString(c.section, c.key, "DEFAULT"), c.value);
    // A temporary file left over from writing would show up here as a second entry.
    EXPECT_EQ(dir.entries(), QStringList({"apteka.ini"}));
}

// A replaced line keeps its own line end, but an added line gets CR LF even in a file of LF lines.
// "2 ; old" is replaced whole, since a semicolon after the equals sign belongs to the value. With
// two [a] sections the new y goes into the first: the y=2 of the second is not seen by reads, so
// changing it there would have no effect on them.
INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::Values(
    WriteCase{"CreatesTheFile", std::nullopt, "apteki", "tryb", "2",
              "[apteki]\r\ntryb=2\r\n"},
    WriteCase{"EmptyFile", QByteArray(), "apteki", "tryb", "2",
              "[apteki]\r\ntryb=2\r\n"},
    WriteCase{"ReplacesAValueKeepingEverythingElse",
              "; c\n[Apteki]\nTryb = 1\nilosc=2 ; old\n[dyzur]\ngodzina=7\n", "apteki", "ILOSC", "5",
              "; c\n[Apteki]\nTryb = 1\nilosc=5\n[dyzur]\ngodzina=7\n"},
    WriteCase{"NewKeyAfterTheLastKeyLine",
              "[apteki]\r\ntryb=1\r\n; note\r\n\r\n[dyzur]\r\n", "apteki", "ilosc", "3",
              "[apteki]\r\ntryb=1\r\nilosc=3\r\n; note\r\n\r\n[dyzur]\r\n"},
    WriteCase{"NewKeyInASectionWithoutKeys",
              "[apteki]\n; nothing yet\n[dyzur]\n", "apteki", "tryb", "2",
              "[apteki]\ntryb=2\r\n; nothing yet\n[dyzur]\n"},
    WriteCase{"NewKeyAfterALastLineWithoutLineEnd", "[dyzur]\r\ngodzina=7", "dyzur", "minuta", "0",
              "[dyzur]\r\ngodzina=7\r\nminuta=0\r\n"},
    WriteCase{"NewSectionAtTheEnd", "[apteki]\r\ntryb=1", "dyzur", "ostatni", "2024-02-15",
              "[apteki]\r\ntryb=1\r\n[dyzur]\r\nostatni=2024-02-15\r\n"},
    WriteCase{"FirstOfDuplicateSections", "[a]\nx=1\n[a]\ny=2\n", "a", "y", "3",
              "[a]\nx=1\ny=3\r\n[a]\ny=2\n"},
    WriteCase{"EmptyValue", "[apteki]\r\nwlasny2=00temp00\r\n", "apteki", "wlasny2", "",
              "[apteki]\r\nwlasny2=\r\n"},
    WriteCase{"PolishLetters", "[apteki]\r\nwlasny1=X\r\n", "apteki", "wlasny1", "DY\xAFUR~W\xA3" "ASNY",
              "[apteki]\r\nwlasny1=DY\xAFUR~W\xA3" "ASNY\r\n"},
    WriteCase{"QuotesAndEqualsReadBackAsWritten", std::nullopt, "a", "k", "\"x\"=;y",
              "[a]\r\nk=\"x\"=;y\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniFile, WritesIntegersInDecimal)
{
    FixtureDir dir;
    const IniFile ini(dir.filePath("apteka.ini"));
    ASSERT_TRUE(ini.writeInteger("dyzur", "godzina", -1).ok());
    // The largest 32-bit signed value must be written in full.
    ASSERT_TRUE(ini.writeInteger("dyzur", "minuta", 2147483647).ok());
    EXPECT_EQ(dir.read("apteka.ini"), QByteArray("[dyzur]\r\ngodzina=-1\r\nminuta=2147483647\r\n"));
    EXPECT_EQ(ini.readInteger("dyzur", "godzina", 0), -1);
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
// The write is tried in a child process without privileges, because permission bits do not stop
// root, under which the tests may run.
TEST(IniFile, RefusedWriteFailsAndLeavesTheFile)
{
    FixtureDir dir;
    const QByteArray before = "[dyzur]\r\ngodzina=7\r\n";
    const QString path = dir.write("apteka.ini", before, 0644);
    // The file itself stays writable for its owner; it is the folder that allows no new entry to
    // be created or renamed in it.
    dir.setMode(0555);
    const ChildOutcome child = runUnprivileged([&] {
        // The child hands back the error as bytes, which the parent compares as child.output.
        return IniFile(path).writeInteger("dyzur", "godzina", 8).error.toUtf8();
    });
    // Permissions are restored before the first check that can end the test, so that the folder
    // can still be removed.
    dir.setMode(0755);
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output, ("Unable to write to " + QDir::toNativeSeparators(path)).toUtf8());
    EXPECT_EQ(dir.read("apteka.ini"), before);
    EXPECT_EQ(dir.entries(), QStringList({"apteka.ini"}));
}
#endif
