// One copy of the program per computer: the lock in the settings folder, a
// later copy asking the first to show itself, and a folder without a lock.
#include "common/TestMain.h"
#include "support/FixtureDir.h"
#include "support/Unprivileged.h"
#include "ui/SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// Checks the outcomes of acquire() and the request to show with real SingleInstance objects over
// temporary folders. Several copies live side by side in this one process, and only the folder
// without write access needs a child process. A copy calls acquire() before anything else is asked
// of it, and the spy on showRequested is attached before a later copy asks, or the signal would be
// missed.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterCopyFindsTheLockHeldAndAsksTheFirstToShow();
    void lockIsFreeAgainWhenTheFirstCopyEnds();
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
    // Both copies live in this thread, so the check waits with the event loop running until the
    // request has come through.
    QTRY_COMPARE(shown.count(), 1);
}

void TestSingleInstance::lockIsFreeAgainWhenTheFirstCopyEnds()
{
    FixtureDir dir;
    {
        // The inner scope ends the first copy's life. The lock file is looked for before the next
        // copy starts, since that one creates it again.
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

void TestSingleInstance::folderThatRefusesWritesRunsWithoutALock()
{
#ifdef Q_OS_WIN
    QSKIP("a child process of another user: Linux only");
#else
    FixtureDir dir;
    dir.setMode(0555);
    // Mode 0555 takes away the right to write, but root is not held by it, so the child runs as an
    // ordinary user. It hands its outcome back as a number in text, the only thing that crosses
    // between the processes here.
    const ChildOutcome child = runUnprivileged([&] {
        SingleInstance instance(dir.path());
        return QByteArray::number(int(instance.acquire()));
    });
    // Restored before the checks, because a failing QVERIFY leaves the function at once.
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
    // Checked last: the wait above has already run the event loop, so a request sent to the wrong
    // copy had its chance to arrive.
    QVERIFY(shown.isEmpty());
}

ORVANTA_TEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
