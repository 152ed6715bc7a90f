// The application's error box: the full stop rule, and boxes that stand
// without holding up the program.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "ui/controls/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Checks the text rule of withFullStop on its own, then the boxes that showErrorBox and
// showNoteBox put on the screen. A box is inspected through the pointer its call returns, or
// gathered by GuiTest::closeErrorBoxes, which closes the open boxes and returns their texts.
// cleanup makes that same call after each test, so a box one test leaves open is not counted in
// the next.
class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void fullStop_data();
    void fullStop();
    void boxIsAnApplicationModalCriticalMessage();
    void noteIsTheSameBoxWithTheInformationIcon();
    void boxesStandWithoutHoldingUpTheProgram();
};

void TestErrorBox::cleanup()
{
    // Qt Test runs this after each data row as well, and also after a check that failed half way.
    GuiTest::closeErrorBoxes();
}

void TestErrorBox::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // An empty message stays empty; no lone full stop is shown.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("digit") << "Error 5" << "Error 5.";
    QTest::newRow("polish letter") << QStringLiteral("Zapis się nie udał")
                                   << QStringLiteral("Zapis się nie udał.");
    // A question mark does not count as an ending, so it gets a full stop behind it.
    QTest::newRow("question mark") << "Why?" << "Why?.";
    QTest::newRow("slash") << "C:/" << "C:/.";
    QTest::newRow("full stop") << "Read beyond end of file." << "Read beyond end of file.";
    QTest::newRow("closing parenthesis") << "List index out of bounds (-1)"
                                         << "List index out of bounds (-1).";
    QTest::newRow("dash") << "COM1 -" << "COM1 -.";
    QTest::newRow("apostrophe") << "Cannot open file 'lista.apt'" << "Cannot open file 'lista.apt'.";
    // The line break separates the error from the advice, and each part gets its own stop. The
    // stop inside "/dev/ttyS0. Sprawdź" does not count for the end of its line.
    QTest::newRow("error and advice")
        << QStringLiteral("Unable to open com port (error code: 2)\nNie ma portu /dev/ttyS0. Sprawdź kabel")
        << QStringLiteral("Unable to open com port (error code: 2).\nNie ma portu /dev/ttyS0. Sprawdź kabel.");
    // The two parts are judged separately: the first gains a stop, the second already has one and
    // it is not doubled.
    QTest::newRow("advice that ends in a full stop")
        << QStringLiteral("Cannot create file /x/lista.apt\nBrak uprawnień.")
        << QStringLiteral("Cannot create file /x/lista.apt.\nBrak uprawnień.");
}

void TestErrorBox::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

void TestErrorBox::boxIsAnApplicationModalCriticalMessage()
{
    QWidget owner;
    QVERIFY(GuiTest::showActive(&owner));

    QMessageBox *box = showErrorBox(&owner, QStringLiteral("Cannot open file lista.apt"));

    QVERIFY(box->isVisible());
    QCOMPARE(box->objectName(), QString::fromLatin1(kErrorBoxName));
    QCOMPARE(box->windowTitle(), QStringLiteral("Orvanta"));
    QCOMPARE(box->text(), QStringLiteral("Cannot open file lista.apt."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // With exactly one button, front() below is the OK button and the click cannot land on
    // another.
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);

    // OK closes the box, which then goes away.
    QPointer<QMessageBox> watched(box);
    // From here on only the QPointer may be used: the click leads to the deletion of the box, and
    // `box` would dangle.
    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    // The deletion may wait for the event loop, so this keeps processing events until the pointer
    // turns null.
    QTRY_VERIFY(watched.isNull());
}

void TestErrorBox::boxesStandWithoutHoldingUpTheProgram()
{
    // A timer that runs on while boxes are open, as a transmission does.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start();

    // Each call returns with its box open, so two can stand at once.
    showErrorBox(nullptr, QStringLiteral("Unable to write to apteka.ini"));
    showErrorBox(nullptr, QStringLiteral("File access denied"));
    // The timer fires only while events are processed, which this wait does with both boxes open.
    // Had showErrorBox waited for OK, the first call would not have returned.
    QTRY_VERIFY(ticks >= 3);

    QStringList texts = GuiTest::closeErrorBoxes();
    // The order in which boxes are collected is not under test. Sorted, "File" comes before
    // "Unable", although it was opened second.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("File access denied."),
                                 QStringLiteral("Unable to write to apteka.ini.")}));
}

// Only the icon sets a note apart: the object name, the added full stop and the modality must
// match an error's, and closeErrorBoxes must find it too.
void TestErrorBox::noteIsTheSameBoxWithTheInformationIcon()
{
    QWidget owner;
    QVERIFY(GuiTest::showActive(&owner));
    QMessageBox *box = showNoteBox(&owner, QStringLiteral("Dziennik wysyłek odłożono"));
    QVERIFY(box->isVisible());
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->objectName(), QString::fromLatin1(kErrorBoxName));
    QCOMPARE(box->text(), QStringLiteral("Dziennik wysyłek odłożono."));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{QStringLiteral("Dziennik wysyłek odłożono.")});
}

ORVANTA_TEST_MAIN(TestErrorBox)
#include "tst_ErrorBox.moc"
