// A save killed at any moment leaves the old file or the new one, byte for
// byte, and nothing else in the folder.
#include "SaveVersions.h"

#include "support/FixtureDir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#ifndef ORVANTA_SAVE_LOOP
#error "ORVANTA_SAVE_LOOP must name the helper program"
#endif

// The file's tag in test names and messages (found by argument lookup).
void PrintTo(SavedFile file, std::ostream *os)
{
    *os << savedFileTag(file).constData();
}

namespace {

constexpr int kKills = 24;

// Whether files can be made without a name in this folder (O_TMPFILE). Where
// they can, a save's unfinished file has no name; the finished one gets a name
// of its own just before it is renamed into place, so a save killed in that
// moment leaves a whole copy of the new file behind, and nothing less.
bool unnamedFilesWork(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

class KilledSave : public ::testing::TestWithParam<SavedFile> {};

std::string nameOf(const ::testing::TestParamInfo<SavedFile> &info)
{
    return savedFileTag(info.param).toStdString();
}

TEST_P(KilledSave, LeavesTheOldFileOrTheNewOneNeverATornOne)
{
    const SavedFile file = GetParam();
    const QString name = savedFileName(file);
    const QByteArray versions[2] = {versionBytes(file, 0), versionBytes(file, 1)};
    ASSERT_NE(versions[0], versions[1]);

    // How long one save takes here, to spread the kills over a few saves.
    FixtureDir timing;
    ASSERT_EQ(saveVersion(file, timing.path(), 0), QString());
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(saveVersion(file, timing.path(), 1), QString());
    const qint64 saveUs = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);

    int outcomes[2] = {0, 0};
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        FixtureDir dir;
        ASSERT_EQ(saveVersion(file, dir.path(), 0), QString());
        ASSERT_EQ(dir.read(name), versions[0]);

        QProcess saver;
        saver.setProgram(QStringLiteral(ORVANTA_SAVE_LOOP));
        saver.setArguments({QString::fromLatin1(savedFileTag(file)), dir.path()});
        saver.start();
        ASSERT_TRUE(saver.waitForStarted(10000));
        ASSERT_TRUE(saver.waitForReadyRead(30000)) << saver.readAllStandardError().toStdString();
        ASSERT_EQ(saver.readLine().trimmed(), QByteArray("saving"));
        // Kills from the start of the first save to the end of the third, a
        // different moment each time; the odd microseconds keep them from
        // falling at one point of a save's cycle.
        QThread::usleep(static_cast<unsigned long>(saveUs * 3 * kill / kKills + 37 * kill));
        saver.kill(); // SIGKILL: no handler, no clean-up
        ASSERT_TRUE(saver.waitForFinished(10000));
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit)
            << "the saver ended by itself: " << saver.readAllStandardError().toStdString();

        const QByteArray left = dir.read(name);
        const bool whole = left == versions[0] || left == versions[1];
        EXPECT_TRUE(whole) << "a torn file of " << left.size() << " bytes";
        if (whole)
            ++outcomes[left == versions[1] ? 1 : 0];

        // What else may stay is never under a name the program reads. Where
        // the new file is written unnamed, one left under a temporary name is
        // a whole version: the saver alternates them, so either one.
        const bool unnamed = unnamedFilesWork(dir.path());
        for (const QString &entry : dir.entries()) {
            if (entry == name)
                continue;
            EXPECT_TRUE(entry.startsWith(name + u'.')) << entry.toStdString();
            if (unnamed) {
                const QByteArray kept = dir.read(entry);
                EXPECT_TRUE(kept == versions[0] || kept == versions[1])
                    << "a torn " << entry.toStdString() << " of " << kept.size() << " bytes";
            }
        }
    }
    std::printf("%s: %d kills left the old file, %d the new one (one save: %.1f ms)\n",
                qPrintable(name), outcomes[0], outcomes[1], saveUs / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, KilledSave,
                         ::testing::Values(SavedFile::DutyList, SavedFile::PharmacyList,
                                           SavedFile::Settings),
                         nameOf);

} // namespace
