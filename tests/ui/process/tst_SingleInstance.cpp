// One copy of the program per computer: the lock in the settings folder, a
// later copy asking the first to show itself, a lock file this user may not
// write, an odd entry in the lock's place, and a folder without a lock.
#include "common/TestMain.h"
#include "support/FixtureDir.h"
#ifndef Q_OS_WIN
#include "support/Unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>
#endif
#include "ui/process/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterCopyFindsTheLockHeldAndAsksTheFirstToShow();
    void lockIsFreeAgainWhenTheFirstCopyEnds();
    void leftoverLockFileIsTakenOver_data();
    void leftoverLockFileIsTakenOver();
    void folderThatRefusesWritesRunsWithoutALock();
    void lockFileThisUserMayNotWriteStillKeepsOneCopy();
    void oddEntryInTheLocksPlaceIsReplacedNeverFollowed_data();
    void oddEntryInTheLocksPlaceIsReplacedNeverFollowed();
    void folderInTheLocksPlaceIsSaid();
    void copiesWithOtherFoldersDoNotMeet();
};

void TestSingleInstance::laterCopyFindsTheLockHeldAndAsksTheFirstToShow()
{
    FixtureDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::First);
    QVERIFY(QFile::exists(dir.filePath("orvanta.lock")));
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    SingleInstance later(dir.path());
    QCOMPARE(later.acquire(), SingleInstance::Outcome::AlreadyRunning);
    QVERIFY(later.askRunningCopyToShow());
    QTRY_COMPARE(shown.count(), 1);
}

void TestSingleInstance::lockIsFreeAgainWhenTheFirstCopyEnds()
{
    FixtureDir dir;
    {
        SingleInstance first(dir.path());
        QCOMPARE(first.acquire(), SingleInstance::Outcome::First);
    }
    QVERIFY(!QFile::exists(dir.filePath("orvanta.lock")));
    SingleInstance next(dir.path());
    QCOMPARE(next.acquire(), SingleInstance::Outcome::First);
    // Nobody listens under the name of a copy that has ended.
    SingleInstance later(dir.path());
    QCOMPARE(later.acquire(), SingleInstance::Outcome::AlreadyRunning);
}

void TestSingleInstance::leftoverLockFileIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    // As a copy on another computer writes it (process id, program, computer's
    // name and id): a settings folder restored from a backup, or copied.
    QTest::newRow("another computer's")
        << QByteArray("4242\norvanta\napteka-stary-pc\n0f3c2e7a9b1d4c5e8f6a7b8c9d0e1f2a\n");
    QTest::newRow("not a lock file") << QByteArray("\x00\xff garbage", 10);
}

// Whatever a leftover file says, nobody holds it: the first copy takes it
// without a word, and a later copy still finds it held.
void TestSingleInstance::leftoverLockFileIsTakenOver()
{
    QFETCH(QByteArray, content);
    FixtureDir dir;
    dir.write(QStringLiteral("orvanta.lock"), content);

    SingleInstance first(dir.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::First);
    SingleInstance later(dir.path());
    QCOMPARE(later.acquire(), SingleInstance::Outcome::AlreadyRunning);
}

void TestSingleInstance::folderThatRefusesWritesRunsWithoutALock()
{
#ifdef Q_OS_WIN
    QSKIP("a child process of another user: Linux only");
#else
    FixtureDir dir;
    dir.setMode(0555);
    const ChildOutcome child = runUnprivileged([&] {
        SingleInstance instance(dir.path());
        return QByteArray::number(int(instance.acquire()));
    });
    dir.setMode(0755);
    QVERIFY(child.ran);
    QCOMPARE(child.output, QByteArray::number(int(SingleInstance::Outcome::NoLock)));
#endif
}

// Another user's lock file, or one marked read-only: the first copy still
// holds the lock, and a later one still finds it held (on Windows "access
// denied" used to be taken for "no lock", so a second copy started).
void TestSingleInstance::lockFileThisUserMayNotWriteStillKeepsOneCopy()
{
    FixtureDir dir;
    const QString path = dir.write(QStringLiteral("orvanta.lock"), "4242\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup
                                            | QFile::ReadOther));
    const auto twoCopies = [&] {
        SingleInstance first(dir.path());
        const SingleInstance::Outcome firstOutcome = first.acquire();
        SingleInstance later(dir.path());
        return QByteArray::number(int(firstOutcome)) + ' ' + QByteArray::number(int(later.acquire()));
    };
