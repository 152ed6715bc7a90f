/*
 * Runs a SendProgressDialog against a real Transmission that writes to a SlowBoardPort under a
 * sped-up clock. Tests that need a job fill it through prepareJob and hand it to runJob, which
 * returns only when the job has ended or was refused. Whatever has to be seen or done in the
 * middle of a job is therefore hooked up before that call, by a signal connection or a single-shot
 * timer, and checked from captured locals afterwards.
 */
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "ui/sending/SendProgressDialog.h"

#include "sending/Transmission.h"
#include "support/ManualClock.h"
#include "support/SlowBoardPort.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestSendProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hasTheTextsAndNoCloseButton();
    void showsTheProgressOfAJobAndResetsIt();
    void takesTheCaptionAndLabelOfTheSender();
    void escapeAndCloseDoNotEndTheJob();
    void closesAfterTheLastFrameWhileErrorBoxesAreOpen();
    void refusesASecondJobWhileOneRuns();

private:
    // A job of `frames` lines, paced at 1000 ms program time (50 ms real).
    void prepareJob(quint8 frames);

    std::unique_ptr<SlowBoardPort> port;
    ManualClock clock{QDateTime(QDate(2024, 2, 15), QTime(7, 0)), 20};
    std::unique_ptr<Transmission> transmission;
    std::unique_ptr<SendProgressDialog> dialog;
};

void TestSendProgressDialog::init()
{
    port = std::make_unique<SlowBoardPort>(5, QList<int>{1, 2, 3});
    transmission = std::make_unique<Transmission>(*port, clock,
                                                  [] { return LinkSettings{0, 1, QString()}; });
    dialog = std::make_unique<SendProgressDialog>();
}

void TestSendProgressDialog::cleanup()
{
    // Reverse order of init: the transmission works on the port object itself, so the port has to
    // outlive it.
    dialog.reset();
    transmission.reset();
    port.reset();
}

void TestSendProgressDialog::prepareJob(quint8 frames)
{
    SendJob &job = transmission->job();
    // Lines count from 1. The int counter matters: a quint8 one could never pass a `frames` of 255
    // and the loop would not end.
    for (int k = 1; k <= frames; ++k)
        job.setLine(k, "APTEKA");
    job.lineCount = frames;
    job.nextLine = 1;
    job.dataHeader = true;
}

void TestSendProgressDialog::hasTheTextsAndNoCloseButton()
{
    QCOMPARE(dialog->objectName(), QStringLiteral("SendProgressDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Wysyłanie"));
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("messageLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Proszę czekać trwa wysyłanie."));
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);

    const Qt::WindowFlags flags = dialog->windowFlags();
    // With this hint Qt leaves out its default title bar buttons, so the flags tested below are
    // absent unless asked for.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
}

void TestSendProgressDialog::showsTheProgressOfAJobAndResetsIt()
{
    prepareJob(3);
    QList<int> shown;
    bool modalDuringJob = false;
    QPoint centreOffset;
    // valueChanged comes only on a real change, so the bar's starting 0 is not recorded. Three
    // frames give 100/3 = 33 and 200/3 = 66, both cut to whole numbers, then 100, and the reset
    // adds the final 0.
    connect(dialog->progressBar(), &QProgressBar::valueChanged, this, [&](int value) {
        shown.append(value);
        if (QApplication::activeModalWidget() == dialog.get() && dialog->isVisible()) {
            modalDuringJob = true;
            const QScreen *screen = dialog->screen();
            centreOffset = dialog->frameGeometry().center() - screen->availableGeometry().center();
        }
    });

    QVERIFY(dialog->runJob(*transmission, 1000));

    QCOMPARE(shown, QList<int>({33, 66, 100, 0}));
    // Also guards the next check: an offset never measured would still be (0, 0) and pass.
    QVERIFY(modalDuringJob);
    // Centres are whole pixels, so rounding may shift each axis by one.
    QVERIFY(centreOffset.manhattanLength() <= 2);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->progressBar()->value(), 0);
    QVERIFY(!transmission->isRunning());
}

