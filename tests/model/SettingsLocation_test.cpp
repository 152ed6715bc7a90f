/*
 * Checks where the settings file lives and how it is prepared: the folder is created, and an older
 * settings file is copied in only while the new place has none.
 */
#include "model/SettingsLocation.h"

#include "support/FixtureDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
TEST(SettingsLocation, OneFolderForTheWholeComputer)
{
    EXPECT_EQ(settingsFolder(), QStringLiteral("/var/lib/orvanta"));
}
#endif

TEST(SettingsLocation, CreatesTheFolderButNotTheFile)
{
    FixtureDir dir;
    const QString folder = dir.filePath("var/lib/orvanta");
    const QString path = prepareSettingsFile(folder, QString());
    EXPECT_EQ(path, folder + QStringLiteral("/apteka.ini"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The path is returned although no file is there yet, so callers must expect it to be missing.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(SettingsLocation, TakesOverOldSettingsOnlyWhenThereAreNoneYet)
{
    FixtureDir dir;
    const QString old = dir.write("windows-apteka.ini", "[dyzur]\r\ngodzina=6\r\n");
    const QString folder = dir.filePath("Orvanta");

    const QString path = prepareSettingsFile(folder, old);
    EXPECT_EQ(dir.read("Orvanta/apteka.ini"), QByteArray("[dyzur]\r\ngodzina=6\r\n"));

    // Different content from the old file, so a second takeover would show as 6 instead of 9.
    dir.write("Orvanta/apteka.ini", "[dyzur]\r\ngodzina=9\r\n");
    EXPECT_EQ(prepareSettingsFile(folder, old), path);
    EXPECT_EQ(dir.read("Orvanta/apteka.ini"), QByteArray("[dyzur]\r\ngodzina=9\r\n"));
}

TEST(SettingsLocation, NothingToTakeOverLeavesNoFile)
{
    FixtureDir dir;
    // The old path is given but does not exist; no empty file may appear in its place.
    const QString path = prepareSettingsFile(dir.path(), dir.filePath("missing.ini"));
    EXPECT_FALSE(QFileInfo::exists(path));
}