#ifdef Q_OS_WIN
    const QByteArray outcomes = twoCopies();
#else
    // Root writes through permission bits: the copies run as another user.
    const ChildOutcome child = runUnprivileged(twoCopies);
    QVERIFY(child.ran);
    const QByteArray outcomes = child.output;
#endif
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(outcomes, QByteArray::number(int(SingleInstance::Outcome::First)) + ' '
                           + QByteArray::number(int(SingleInstance::Outcome::AlreadyRunning)));
}

void TestSingleInstance::oddEntryInTheLocksPlaceIsReplacedNeverFollowed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("a link to a file of the user") << "link";
    QTest::newRow("a link to nowhere") << "dangling";
    QTest::newRow("a second name of the user's file") << "hard link";
    QTest::newRow("a pipe") << "pipe";
}

// The shared folder lets anyone of the staff put a link where the lock
// should be: the lock used to open it, empty the file it points to and write
// the process id there. Now the entry is removed (the file it names is left
// as it was), a plain file made in its place, the lock works, and the user
// is told.
void TestSingleInstance::oddEntryInTheLocksPlaceIsReplacedNeverFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("links and pipes in a folder: Linux only");
#else
    QFETCH(QString, entry);
    FixtureDir dir, home;
    const QString victim = home.write(QStringLiteral("praca.txt"), "the user's own work\n");
    const QString lock = dir.filePath(QStringLiteral("orvanta.lock"));
    const QByteArray lockName = QFile::encodeName(lock);
    if (entry == QLatin1String("link"))
        QVERIFY(QFile::link(victim, lock));
    else if (entry == QLatin1String("dangling"))
        QVERIFY(QFile::link(home.filePath(QStringLiteral("nowy")), lock));
    else if (entry == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(victim).constData(), lockName.constData()), 0);
    else
        QCOMPARE(::mkfifo(lockName.constData(), 0644), 0);

    {
        SingleInstance first(dir.path());
        QCOMPARE(first.acquire(), SingleInstance::Outcome::First);
        QVERIFY(first.lockNote().startsWith(QStringLiteral("W miejscu pliku blokady ") + lock
                                            + QStringLiteral(" było dowiązanie albo inny nietypowy wpis.")));
        QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
        SingleInstance later(dir.path());
        QCOMPARE(later.acquire(), SingleInstance::Outcome::AlreadyRunning);
        QVERIFY(later.lockNote().isEmpty());
    }
    QCOMPARE(home.read(QStringLiteral("praca.txt")), QByteArray("the user's own work\n"));
    QCOMPARE(home.entries(), QStringList{QStringLiteral("praca.txt")});
    QVERIFY(dir.entries().isEmpty());
#endif
}

// A folder where the lock should be is not removed: the program runs without
// the lock and says so.
void TestSingleInstance::folderInTheLocksPlaceIsSaid()
{
    FixtureDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("orvanta.lock")));
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::NoLock);
#ifndef Q_OS_WIN
    QVERIFY2(first.lockNote().contains(QStringLiteral("Program działa bez blokady")),
             qPrintable(first.lockNote()));
#endif
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("orvanta.lock"))).isDir());
}

void TestSingleInstance::copiesWithOtherFoldersDoNotMeet()
{
    FixtureDir one, other;
    SingleInstance first(one.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::First);
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    SingleInstance elsewhere(other.path());
    QCOMPARE(elsewhere.acquire(), SingleInstance::Outcome::First);
    SingleInstance laterElsewhere(other.path());
    QCOMPARE(laterElsewhere.acquire(), SingleInstance::Outcome::AlreadyRunning);
    QSignalSpy shownElsewhere(&elsewhere, &SingleInstance::showRequested);
    QVERIFY(laterElsewhere.askRunningCopyToShow());
    QTRY_COMPARE(shownElsewhere.count(), 1);
    QVERIFY(shown.isEmpty());
}

ORVANTA_TEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
