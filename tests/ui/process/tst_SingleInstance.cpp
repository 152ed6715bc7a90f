// One copy of the program per computer: the lock in the settings folder, a
// later copy asking the first to show itself, and a folder without a lock.
#include "common/TestMain.h"
#include "support/FixtureDir.h"
#include "support/Unprivileged.h"
#include "ui/process/SingleInstance.h"

#include <QFile>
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
