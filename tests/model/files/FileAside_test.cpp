/*
 * Checks that a damaged file can be put aside without losing anything already in the folder.
 * copyAside leaves the original where it is and moveAside renames it; both add .uszkodzony to the
 * name, then -2, -3 and so on until a name is free, and return the chosen path with the result.
 * The tests judge by the folder's entries and by the bytes in them.
 */
#include "model/files/FileAside.h"

#include "support/FixtureDir.h"
#include "support/Unprivileged.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A lista.dyz cut short: one whole record's worth of bytes and a piece.
const QByteArray kDamaged = QByteArray(352, '\x01') + QByteArray("\x02\x03\x00\xff", 4);

} // namespace

// The copy takes the first free name and holds the file byte for byte; the
// file and every earlier copy stay as they were.
TEST(FileAside, CopyTakesTheFirstFreeNameAndReplacesNothing)
{
    struct Case
    {
        // Names that exist before the call.
        QStringList taken;
        QString expected;
    };
    // The last row shows that the search starts from the plain name and fills a gap: a lone -2
    // does not push the new copy to -3.
    const Case cases[] = {
        {{}, "lista.dyz.uszkodzony"},
        {{"lista.dyz.uszkodzony"}, "lista.dyz.uszkodzony-2"},
        {{"lista.dyz.uszkodzony", "lista.dyz.uszkodzony-2"}, "lista.dyz.uszkodzony-3"},
        {{"lista.dyz.uszkodzony-2"}, "lista.dyz.uszkodzony"},
    };
    for (const Case &c : cases) {
        FixtureDir dir;
        const QString path = dir.write("lista.dyz", kDamaged);
        // Each earlier copy holds its own name, so one overwritten or mixed up with another would
        // show.
        for (const QString &name : c.taken)
            dir.write(name, "earlier copy " + name.toUtf8());

        const AsideResult aside = copyAside(path);

        ASSERT_TRUE(aside.result.ok()) << aside.result.error.toStdString();
        EXPECT_EQ(aside.asidePath, dir.filePath(c.expected));
        EXPECT_EQ(dir.read(c.expected), kDamaged);
        EXPECT_EQ(dir.read("lista.dyz"), kDamaged);
        for (const QString &name : c.taken)
            EXPECT_EQ(dir.read(name), "earlier copy " + name.toUtf8());
        // The two extra entries are the original and the new copy: with two names taken the folder
        // must hold four.
        EXPECT_EQ(dir.entries().size(), c.taken.size() + 2) << "no temporary file is left";
    }
}

// A name taken by a folder or a dangling link is skipped too.
TEST(FileAside, NamesTakenByAnythingAreSkipped)
{
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", kDamaged);
    ASSERT_TRUE(QDir(dir.path()).mkdir("lista.dyz.uszkodzony"));
    // QFile::exists follows links and says false for a dangling one, so that check alone would
    // take this name for free.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("lista.dyz.uszkodzony-2")));

    const AsideResult aside = copyAside(path);

    ASSERT_TRUE(aside.result.ok());
    EXPECT_EQ(aside.asidePath, dir.filePath("lista.dyz.uszkodzony-3"));
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
TEST(FileAside, CopyInAFolderThatRefusesWritesFailsAndLeavesNothing)
{
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", kDamaged);
    dir.setMode(0555);
    const ChildOutcome child = runUnprivileged([&] {
        const AsideResult aside = copyAside(path);
        // On failure the path stays empty, which is why the expected output ends with the
        // separator.
        return aside.result.error.toUtf8() + '|' + aside.asidePath.toUtf8();
    });
    dir.setMode(0755);
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output,
              ("Cannot create file " + QDir::toNativeSeparators(dir.filePath("lista.dyz.uszkodzony")))
                      .toUtf8()
                  + '|');
    EXPECT_EQ(dir.entries(), QStringList({"lista.dyz"}));
}
#endif

TEST(FileAside, MoveRenamesToTheFirstFreeName)
{
    FixtureDir dir;
    const QString path = dir.write("dziennik.sqlite", "damaged");
    dir.write("dziennik.sqlite.uszkodzony", "older");

    const AsideResult aside = moveAside(path);

    ASSERT_TRUE(aside.result.ok());
    EXPECT_EQ(aside.asidePath, dir.filePath("dziennik.sqlite.uszkodzony-2"));
    EXPECT_EQ(dir.read("dziennik.sqlite.uszkodzony"), QByteArray("older"));
    EXPECT_EQ(dir.read("dziennik.sqlite.uszkodzony-2"), QByteArray("damaged"));
    // After a move the original name is gone, unlike after a copy.
    EXPECT_EQ(dir.entries(), QStringList({"dziennik.sqlite.uszkodzony", "dziennik.sqlite.uszkodzony-2"}));
}
