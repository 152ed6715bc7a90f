#include "model/files/SafeFile.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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

namespace {

// The permission bits of a file.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A folder shared by a group, as the Debian package makes /var/lib/orvanta:
// group-writable and setgid, owned by root and the group.
constexpr gid_t kStaff = 60100;
constexpr uid_t kFirstPharmacist = 60101, kSecondPharmacist = 60102;

} // namespace

// A file made in a folder that its group may write gets the group's write
// bit; elsewhere it keeps what the user's umask gives; an existing file keeps
// its own bits.
TEST(SafeFile, NewFilesAreSharedWithAFolderGroupThatMayWrite)
{
    struct Case
    {
        int folderMode;
        int oldFileMode; // 0: no file before
        int expected;
    };
    const Case cases[] = {
        {02775, 0, 0664},
        {0775, 0, 0664},
        {0755, 0, 0644},
        {02775, 0640, 0640},
    };
    for (const Case &c : cases) {
        FixtureDir dir;
        const QString path = dir.filePath("apteka.ini");
        if (c.oldFileMode != 0)
            dir.write("apteka.ini", "[apteki]\r\n", c.oldFileMode);
        dir.setMode(c.folderMode);
        const ChildOutcome child = runInChild([&] {
            ::umask(022);
            return QByteArray::number(writeFileSafely(path, "[dyzur]\r\n").ok());
        });
        dir.setMode(0755);
        ASSERT_TRUE(child.ran);
        EXPECT_EQ(child.output, "1");
        EXPECT_EQ(modeOf(path), c.expected)
            << "folder " << std::oct << c.folderMode << ", old file " << c.oldFileMode;
    }
}

// Two pharmacists of one group take turns: what the first one's program
// created, the second one's program can replace.
TEST(SafeFile, SecondUserOfTheGroupSavesAfterTheFirst)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root to act as two users";
    FixtureDir dir;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), 0, kStaff), 0);
    dir.setMode(02775);
    const QString path = dir.filePath("lista.apt");
    const auto save = [&](uid_t user, const QByteArray &bytes) {
        return runAsUser(user, kStaff, [&] {
            ::umask(022);
            return writeFileSafely(path, bytes).error.toUtf8();
        });
    };

    const ChildOutcome first = save(kFirstPharmacist, "APTEKA 1\r\n");
    ASSERT_TRUE(first.ran);
    EXPECT_EQ(first.output, QByteArray());
    const ChildOutcome second = save(kSecondPharmacist, "APTEKA 2\r\n");
    ASSERT_TRUE(second.ran);
    EXPECT_EQ(second.output, QByteArray());
    EXPECT_EQ(dir.read("lista.apt"), QByteArray("APTEKA 2\r\n"));

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kSecondPharmacist);
    EXPECT_EQ(st.st_gid, kStaff) << "the folder's setgid bit gives the group";
    EXPECT_EQ(int(st.st_mode & 07777), 0664);
    dir.setMode(0755);
}

// Files made by other means (a lock, a database) are shared the same way.
TEST(SafeFile, ShareWithFolderGroupAddsTheGroupBitsOnlyWhereTheFolderHasThem)
{
    for (const int folderMode : {0775, 0755}) {
        FixtureDir dir;
        const QString path = dir.write("dziennik", "x", 0600);
        dir.setMode(folderMode);
        shareWithFolderGroup(path);
        dir.setMode(0755);
        EXPECT_EQ(modeOf(path), folderMode == 0775 ? 0660 : 0600);
    }
}
#endif
