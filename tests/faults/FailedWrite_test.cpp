// A save whose writes the system refuses (a file-size limit, a full disk)
// reports the failure, leaves the old file as it was and leaves no other file.
#include "SaveVersions.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

struct Refusal
{
    SavedFile file;
    const char *error; // what the failure says, followed by the file's path
};

void PrintTo(const Refusal &c, std::ostream *os)
{
    *os << savedFileTag(c.file).constData();
}

const Refusal kRefusals[] = {
    {SavedFile::DutyList, "Cannot write file"},
    {SavedFile::PharmacyList, "Cannot create file"},
    {SavedFile::Settings, "Unable to write to"},
};

// What the child saw: the save's error, the file's bytes afterwards and the
// folder's entries, in one buffer (the parent compares them).
QByteArray describeAfterSave(SavedFile file, const QString &folder)
{
    const QString error = saveVersion(file, folder, 1);
    QFile saved(QDir(folder).filePath(savedFileName(file)));
    const QByteArray bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray("(unreadable)");
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return error.toUtf8() + '\0' + entries.join(u'/').toUtf8() + '\0' + bytes;
}

struct AfterSave
{
    QString error;
    QStringList entries;
    QByteArray bytes;
};

AfterSave parse(const QByteArray &output)
{
    const QList<QByteArray> parts = output.split('\0');
    if (parts.size() < 3)
        return {};
    return {QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]).split(u'/'),
            output.mid(parts[0].size() + parts[1].size() + 2)};
}

// `why`: what the second line of the error says about the cause.
void expectRefusedAndUntouched(const Refusal &c, const FixtureDir &dir, const ChildOutcome &child,
                               const QString &why)
{
    ASSERT_TRUE(child.ran);
    const AfterSave after = parse(child.output);
    const QString path = QDir::toNativeSeparators(dir.filePath(savedFileName(c.file)));
    ASSERT_FALSE(child.output.startsWith("the old file")) << child.output.constData();
    const QStringList lines = after.error.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << after.error.toStdString();
    EXPECT_EQ(lines[0].toStdString(), (QString::fromLatin1(c.error) + u' ' + path).toStdString());
    // Which file, where, and why.
    EXPECT_TRUE(lines[1].contains(savedFileName(c.file) + QStringLiteral(") w folderze ")
                                  + QDir::toNativeSeparators(dir.path()) + QStringLiteral(": ") + why))
        << lines[1].toStdString();
    EXPECT_TRUE(after.bytes == versionBytes(c.file, 0)) << "the old file changed";
    EXPECT_EQ(after.entries.join(u' ').toStdString(), savedFileName(c.file).toStdString());
}

class FailedWrite : public ::testing::TestWithParam<Refusal> {};

// RLIMIT_FSIZE: every write beyond the limit fails with EFBIG once SIGXFSZ
// is ignored; no privilege or mount needed. The limit lies in the middle of
// the new file, so the save fails after part of it has been written.
TEST_P(FailedWrite, FileSizeLimitFailsTheSaveAndKeepsTheOldFile)
{
    const Refusal &c = GetParam();
    FixtureDir dir;
    ASSERT_EQ(saveVersion(c.file, dir.path(), 0), QString());
    const rlim_t limit = rlim_t(versionBytes(c.file, 1).size() / 2);

    const ChildOutcome child = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size {};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            return QByteArray("setrlimit failed");
        return describeAfterSave(c.file, dir.path());
    });
    // A size limit is not a full disk: the system's refusal is all there is.
    expectRefusedAndUntouched(c, dir, child, QStringLiteral("nie udało się go zapisać."));
}

// A full disk: a small tmpfs of its own in a private mount namespace. Needs
// the right to mount (root, or a user namespace); skipped where there is none.
TEST_P(FailedWrite, FullDiskFailsTheSaveAndKeepsTheOldFile)
{
    const Refusal &c = GetParam();
    FixtureDir dir;
    const QByteArray old = versionBytes(c.file, 0);
    // Room for the old file and a little more, not for a second copy.
    const qint64 room = (old.size() * 3 / 2 + 65535) / 4096 * 4096;

    const ChildOutcome child = runInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QByteArray("no mount");
        const QByteArray options = "size=" + QByteArray::number(room) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, options.constData()) != 0)
            return QByteArray("no mount");
        // The old file as a fixture: one copy, so that the tmpfs holds it.
        QFile oldFile(dir.filePath(savedFileName(c.file)));
        if (!oldFile.open(QIODevice::WriteOnly) || oldFile.write(old) != old.size())
            return QByteArray("the old file did not fit");
        oldFile.close();
        return describeAfterSave(c.file, dir.path());
    });
    if (child.output == "no mount")
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    expectRefusedAndUntouched(c, dir, child, QStringLiteral("brak miejsca na dysku."));
}

INSTANTIATE_TEST_SUITE_P(EveryFile, FailedWrite, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal> &info) {
                             return savedFileTag(info.param.file).toStdString();
                         });

} // namespace
