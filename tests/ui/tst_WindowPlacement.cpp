// Every window opens wholly on the screen, wherever the main window stands:
// the send log (once opened at x = -22 over a main window at the screen's
// top left), the board preview beside the window, and the dialogs.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/MainWindow.h"
#include "ui/controls/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

// Checks window placement at two levels: the pure rectangle arithmetic of fittedInto against a
// fixed 800 x 600 screen, then real windows opened from the running program. Each test takes its
// rows from the _data slot of the same name, which Qt Test runs first. The second test starts a
// fresh program for every row, puts the main window in a corner, triggers a command and compares
// the opened window's frame with the available screen area.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fittedIntoMovesAsLittleAsItMust_data();
    void fittedIntoMovesAsLittleAsItMust();
    void windowsOpenWhollyOnTheScreen_data();
    void windowsOpenWhollyOnTheScreen();

private:
    std::unique_ptr<GuiTest::Program> m_program;
};

// Runs after every data row, also when a failed QVERIFY has left the test function early, so no
// program carries over into the next row.
void TestWindowPlacement::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
}

void TestWindowPlacement::fittedIntoMovesAsLittleAsItMust_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fitted");

    // The screen: 800 x 600 at (0, 0).
    QTest::newRow("inside: stays") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
    QTest::newRow("out on the left, as the send log was")
        << QRect(-22, 40, 680, 480) << QRect(0, 40, 680, 480);
    // Both axes move at once: 700 + 300 ends at 1000, 200 past the right edge, so x becomes 500;
    // 500 + 200 ends 100 too low, so y becomes 400.
    QTest::newRow("out on the right and below") << QRect(700, 500, 300, 200) << QRect(500, 400, 300, 200);
    QTest::newRow("above") << QRect(100, -50, 300, 200) << QRect(100, 0, 300, 200);
    // Moving alone cannot help here, so the size is expected to shrink to the screen's as well.
    QTest::newRow("larger than the screen") << QRect(-10, -10, 900, 700) << QRect(0, 0, 800, 600);
}

void TestWindowPlacement::fittedIntoMovesAsLittleAsItMust()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, fitted);
    QCOMPARE(fittedInto(frame, QRect(0, 0, 800, 600)), fitted);
}

void TestWindowPlacement::windowsOpenWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("corner"); // where the main window stands
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window"); // its objectName
    QTest::addColumn<bool>("modal");

    const struct
    {
        const char *command;
        const char *window;
        bool modal;
    } windows[] = {
        {"sendLogAction", "SendLogWindow", false},
        {"boardPreviewAction", "BoardPreviewWindow", false},
        {"advancedSettingsAction", "SettingsDialog", true},
        {"addPharmacyAction", "AddPharmacyDialog", true},
        {"aboutAction", "AboutDialog", true},
        {"printNoticeAction", "NoticeDialog", true},
        {"composeRotaAction", "RotaDialog", true},
        {"printScheduleAction", "PrintRangeDialog", true},
    };
    // Two corners times eight windows give 16 rows, named like "top left, SendLogWindow".
    for (const char *corner : {"top left", "bottom right"})
        for (const auto &w : windows)
            QTest::addRow("%s, %s", corner, w.window)
                << QString::fromLatin1(corner) << QString::fromLatin1(w.command) << QString::fromLatin1(w.window)
                << w.modal;
}

void TestWindowPlacement::windowsOpenWhollyOnTheScreen()
{
    QFETCH(QString, corner);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, modal);

    m_program = std::make_unique<GuiTest::Program>();
    // The daily send counts as made today, so that it stays out of the way.
    m_program->writeIni("[dyzur]\r\nostatni=2024-02-15\r\n");
    MainWindow &main = m_program->start();
    const QRect screen = main.screen()->availableGeometry();
    const QRect frame = main.frameGeometry();
    // QRect's bottomRight is the last pixel inside, hence the added (1, 1): with a last column of
    // 799 and a frame 300 wide, x is 799 - 300 + 1 = 500, covering 500 to 799.
    main.move(corner == QLatin1String("top left") ? screen.topLeft()
                                                   : screen.bottomRight() - QPoint(frame.width(), frame.height())
                                                         + QPoint(1, 1));
    QVERIFY(screen.contains(main.frameGeometry()));

    QRect opened;
    QString openedName;
    if (modal) {
        // Set up before the trigger, since a modal dialog can hold the call until it closes. The
        // frame and name are copied while the dialog is open, then Escape dismisses it.
        GuiTest::answerNextModal([&](QWidget *dialog) {
            opened = dialog->frameGeometry();
            openedName = dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(GuiTest::trigger(&main, command));
    } else {
        QVERIFY(GuiTest::trigger(&main, command));
        QWidget *shown = main.findChild<QWidget *>(window);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        opened = shown->frameGeometry();
        openedName = shown->objectName();
        shown->close();
    }
    // If the modal handler never ran, openedName is still empty and the row fails here.
    QCOMPARE(openedName, window);
    QVERIFY2(screen.contains(opened), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(opened.x())
                                                     .arg(opened.y())
                                                     .arg(opened.width())
                                                     .arg(opened.height())));
}

ORVANTA_TEST_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
