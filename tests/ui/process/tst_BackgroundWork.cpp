// Long work off the window's thread: the event loop goes on while it runs
// (timers tick), a progress bar appears once it lasts, and the call returns
// only when the work is done.
#include "common/TestMain.h"
#include "ui/process/BackgroundWork.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <atomic>

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void windowGoesOnAndShowsProgressUntilTheWorkIsDone();
    void shortWorkShowsNoProgress();
};

void TestBackgroundWork::windowGoesOnAndShowsProgressUntilTheWorkIsDone()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The work lasts until the window's thread has seen the progress bar
    // (or ten seconds have passed), so the test waits for no fixed time.
    std::atomic<bool> progressSeen{false};
    int ticks = 0;
    QString label;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, &window, [&] {
        ++ticks;
        auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("backgroundWorkProgress"));
        if (progress && progress->isVisible()) {
            label = progress->labelText();
            progressSeen = true;
        }
    });
    watch.start();
    bool done = false;
    runInBackground(&window, QStringLiteral("Wczytywanie harmonogramu…"), [&] {
        const QDeadlineTimer deadline(10000);
        while (!progressSeen && !deadline.hasExpired())
            QThread::msleep(5);
        done = true;
    });
    watch.stop();

    QVERIFY(done);
    QVERIFY(progressSeen);
    QCOMPARE(label, QStringLiteral("Wczytywanie harmonogramu…"));
    QVERIFY(ticks > 1);
    // The bar goes with the work.
    QVERIFY(window.findChild<QProgressDialog *>(QStringLiteral("backgroundWorkProgress")) == nullptr);
}

void TestBackgroundWork::shortWorkShowsNoProgress()
{
    QWidget window;
    window.show();
    bool shown = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, &window, [&] {
        if (auto *progress = window.findChild<QProgressDialog *>())
            shown = shown || progress->isVisible();
    });
    watch.start();
    int result = 0;
    runInBackground(&window, QStringLiteral("…"), [&result] { result = 42; });
    QCOMPARE(result, 42);
    QVERIFY(!shown);
}

ORVANTA_TEST_MAIN(TestBackgroundWork)
#include "tst_BackgroundWork.moc"
