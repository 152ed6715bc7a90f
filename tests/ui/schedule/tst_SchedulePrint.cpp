// The printed schedule through the window: the range dialog and its default
// (from today's duty to 31 days later), the print preview, and the PDF file
// written safely with the schedule as real text.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/PdfText.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "ui/MainWindow.h"

#include <QDateEdit>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QtTest>

#include <memory>

namespace {

// The tests differ only in zgodny: 0 lets a duty hold until the next one, 1 counts it on its own
// date alone, as the rows of rangeStartsAtTodaysDuty_data show. The text is plain ASCII, so
// toLatin1() changes no byte of it.
QByteArray iniWith(int exactDateOnly)
{
    return QStringLiteral("[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nostatni=2024-02-15\r\nzgodny=%1\r\n"
                          "[wyswietlacz]\r\nprzesuwany=0\r\n")
        .arg(exactDateOnly)
        .toLatin1();
}

DutyRecord duty(int year, int month, int day, const char *name, const char *address, quint8 ownDuty = 0)
{
    DutyRecord record = makeDuty(year, month, day);
    record.setLine(1, Cp1250::fromUnicode(QString::fromUtf8(name)));
    record.setLine(2, Cp1250::fromUnicode(QString::fromUtf8(address)));
    record.OwnDuty = ownDuty;
    return record;
}

} // namespace

// Each test starts its own program, registers the answers to the dialogs it expects, and only then
// triggers the action: a modal dialog holds the triggering call until it is closed, so nothing
// after trigger() could answer it.
class TestSchedulePrint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void rangeStartsAtTodaysDuty_data();
    void rangeStartsAtTodaysDuty();
    void printGoesThroughThePreview();
    void pdfHoldsTheScheduleAsText();

private:
    // The returned window belongs to the program in m_program, so the reference is good only until
    // cleanup() or another start().
    MainWindow &start(int exactDateOnly, const std::vector<DutyRecord> &duties);

    std::unique_ptr<GuiTest::Program> m_program;
};

MainWindow &TestSchedulePrint::start(int exactDateOnly, const std::vector<DutyRecord> &duties)
{
    // The assignment builds the new program before it destroys an old one. cleanup() has emptied
    // the pointer by then, so two programs do not live side by side.
    m_program = std::make_unique<GuiTest::Program>(); // today is 2024-02-15
    // Settings and duties have to be on disk before start(), so that the window opens with them.
    m_program->writeIni(iniWith(exactDateOnly));
    m_program->writeDuties(duties);
    return m_program->start();
}

// Runs after every test and every data row, also when a failed check left the test early, so
// answers not yet used and open error boxes do not reach the next one. The program goes last, once
// its boxes are closed.
void TestSchedulePrint::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
    m_program.reset();
}

void TestSchedulePrint::rangeStartsAtTodaysDuty_data()
{
    // The end of the range needs no column: the test reckons it from the expected first day.
    QTest::addColumn<int>("exactDateOnly");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QDate>("from");

    // "Od wybranego dnia": the duty of 10 February holds today.
    QTest::newRow("from the date on, print") << 0 << "printScheduleAction" << QDate(2024, 2, 10);
    QTest::newRow("from the date on, PDF") << 0 << "saveSchedulePdfAction" << QDate(2024, 2, 10);
    // "Tylko wybranego dnia": no duty today, so from today.
    QTest::newRow("that day only") << 1 << "printScheduleAction" << QDate(2024, 2, 15);
}

// Today, 15 February, lies between the two duties, so the two settings must give different first
// days. The handler only copies what the dialog shows; a failed QCOMPARE inside it would leave
// just the lambda, with the dialog still open.
void TestSchedulePrint::rangeStartsAtTodaysDuty()
{
    QFETCH(int, exactDateOnly);
    QFETCH(QString, command);
    QFETCH(QDate, from);

    MainWindow &window = start(exactDateOnly, {duty(2024, 2, 10, "APTEKA POD LWEM", "UL. DŁUGA 5"),
                                               duty(2024, 2, 20, "APTEKA CENTRALNA", "PL. WOLNOŚCI 1")});
    bool missed = false;
    QDate shownFrom;
    QDate shownTo;
    QString title;
    GuiTest::answerModal(
        QStringLiteral("PrintRangeDialog"),
        [&](QWidget *dialog) {
            title = dialog->windowTitle();
            shownFrom = dialog->findChild<QDateEdit *>("fromDateEdit")->date();
            shownTo = dialog->findChild<QDateEdit *>("toDateEdit")->date();
            // Escape gives the range up, so neither a preview nor a file dialog follows, and no
            // answer is registered for one.
            QTest::keyClick(dialog, Qt::Key_Escape);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, command));
    QVERIFY(!missed);
    QCOMPARE(shownFrom, from);
    // 2024 is a leap year: from 10 February the range ends on 12 March, from 15 February on 17
    // March.
    QCOMPARE(shownTo, from.addDays(31));
    QCOMPARE(title, command == QLatin1String("printScheduleAction") ? QStringLiteral("Drukuj harmonogram")
                                                                    : QStringLiteral("Zapisz harmonogram jako PDF"));
}

