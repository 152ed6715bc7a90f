#include "model/files/SafeFile.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <string>
#include <utility>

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

// Anyone of the staff may put a link in the shared folder where a list
// should be, pointing at a file of whoever saves next: the save is refused
// and says why, the link and what it points to stay as they were, and
// nothing is made where it points.
TEST(SafeFile, NeverWritesThroughALink)
{
    FixtureDir dir, elsewhere;
    const QString victim = elsewhere.write("prywatny.txt", "NOT A LIST\n");
    const QString missing = elsewhere.filePath("nowy.txt");
    for (const QString &target : {victim, missing}) {
        const QString path = dir.filePath("lista.apt");
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(target, path));
        const FileResult written = writeFileSafely(path, "APTEKA\r\n");
        EXPECT_EQ(written.error, "Cannot write file " + QDir::toNativeSeparators(path));
        EXPECT_TRUE(written.advice.contains(QStringLiteral("w miejscu pliku jest dowiązanie symboliczne")))
            << written.advice.toStdString();
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        EXPECT_EQ(elsewhere.read("prywatny.txt"), QByteArray("NOT A LIST\n"));
        EXPECT_EQ(elsewhere.entries(), QStringList({"prywatny.txt"}));
        EXPECT_EQ(dir.entries(), QStringList({"lista.apt"}));
    }
}

// What may be opened in place to be written: nothing, or a plain file of
// its own.
TEST(SafeFile, PlainFileOrNothingAtTheName)
{
    FixtureDir dir, elsewhere;
    const QString target = elsewhere.write("cel", "x");
    dir.write("plain", "x");
    ASSERT_TRUE(QFile::link(target, dir.filePath("link")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("nic"), dir.filePath("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
    ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                     QFile::encodeName(dir.filePath("second-name")).constData()),
              0);
    const std::pair<const char *, bool> cases[] = {
        {"none", true},     {"plain", true},  {"link", false},       {"dangling", false},
        {"folder", false},  {"pipe", false},  {"second-name", false},
    };
    for (const auto &[name, plain] : cases) {
        EXPECT_EQ(isPlainFileOrNothing(dir.filePath(name)), plain) << name;
        EXPECT_EQ(isSymbolicLink(dir.filePath(name)), name == std::string("link") || name == std::string("dangling"))
            << name;
    }
}
#endif
