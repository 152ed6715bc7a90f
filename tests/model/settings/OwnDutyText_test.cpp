/*
 * Checks how the own-duty lines pass between byte texts in memory and the [apteki] section of an
 * ini file. Writing turns spaces into tildes and reading turns them back, so spaces at either end
 * of a line survive the round trip. An absent key yields a default text, while a key with nothing
 * after the equals sign yields an empty one.
 */
#include "model/settings/OwnDutyText.h"

#include "model/files/Cp1250.h"

#include "support/FixtureDir.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::array<QByteArray, OwnDutyLineCount>;

} // namespace

TEST(OwnDutyText, TildesAndSpacesSwapBothWays)
{
    EXPECT_EQ(tildesToSpaces("~~DY\xAFUR~~"), QByteArray("  DY\xAFUR  "));
    EXPECT_EQ(spacesToTildes("  DY\xAFUR  "), QByteArray("~~DY\xAFUR~~"));
    EXPECT_EQ(tildesToSpaces(spacesToTildes(" A B ")), QByteArray(" A B "));
    EXPECT_EQ(spacesToTildes(QByteArray()), QByteArray());
}

TEST(OwnDutyText, MissingKeysGiveTheDefaults)
{
    FixtureDir dir;
    const Texts texts = readOwnDutyTexts(IniFile(dir.filePath("apteka.ini")));
    EXPECT_EQ(Cp1250::toUnicode(texts[0]), QStringLiteral("DYŻUR WŁASNY"));
    EXPECT_EQ(texts[1], QByteArray("00temp00"));
    EXPECT_EQ(texts[2], QByteArray("00temp00"));
    EXPECT_EQ(texts[3], QByteArray("00temp00"));
}

TEST(OwnDutyText, EmptyValueIsNotAMissingKey)
{
    FixtureDir dir;
    const IniFile ini(dir.write("apteka.ini", "[apteki]\r\nwlasny1=~~DY\xAFUR~~\r\nwlasny2=\r\n"));
    const Texts texts = readOwnDutyTexts(ini);
    EXPECT_EQ(texts[0], QByteArray("  DY\xAFUR  "));
    EXPECT_EQ(texts[1], QByteArray());
    // wlasny3 has no line at all, so the unset marker comes back and not the empty text that
    // wlasny2 gives.
    EXPECT_EQ(texts[2], OwnDutyLineUnset);
}

TEST(OwnDutyText, WritesAllFourAndReadsThemBack)
{
    FixtureDir dir;
    const IniFile ini(dir.filePath("apteka.ini"));
    const Texts texts{Cp1250::fromUnicode(QStringLiteral(" APTEKA ŁĄCZNA ")), "", "TEL. 22 100",
                      Cp1250::fromUnicode(QStringLiteral("ąę śź"))};
    ASSERT_TRUE(writeOwnDutyTexts(ini, texts).ok());
    // The literal is split after \xA5 because the C of CZNA is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(dir.read("apteka.ini"),
              QByteArray("[apteki]\r\nwlasny1=~APTEKA~\xA3\xA5" "CZNA~\r\nwlasny2=\r\n"
                         "wlasny3=TEL.~22~100\r\nwlasny4=\xB9\xEA~\x9C\x9F\r\n"));
    EXPECT_EQ(readOwnDutyTexts(ini), texts);
}
