#include "model/SafeFile.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include <csignal>

#include <gtest/gtest.h>

TEST(SafeFile, CreatesAndReplacesFilesLeavingNothingElse)
{
    FixtureDir dir;
    const QString path = dir.filePath("apteka.ini");
    ASSERT_TRUE(writeFileSafely(path, "first").ok());
    EXPECT_EQ(dir.read("apteka.ini"), QByteArray("first"));
    ASSERT_TRUE(writeFileSafely(path, "second, longer").ok());
    EXPECT_EQ(dir.read("apteka.ini"), QByteArray("second, longer"));
    ASSERT_TRUE(writeFileSafely(path, QByteArray()).ok());
    EXPECT_TRUE(dir.read("apteka.ini").isEmpty());
    EXPECT_EQ(dir.entries(), QStringList({"apteka.ini"}));
}

// Both refusals need a child process: one of another user, one with a file
// size limit. Linux only.
#ifndef Q_OS_WIN
TEST(SafeFile, FolderWithoutWriteAccessFailsAndLeavesTheOldFile)
{
    FixtureDir dir;
    // The old file itself may be written by anyone: only writing it in place
    // would succeed, and that must not happen.
    const QString path = dir.write("lista.apt", "OLD\r\n", 0666);
    dir.setMode(0555);
    const ChildOutcome child = runUnprivileged([&] {
        return writeFileSafely(path, "NEW\r\n").error.toUtf8();
    });
    dir.setMode(0755);
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output, ("Cannot create file " + QDir::toNativeSeparators(path)).toUtf8());
    EXPECT_EQ(dir.read("lista.apt"), QByteArray("OLD\r\n"));
    EXPECT_EQ(dir.entries(), QStringList({"lista.apt"}));
}

TEST(SafeFile, WriteThatBreaksOffLeavesTheOldFileAndNoTemporaryFile)
{
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", "OLD CONTENT");
    // A file size limit makes the write fail halfway, as a full disk would.
    const ChildOutcome child = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return writeFileSafely(path, QByteArray(100000, 'x')).error.toUtf8();
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output, ("Cannot write file " + QDir::toNativeSeparators(path)).toUtf8());
    EXPECT_EQ(dir.read("lista.dyz"), QByteArray("OLD CONTENT"));
    EXPECT_EQ(dir.entries(), QStringList({"lista.dyz"}));
}
#endif
