/*
 * Checks the Polish sentences that tell the user why a file could not be read or written. Each row
 * of the table prepares a temporary folder, then a child process of an ordinary user asks
 * fileAdvice about one file in it, and the whole sentence is compared. The last test takes the
 * other way in: it calls the two list readers and looks for the same advice in the FileResult they
 * return.
 */
#include "model/files/FileAdvice.h"

#include "model/duties/DutyListFile.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AdviceCase
{
    const char *name;
    const char *file;
    // Runs in the parent process before the child starts, with the folder and the full path of the
    // file. It may leave the file absent, as in the disk_full row.
    std::function<void(FixtureDir &, const QString &path)> arrange;
    FileAccess access;
    // Handed straight to fileAdvice. No disk is filled here: the disk_full row arranges nothing
    // and only sets this flag.
    bool diskFull;
    const char *why; // what follows "<what> (<file>) w folderze <folder>: "
};

// The tests that print an AdviceCase are left out on Windows, where this function has no user and
// would raise a warning without the attribute.
[[maybe_unused]] void PrintTo(const AdviceCase &c, std::ostream *os)
{
    *os << c.name;
}

class FileAdviceTest : public ::testing::TestWithParam<AdviceCase> {};

} // namespace

#ifndef Q_OS_WIN // a child process of another user: Linux only
// Seen by an ordinary user (root could read and write anything).
TEST_P(FileAdviceTest, SaysWhichFileWhereAndWhy)
{
    const AdviceCase &c = GetParam();
    FixtureDir dir;
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    c.arrange(dir, path);
    // The answer crosses the process boundary as bytes, so it is encoded as UTF-8 here and decoded
    // again below.
    const ChildOutcome child = runUnprivileged([&] { return fileAdvice(path, c.access, c.diskFull).toUtf8(); });
    dir.setMode(0755);
    ASSERT_TRUE(child.ran);

    // The sentence opens with a name chosen by file: lista.dyz and lista.apt have their own, and
    // apteka.ini falls through to the last one.
    const QString what = QString::fromLatin1(c.file) == u"lista.dyz" ? QStringLiteral("Lista dyżurów")
                         : QString::fromLatin1(c.file) == u"lista.apt" ? QStringLiteral("Lista aptek")
                                                                         : QStringLiteral("Plik ustawień");
    // The arg call with several strings fills all places in one pass, so a percent sign in the
    // folder's path is not taken for another place.
    EXPECT_EQ(QString::fromUtf8(child.output).toStdString(),
              QStringLiteral("%1 (%2) w folderze %3: %4")
                  .arg(what, QString::fromLatin1(c.file), QDir::toNativeSeparators(dir.path()),
                       QString::fromUtf8(c.why))
                  .toStdString());
}

// The name of a row becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, FileAdviceTest,
    ::testing::Values(
        AdviceCase{"folder_in_its_place", "lista.apt",
                   [](FixtureDir &, const QString &path) { QDir().mkdir(path); }, FileAccess::Read, false,
                   "w miejscu pliku jest folder. Przenieś go albo zmień jego nazwę."},
        AdviceCase{"disk_full", "apteka.ini", [](FixtureDir &, const QString &) {}, FileAccess::Write, true,
                   "brak miejsca na dysku. Zwolnij miejsce i spróbuj ponownie."},
        AdviceCase{"folder_refuses_writes", "apteka.ini",
                   [](FixtureDir &dir, const QString &) { dir.setMode(0555); }, FileAccess::Write, false,
                   "brak uprawnień do zapisu w folderze. Poproś administratora komputera o prawo zapisu "
                   "w tym folderze."},
        AdviceCase{"read_only_file_to_replace", "apteka.ini",
                   [](FixtureDir &dir, const QString &) {
                       // The file's mode alone must bring the refusal, although replacing a file
                       // by renaming needs only the right to write in the folder.
                       dir.write("apteka.ini", "", 0444);
                       dir.setMode(0777); // the folder itself would take a new file
                   },
                   FileAccess::Write, false,
                   "plik jest tylko do odczytu. Poproś administratora komputera o prawo zapisu w tym folderze."},
        AdviceCase{"read_only_duty_list", "lista.dyz",
                   [](FixtureDir &dir, const QString &) { dir.write("lista.dyz", "", 0444); },
                   FileAccess::ReadWrite, false,
                   "plik jest tylko do odczytu, a program musi móc go zapisać. Poproś administratora "
                   "komputera o prawo zapisu w tym folderze."},
        AdviceCase{"unreadable_file", "lista.apt",
                   [](FixtureDir &dir, const QString &) { dir.write("lista.apt", "APTEKA\r\n", 0000); },
                   FileAccess::Read, false,
                   "brak uprawnień do odczytu pliku. Poproś administratora komputera o prawo odczytu w tym "
                   "folderze."},
        AdviceCase{"missing_folder", "apteka.ini",
                   [](FixtureDir &, const QString &path) { QDir().rmdir(QFileInfo(path).absolutePath()); },
                   FileAccess::Write, false, "folder nie istnieje."}),
    [](const ::testing::TestParamInfo<AdviceCase> &info) { return std::string(info.param.name); });
#endif

// The readers give the advice with their error.
TEST(FileAdvice, ReadersGiveItWithTheirError)
{
    FixtureDir dir;
    // A folder in the file's place stops root as well, so this test needs no child process.
    QDir().mkdir(dir.filePath("lista.apt"));
    std::vector<QByteArray> names;
    const FileResult pharmacies = loadPharmacyList(dir.filePath("lista.apt"), names);
    EXPECT_TRUE(pharmacies.advice.endsWith("w miejscu pliku jest folder. Przenieś go albo zmień jego nazwę."))
        << pharmacies.advice.toStdString();
    // text() is the error and the advice on two lines.
    EXPECT_EQ(pharmacies.text(), pharmacies.error + u'\n' + pharmacies.advice);

    QDir().mkdir(dir.filePath("lista.dyz"));
    std::vector<DutyRecord> records;
    const FileResult duties = loadDutyList(dir.filePath("lista.dyz"), records);
    EXPECT_EQ(duties.error, QStringLiteral("File access denied"));
    EXPECT_TRUE(duties.advice.startsWith(QStringLiteral("Lista dyżurów (lista.dyz) w folderze ")));
}
