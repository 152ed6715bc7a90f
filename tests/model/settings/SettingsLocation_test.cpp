/*
 * Checks where the settings file lives and how its folder is made ready. Preparing creates the
 * folder, copies older settings into it only if no apteka.ini is there yet, and returns the path
 * without creating an empty file. Apart from the fixed path compared outside Windows, the tests
 * work in temporary fixture folders.
 */
#include "model/settings/SettingsLocation.h"

#include "support/FixtureDir.h"

#include <QDir>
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
    // None of these three levels exists yet, so the missing parents have to be created too.
    const QString folder = dir.filePath("var/lib/orvanta");
    const QString path = prepareSettingsFile(folder, QString());
    EXPECT_EQ(path, folder + QStringLiteral("/apteka.ini"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(SettingsLocation, TakesOverOldSettingsOnlyWhenThereAreNoneYet)
{
    FixtureDir dir;
    const QString old = dir.write("windows-apteka.ini", "[dyzur]\r\ngodzina=6\r\n");
    const QString folder = dir.filePath("Orvanta");

    const QString path = prepareSettingsFile(folder, old);
    EXPECT_EQ(dir.read("Orvanta/apteka.ini"), QByteArray("[dyzur]\r\ngodzina=6\r\n"));

    // The hour 9 differs from the 6 in the old file, so a second copy over the existing settings
    // would show in the last check.
    dir.write("Orvanta/apteka.ini", "[dyzur]\r\ngodzina=9\r\n");
    EXPECT_EQ(prepareSettingsFile(folder, old), path);
    EXPECT_EQ(dir.read("Orvanta/apteka.ini"), QByteArray("[dyzur]\r\ngodzina=9\r\n"));
}

TEST(SettingsLocation, NothingToTakeOverLeavesNoFile)
{
    FixtureDir dir;
    // Here the target folder exists and the old file does not; an absent source must not leave an
    // empty apteka.ini.
    const QString path = prepareSettingsFile(dir.path(), dir.filePath("missing.ini"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

#ifdef Q_OS_WIN
// A computer that ran an older version: its settings in the Windows folder
// become the settings in %ProgramData%\Orvanta at the first start, and a later
// start keeps what was changed there since.
TEST(SettingsLocation, WindowsTakesOverTheSettingsInTheWindowsFolder)
{
    FixtureDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Windows"));
    dir.write("Windows/apteka.ini", "[wyswietlacz]\r\nport=2\r\n");
    // Environment variables belong to the whole process, so the old values are kept for tests that
    // run later. The checks below are EXPECTs, which go on after a failure, so the restore at the
    // end is still reached.
    const QByteArray programData = qgetenv("ProgramData"), windows = qgetenv("WINDIR");
    qputenv("ProgramData", QDir::toNativeSeparators(dir.filePath("ProgramData")).toLocal8Bit());
    qputenv("WINDIR", QDir::toNativeSeparators(dir.filePath("Windows")).toLocal8Bit());

    const QString path = settingsFilePath();
    EXPECT_EQ(path, dir.filePath("ProgramData/Orvanta/apteka.ini"));
    EXPECT_EQ(dir.read("ProgramData/Orvanta/apteka.ini"), QByteArray("[wyswietlacz]\r\nport=2\r\n"));

    dir.write("ProgramData/Orvanta/apteka.ini", "[wyswietlacz]\r\nport=1\r\n");
    EXPECT_EQ(settingsFilePath(), path);
    EXPECT_EQ(dir.read("ProgramData/Orvanta/apteka.ini"), QByteArray("[wyswietlacz]\r\nport=1\r\n"));

    qputenv("ProgramData", programData);
    qputenv("WINDIR", windows);
}
#endif