void TestSchedulePrint::printGoesThroughThePreview()
{
    MainWindow &window = start(0, {duty(2024, 2, 10, "APTEKA POD LWEM", "UL. DŁUGA 5")});
    bool missed = false;
    // Starts at a count no document can have, so a preview that never opened is not taken for an
    // empty one.
    int pages = -1;
    // Return in the date field accepts the default range unchanged.
    GuiTest::answerModal(
        QStringLiteral("PrintRangeDialog"),
        [](QWidget *dialog) { QTest::keyClick(dialog->findChild<QDateEdit *>("toDateEdit"), Qt::Key_Return); },
        &missed);
    // Registered before the trigger as well, because the preview opens within the same call, after
    // the range dialog.
    GuiTest::answerModal(
        QStringLiteral("schedulePrintPreview"),
        [&](QWidget *preview) {
            pages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
            QTest::keyClick(preview, Qt::Key_Escape);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("printScheduleAction")));
    QVERIFY(!missed);
    QCOMPARE(pages, 1);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

void TestSchedulePrint::pdfHoldsTheScheduleAsText()
{
    // A duty a day for a year, so that the schedule takes several pages.
    std::vector<DutyRecord> duties{duty(2024, 2, 10, "APTEKA POD LWEM", "UL. DŁUGA 5"),
                                   duty(2024, 2, 20, "NASZA APTEKA", "CZYNNA CAŁĄ DOBĘ", 1)};
    // With the two duties above this makes 368. They run to 20 February 2025, eleven days past the
    // printed range, so the last check below has something to catch.
    for (QDate day(2024, 2, 21); day <= QDate(2025, 2, 20); day = day.addDays(1))
        duties.push_back(duty(day.year(), day.month(), day.day(), "APTEKA CENTRALNA", "PL. WOLNOŚCI 1"));
    MainWindow &window = start(0, duties);
    const QString path = m_program->path(QStringLiteral("harmonogram.pdf"));
    // Listed after the start, so that files the program itself makes count as old, and with hidden
    // ones, so that a leftover under a dotted name would be seen too.
    const QStringList filesBefore = QDir(m_program->path(QString())).entryList(QDir::Files | QDir::Hidden);

    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("PrintRangeDialog"),
        [](QWidget *dialog) {
            // The default would end on 12 March 2024; the later date brings in nearly a year of
            // duties.
            dialog->findChild<QDateEdit *>("toDateEdit")->setDate(QDate(2025, 2, 9));
            QTest::keyClick(dialog->findChild<QDateEdit *>("fromDateEdit"), Qt::Key_Return);
        },
        &missed);
    GuiTest::answerFileDialog(path, &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("saveSchedulePdfAction")));
    QVERIFY(!missed);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());

    QVERIFY(m_program->read(QStringLiteral("harmonogram.pdf")).startsWith("%PDF-"));
    // Only the new file: the temporary one it was written to is gone.
    QStringList filesAfter = filesBefore;
    filesAfter << QStringLiteral("harmonogram.pdf");
    // entryList() gives names in order, so the appended one has to move to its place before the
    // lists are compared.
    filesAfter.sort();
    QCOMPARE(QDir(m_program->path(QString())).entryList(QDir::Files | QDir::Hidden), filesAfter);
    // Writing the PDF must not mark the duty list as changed.
    QVERIFY(window.isListSaved());

    // The checks of the file itself stand above this, so they run even where the text cannot be
    // extracted.
    const QString text = GuiTest::pdfText(path);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    // The first duty holds until the day before the next: 10 to 19 February 2024, a Saturday to a
    // Monday. "CZYNNA CAŁĄ DOBĘ" is no address, so no comma precedes it, unlike "UL." and "PL.".
    // The page total is left out of "Strona 1 z".
    for (const QString &expected : {
             QStringLiteral("Apteki dyżurujące"),
             QStringLiteral("10.02.2024 – 09.02.2025"),
             QStringLiteral("10.02.2024 – 19.02.2024"),
             QStringLiteral("sobota – poniedziałek"),
             QStringLiteral("APTEKA POD LWEM, UL. DŁUGA 5"),
             QStringLiteral("NASZA APTEKA CZYNNA CAŁĄ DOBĘ (dyżur własny)"),
             QStringLiteral("09.02.2025 niedziela APTEKA CENTRALNA, PL. WOLNOŚCI 1"),
             QStringLiteral("Strona 1 z"),
         })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text.left(600)));
    // That day has a duty in the list, so its absence shows that the range cuts it off.
    QVERIFY2(!text.contains(QStringLiteral("10.02.2025")), "a day after the range was printed");
}

ORVANTA_TEST_MAIN(TestSchedulePrint)
#include "tst_SchedulePrint.moc"