void TestSendProgressDialog::takesTheCaptionAndLabelOfTheSender()
{
    prepareJob(2);
    QString captionShown, labelShown, labelUnreadable;
    // Fires after 25 ms real time, half of the 50 ms pace, while runJob is still handling events.
    QTimer::singleShot(clock.timerInterval(1000) / 2, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            captionShown = modal->windowTitle();
            const auto *label = modal->findChild<QLabel *>(QStringLiteral("messageLabel"));
            labelShown = label->text();
            labelUnreadable = GuiTest::unreadable(label);
        }
    });
    QVERIFY(dialog->runJob(*transmission, 1000, QStringLiteral("Inicjalizacja"),
                           QStringLiteral("Trwa przygotowanie do wysyłania")));
    QCOMPARE(captionShown, QStringLiteral("Inicjalizacja"));
    QCOMPARE(labelShown, QStringLiteral("Trwa przygotowanie do wysyłania"));
    QVERIFY2(labelUnreadable.isEmpty(), qPrintable(labelUnreadable));

    // A sender that gives no texts shows those of the last job.
    prepareJob(2);
    QVERIFY(dialog->runJob(*transmission, 1000));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Inicjalizacja"));
    QCOMPARE(dialog->messageLabel()->text(), QStringLiteral("Trwa przygotowanie do wysyłania"));
}

void TestSendProgressDialog::escapeAndCloseDoNotEndTheJob()
{
    prepareJob(3);
    // Counts one for surviving Escape and one for surviving close(). It stays 0 if the dialog was
    // not the active modal widget, which fails the test too.
    int stillShowing = 0;
    QTimer::singleShot(clock.timerInterval(1000) / 2, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != dialog.get())
            return;
        QTest::keyClick(modal, Qt::Key_Escape);
        stillShowing += modal->isVisible();
        modal->close();
        stillShowing += modal->isVisible();
    });

    QVERIFY(dialog->runJob(*transmission, 1000));
    QCOMPARE(stillShowing, 2);
    QCOMPARE(port->frames.size(), 3); // the job ran to its end
}

// The window shows an error box for each failed frame without waiting in it;
// the dialog still closes when the job ends.
void TestSendProgressDialog::closesAfterTheLastFrameWhileErrorBoxesAreOpen()
{
    prepareJob(3);
    QList<QMessageBox *> boxes;
    connect(transmission.get(), &Transmission::frameFailed, this, [&](const QString &message) {
        auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Orvanta"), message,
                                    QMessageBox::Ok, dialog.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, whereas exec() would hold up the job inside this slot until
        // someone answered the box.
        box->open();
        boxes.append(box);
    });

    // True although all three frames fail: the result says that the job ran, not that its frames
    // arrived.
    QVERIFY(dialog->runJob(*transmission, 1000));

    QCOMPARE(boxes.size(), 3);
    QVERIFY(!dialog->isVisible());
    for (QMessageBox *box : boxes) {
        QVERIFY(box->isVisible());
        // Closing deletes the box, so its pointer must not be used after this.
        box->close();
    }
}

void TestSendProgressDialog::refusesASecondJobWhileOneRuns()
{
    prepareJob(2);
    // Starts as true so that a timer that never fired fails the test.
    bool secondRan = true;
    QTimer::singleShot(clock.timerInterval(1000) / 2, this, [&] {
        SendProgressDialog other;
        secondRan = other.runJob(*transmission, 1000);
    });
    QVERIFY(dialog->runJob(*transmission, 1000));
    QVERIFY(!secondRan);
    // Just the first job's two frames: the refused call added none.
    QCOMPARE(port->frames.size(), 2);
}

ORVANTA_TEST_MAIN(TestSendProgressDialog)
#include "tst_SendProgressDialog.moc"
