// A published rota into the duty list through the window: pasted from the
// real clipboard (text, and a web page's table), the preview's counts, days
// without a duty, its pharmacy not on the list with editable board lines,
// then confirmed (lista.dyz, lista.apt and telefony.txt as expected) or
// cancelled (nothing changes); and the one message for what is no rota.
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "model/files/Cp1250.h"
#include "model/rota/RotaTestZip.h"
#include "ui/MainWindow.h"
#include "ui/schedule/RotaPreviewPanel.h"
#include "ui/schedule/SchedulePreviewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The date in `ostatni` is the day the program's clock shows in these tests, so no daily send
// comes in between. With `ilosc=2` a duty has two places, which is why the expected rows below
// have two place cells.
const QByteArray kRotaIni = "[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nostatni=2024-02-15\r\nzgodny=1\r\n"
                            "[wyswietlacz]\r\nprzesuwany=0\r\n";

// One line of lista.apt: the first board line filled with spaces to 20 bytes, then the second.
// "APTEKA ARNIKA" has 13 letters and gets 7 spaces, so its street begins at byte 20. The text is
// converted before it is measured, because a Polish letter is two bytes in UTF-8 and one in
// Windows-1250. `first` must not be longer than 20 letters, or the second line would begin too
// late.
QByteArray rotaListEntry(const char *first, const char *second)
{
    QByteArray line = Cp1250::fromUnicode(QString::fromUtf8(first));
    line.append(QByteArray(20 - line.size(), ' '));
    return line + Cp1250::fromUnicode(QString::fromUtf8(second));
}

// Each line has its part: the heading alone gives the year to look for, "Nowa" is not in the list
// that start() writes, 3 March is left out to make a day without a duty, "Apteka Zdrowie" comes
// without its street, and the page number at the end must not become a row.
const QString kPastedRota = QStringLiteral(
    "HARMONOGRAM DYŻURÓW APTEK NA ROK 2027\n"
    "1.03.2027 Apteka Arnika, ul. Lipowa 1, tel. 507 111 222\n"
    "2.03.2027 Apteka „Nowa”, os. Lipowe 3, tel. (76) 854 72 51\n"
    "4.03.2027 Apteka Zdrowie\n"
    "Strona 1 z 1\n");

// Each preview row as "date | place 1 | place 2 | state | source".
QStringList rotaPreviewRows(QWidget *preview)
{
    const auto *model = qobject_cast<const SchedulePreviewModel *>(
        preview->findChild<QTableView *>(QStringLiteral("previewTable"))->model());
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        // Starting at the date leaves out the columns before it, and the weekday is skipped, so a
        // row reads as the comment above shows. Trimming drops the spaces around a cell, but the
        // line end of an empty place stays and shows as "/".
        for (int c = SchedulePreviewModel::kDateColumn; c < model->columnCount(); ++c)
            if (c != SchedulePreviewModel::kWeekdayColumn)
                cells << model->index(r, c).data().toString().replace(QLatin1Char('\n'), QLatin1Char('/')).trimmed();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Answers the next preview: its rows into *rows, then Enter (confirm).
void answerRotaPreviewWithEnter(QStringList *rows, bool *missed)
{
    // Call this before the command that opens the preview, for the answer has to be waiting when
    // the dialog appears. The lambda keeps a copy of the pointer `rows`, so the caller's list must
    // live until the dialog is answered.
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [rows](QWidget *preview) {
            *rows = rotaPreviewRows(preview);
            QTest::keyClick(preview, Qt::Key_Return);
        },
        missed);
}

// Names only, sorted by name as QDir does by default, so that two calls can be compared directly.
// Hidden files are included, so a temporary file left behind would show; a change inside a file
// would not.
QStringList rotaFolderFiles(const QString &path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each test, and each row of a data-driven one, calls start() for a program of its own and gives
// its answers before triggering the command, then checks the window and the program's files.
// cleanup() takes all of it down again.
class TestRotaPaste : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void pastedTextIsPreviewedAndConfirmed();
    void cancellingThePreviewChangesNothing();
    void theYearIsAskedWhenTheTextStatesNone();
    void aWebPagesTableFromTheClipboard();
    void aSpreadsheetWithTwoSheetsAsksWhichOne();
    void whatIsNoRotaGetsOneMessage_data();
    void whatIsNoRotaGetsOneMessage();

private:
    MainWindow &start();

    // Made by start() and destroyed by cleanup(); the MainWindow reference from start() is not to
    // be used after that.
    std::unique_ptr<GuiTest::Program> m_program;
};

MainWindow &TestRotaPaste::start()
{
    // The three files are written before the program starts, so that it comes up with these
    // settings, two known pharmacies and no duties. "Apteka Nowa" has to stay out of the list, as
    // the first test expects it to be proposed as new.
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(kRotaIni);
    m_program->writePharmacies({rotaListEntry("APTEKA ARNIKA", "UL. LIPOWA 1"), rotaListEntry("APTEKA ZDROWIE", "UL. POLNA 2")});
    m_program->writeDuties({});
    return m_program->start();
}

// Qt Test calls this after each test function and each data row, also after a failed check. An
// unused answer would otherwise wait for a dialog of the next test, and the clipboard, which
// belongs to the application and not to m_program, would keep its text.
void TestRotaPaste::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
    QGuiApplication::clipboard()->clear();
    m_program.reset();
}

void TestRotaPaste::pastedTextIsPreviewedAndConfirmed()
{
    MainWindow &window = start();
    QGuiApplication::clipboard()->setText(kPastedRota);

    // The lambda only collects values, and the checks come after the dialog has closed. QVERIFY
    // and QCOMPARE leave the function they stand in, so inside the lambda a failure would return
    // from the lambda alone and leave the preview unanswered.
    bool missed = false;
    QString title;
    QString summary;
    bool summaryShown = false;
    bool summaryOnScreen = false;
    // Starts as true, the opposite of what is expected, so that the check below fails if the
    // lambda never ran.
    bool yearAsked = true;
    QStringList rows;
    QStringList edited;
    QStringList counts;
    QString proposedFirst;
    QString proposedSecond;
    bool ticked = false;
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            title = preview->windowTitle();
            auto *label = preview->findChild<QLabel *>(QStringLiteral("rotaSummaryLabel"));
            summary = label->text();
            // isVisible() says nothing of the size, so the width is checked too: a label squeezed
            // into a narrow column would still count as visible.
            summaryShown = label->isVisible() && label->width() > 400;
            const QRect screen = preview->screen()->availableGeometry();
            // Either the whole dialog fits the usable part of the screen, or at least the label
            // does. The label's position is mapped to global coordinates first, because the
            // screen's rectangle is given in them.
            summaryOnScreen = screen.contains(preview->frameGeometry())
                || screen.contains(QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
            yearAsked = preview->findChild<QWidget *>(QStringLiteral("rotaYearSpin"))->isVisible();
            rows = rotaPreviewRows(preview);
            auto *countTable = preview->findChild<QTableWidget *>(QStringLiteral("pharmacyCountTable"));
            for (int r = 0; r < countTable->rowCount(); ++r)
                counts << countTable->item(r, 0)->text() + QLatin1Char('=') + countTable->item(r, 1)->text();
            auto *pharmacies = preview->findChild<QTableWidget *>(QStringLiteral("rotaPharmacyTable"));
            // The table's first row is "Nowa", the pharmacy missing from the list. Its board lines
            // are proposed from the pasted text, without the quotation marks and the telephone,
            // and in capitals.
            proposedFirst = pharmacies->item(0, RotaPreviewPanel::FirstLineColumn)->text();
            proposedSecond = pharmacies->item(0, RotaPreviewPanel::SecondLineColumn)->text();
            ticked = pharmacies->item(0, RotaPreviewPanel::AddColumn)->checkState() == Qt::Checked;
            // The second line edited as typed: upper-cased in the table and in the rows.
            pharmacies->item(0, RotaPreviewPanel::SecondLineColumn)->setText(QStringLiteral("os. Lipowe 3a"));
            // Read again while the dialog is still open, to see that the edited line reaches the
            // preview's rows at once and not only on confirming.
            edited = rotaPreviewRows(preview);
            // The key goes to the table, not to the dialog, so Enter has to confirm even when the
            // table has the focus.
            QTest::keyClick(preview->findChild<QTableView *>(QStringLiteral("previewTable")), Qt::Key_Return);
        },
        &missed);
    // This test uses the shortcut, while the others trigger the paste action by its name.
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!missed);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());

    QCOMPARE(title, QStringLiteral("Wklejony harmonogram"));
    // The period runs from the first duty to the last, four days with three duties, which leaves
    // the one day named in the next check.
    QVERIFY2(summary.contains(QStringLiteral("Okres: 1.03.2027 – 4.03.2027. Dyżurów: 3.")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Dni bez dyżuru (1): 3.03.2027.")), qPrintable(summary));
    QVERIFY(summaryShown);
    QVERIFY(summaryOnScreen);
    QVERIFY(!yearAsked); // the heading states 2027
    // ARNIKA and ZDROWIE show the streets of the list, ZDROWIE although its pasted line has none.
    // The last cell keeps the source line as it was pasted, with its telephone.
    QCOMPARE(rows, (QStringList{
                       "2027-03-01 | APTEKA ARNIKA/UL. LIPOWA 1 | / | nowy | 1.03.2027 Apteka Arnika, ul. Lipowa 1, tel. 507 111 222",
                       "2027-03-02 | APTEKA NOWA/OS. LIPOWE 3 | / | nowy | 2.03.2027 Apteka „Nowa”, os. Lipowe 3, tel. (76) 854 72 51",
                       "2027-03-04 | APTEKA ZDROWIE/UL. POLNA 2 | / | nowy | 4.03.2027 Apteka Zdrowie",
                   }));
    QCOMPARE(counts, (QStringList{"APTEKA ARNIKA=1", "APTEKA NOWA=1", "APTEKA ZDROWIE=1"}));
    QCOMPARE(proposedFirst, QStringLiteral("APTEKA NOWA"));
    QCOMPARE(proposedSecond, QStringLiteral("OS. LIPOWE 3"));
    QVERIFY(ticked);
    // value(1) gives an empty string when the row is missing, so the check fails with a message
    // instead of stopping the program on a bad index.
    QVERIFY2(edited.value(1).startsWith(QStringLiteral("2027-03-02 | APTEKA NOWA/OS. LIPOWE 3A |")), qPrintable(edited.value(1)));

    // Confirmed: the duties in the list, the new pharmacy in lista.apt, the
    // numbers in telefony.txt, in one form.
    QCOMPARE(window.dutyList().keys(), (std::vector<QString>{"2027-03-01", "2027-03-02", "2027-03-04"}));
    // Confirming leaves the duty list unsaved, while lista.apt and telefony.txt, read below, are
    // already written before the save is triggered.
    QVERIFY(!window.isListSaved());
    const QByteArray added = rotaListEntry("APTEKA NOWA", "OS. LIPOWE 3A");
    // The new pharmacy stands between the two old ones, in alphabetical order and not at the end,
    // and with the edited "3A".
    QCOMPARE(m_program->read(QStringLiteral("lista.apt")),
             rotaListEntry("APTEKA ARNIKA", "UL. LIPOWA 1") + "\r\n" + added + "\r\n"
                 + rotaListEntry("APTEKA ZDROWIE", "UL. POLNA 2") + "\r\n");
    const QString telephones = QString::fromUtf8(m_program->read(QStringLiteral("telefony.txt")));
    // The first board line is filled to 20 characters, then come the second, a tab and the number.
    // The brackets of "(76)" are gone in the next check, which is what "in one form" means.
    QVERIFY2(telephones.contains(QStringLiteral("APTEKA ARNIKA       UL. LIPOWA 1\t507 111 222\r\n")), qPrintable(telephones));
    QVERIFY2(telephones.contains(QStringLiteral("APTEKA NOWA         OS. LIPOWE 3A\t76 854 72 51\r\n")), qPrintable(telephones));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("saveListAction")));
    // The file is records of a fixed size and nothing else, so three duties give exactly three
    // times DutyRecordSize.
    QCOMPARE(m_program->read(QStringLiteral("lista.dyz")).size(), 3 * DutyRecordSize);
}

void TestRotaPaste::cancellingThePreviewChangesNothing()
{
    MainWindow &window = start();
    // Both snapshots are taken after start(), so files the program may write while starting do not
    // count as changes.
    const QStringList files = rotaFolderFiles(m_program->path(QString()));
    const QByteArray pharmacies = m_program->read(QStringLiteral("lista.apt"));
    QGuiApplication::clipboard()->setText(kPastedRota);
    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"), [](QWidget *preview) { QTest::keyClick(preview, Qt::Key_Escape); },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("pasteScheduleAction")));
    QVERIFY(!missed);
    QCOMPARE(window.dutyList().count(), 0);
    QVERIFY(window.isListSaved());
    QCOMPARE(rotaFolderFiles(m_program->path(QString())), files);
    QCOMPARE(m_program->read(QStringLiteral("lista.apt")), pharmacies);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// Dates without a year: the preview asks for it (this year in February) and
// reads the text again for the year chosen.
void TestRotaPaste::theYearIsAskedWhenTheTextStatesNone()
{
    MainWindow &window = start();
    QGuiApplication::clipboard()->setText(QStringLiteral("3.02 Apteka Arnika\n4.02 Apteka Zdrowie\n"));
    bool missed = false;
    bool asked = false;
    int proposed = 0;
    QStringList rows;
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            auto *year = preview->findChild<QSpinBox *>(QStringLiteral("rotaYearSpin"));
            asked = year->isVisible();
            proposed = year->value();
            // setValue() does not send editingFinished, which a user causes by Enter or by leaving
            // the field. It is sent by hand here, and the rows are read after it, so they must
            // already carry the year 2030.
            year->setValue(2030);
            emit year->editingFinished();
            rows = rotaPreviewRows(preview);
            QTest::keyClick(preview, Qt::Key_Return);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("pasteScheduleAction")));
    QVERIFY(!missed);
    QVERIFY(asked);
    QCOMPARE(proposed, 2024); // the program's clock says 15 February 2024
    // The size is checked first because rows[0] below needs a row to exist.
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0].startsWith(QStringLiteral("2030-02-03 | APTEKA ARNIKA")), qPrintable(rows[0]));
    QCOMPARE(window.dutyList().keys(), (std::vector<QString>{"2030-02-03", "2030-02-04"}));
}

// A web page's table copied with its HTML: a date cell spanning two rows
// gives both pharmacies that night, places 1 and 2.
void TestRotaPaste::aWebPagesTableFromTheClipboard()
{
    MainWindow &window = start();
    auto *mime = new QMimeData;
    // The second body row has one cell only; the date cell above reaches down into it. Three body
    // rows therefore make two duties: 5 March with both pharmacies and 6 March with one.
    mime->setHtml(QStringLiteral("<table><tr><th>Data</th><th>Apteka</th></tr>"
                                 "<tr><td rowspan=\"2\">5.03.2027</td><td>Apteka Arnika</td></tr>"
                                 "<tr><td>Apteka Zdrowie</td></tr>"
                                 "<tr><td>6.03.2027</td><td>Apteka Zdrowie</td></tr></table>"));
    // The plain text is poorer on purpose: one line, without 6 March. Two rows in the preview can
    // therefore come only from the HTML. The clipboard takes ownership of `mime`, so it is not
    // deleted here.
    mime->setText(QStringLiteral("Data Apteka 5.03.2027 Apteka Arnika Apteka Zdrowie"));
    QGuiApplication::clipboard()->setMimeData(mime);
    bool missed = false;
    QStringList rows;
    answerRotaPreviewWithEnter(&rows, &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("pasteScheduleAction")));
    QVERIFY(!missed);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0].startsWith(QStringLiteral("2027-03-05 | APTEKA ARNIKA/UL. LIPOWA 1 | APTEKA ZDROWIE/UL. POLNA 2 | nowy")),
             qPrintable(rows[0]));
    QCOMPARE(window.dutyList().keys(), (std::vector<QString>{"2027-03-05", "2027-03-06"}));
}

// An .xlsx file whose first sheet holds a note and whose second the rota:
// the user picks the sheet, its date cells are dates.
void TestRotaPaste::aSpreadsheetWithTwoSheetsAsksWhichOne()
{
    MainWindow &window = start();
    const QByteArray book = "<workbook><sheets><sheet name=\"Informacje\" sheetId=\"1\"/>"
                            "<sheet name=\"Dyżury\" sheetId=\"2\"/></sheets></workbook>";
    // A cell's `s` is an index into cellXfs, counted from 0. The rota's date cells have s="1",
    // which leads to number format 14, a built-in date format; without that style 46450 would be a
    // plain number.
    const QByteArray styles = "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    const QByteArray note = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Uchwała</t></is>"
                            "</c></row></sheetData></worksheet>";
    // 46450 and 46451 are 4 and 5 March 2027.
    const QByteArray rota = "<worksheet><sheetData>"
                            "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>46450</v></c><c r=\"B1\" t=\"inlineStr\"><is>"
                            "<t>Apteka Arnika</t></is></c></row>"
                            "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>46451</v></c><c r=\"B2\" t=\"inlineStr\"><is>"
                            "<t>Apteka Zdrowie</t></is></c></row></sheetData></worksheet>";
    m_program->writeFile(QStringLiteral("dyzury.xlsx"),
                         rotaTestZip({{QStringLiteral("xl/workbook.xml"), book},
                                      {QStringLiteral("xl/styles.xml"), styles},
                                      {QStringLiteral("xl/worksheets/sheet1.xml"), note},
                                      {QStringLiteral("xl/worksheets/sheet2.xml"), rota}}));
    bool missed = false;
    QStringList sheets;
    QStringList rows;
    // Three dialogs follow one another, the file, the sheet and the preview, so all three answers
    // are given before the command is triggered.
    GuiTest::answerFileDialog(m_program->path(QStringLiteral("dyzury.xlsx")), &missed);
    GuiTest::answerModal(
        QStringLiteral("sheetChoiceDialog"),
        [&](QWidget *modal) {
            // The cast relies on the dialog of this name being a QInputDialog; the choice is made
            // by the sheet's name and not by its position.
            auto *dialog = static_cast<QInputDialog *>(modal);
            sheets = dialog->comboBoxItems();
            dialog->setTextValue(QStringLiteral("Dyżury"));
            dialog->accept();
        },
        &missed);
    answerRotaPreviewWithEnter(&rows, &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
    QCOMPARE(sheets, (QStringList{"Informacje", "Dyżury"}));
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0].startsWith(QStringLiteral("2027-03-04 | APTEKA ARNIKA/UL. LIPOWA 1 |")), qPrintable(rows[0]));
    QCOMPARE(window.dutyList().keys(), (std::vector<QString>{"2027-03-04", "2027-03-05"}));
}

void TestRotaPaste::whatIsNoRotaGetsOneMessage_data()
{
    QTest::addColumn<QString>("file");     // a file to import, or empty to paste `bytes`
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // a part of the one message

    QTest::newRow("a PDF") << "uchwala.pdf" << QByteArray("%PDF-1.7\n%\xE2\xE3\n1 0 obj") << "Wklej harmonogram";
    QTest::newRow("a Word document") << "uchwala.docx" << QByteArray("PK\x03\x04", 4) << "Ctrl+Shift+V";
    // The length has to be given: the first byte is zero, and without the 8 the array would end
    // there and be empty. The name ends in .txt, so the refusal must come from the bytes.
    QTest::newRow("a binary file") << "dyzury.txt" << QByteArray("\x00\x01\x02\x03\x89PNG", 8) << "nie jest tekstem";
    QTest::newRow("a 10 MB paste") << "" << QByteArray(10 * 1024 * 1024, 'a') << "Skopiuj sam harmonogram";
    QTest::newRow("text without duties") << "" << QByteArray("Szanowni Państwo,\nprzesyłamy uchwałę.\n")
                                         << "nie znaleziono żadnego dyżuru";
    // One row of 10,000 cells; the expected message names that number, so the columns have to be
    // counted before the table is refused.
    QByteArray wide = "<table><tr>";
    for (int c = 0; c < 10000; ++c)
        wide += "<td>x</td>";
    QTest::newRow("a table of 10,000 columns") << "" << wide + "</tr></table>" << "10000 kolumnach";
}

void TestRotaPaste::whatIsNoRotaGetsOneMessage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    MainWindow &window = start();
    bool previewShown = false;
    // No `missed` flag is passed, because no preview is expected. The answer is there in case one
    // does open: it is noted and closed, where it would otherwise wait for a user. Unused, it is
    // dropped by cleanup().
    GuiTest::answerModal(QStringLiteral("ScheduleImportDialog"), [&](QWidget *preview) {
        previewShown = true;
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    if (file.isEmpty()) {
        auto *mime = new QMimeData;
        // The table has to arrive as HTML, as a browser would copy it; as plain text it would test
        // another path. The other pastes are UTF-8 text.
        if (bytes.startsWith("<table"))
            mime->setHtml(QString::fromLatin1(bytes));
        else
            mime->setText(QString::fromUtf8(bytes));
        QGuiApplication::clipboard()->setMimeData(mime);
        QVERIFY(GuiTest::trigger(&window, QStringLiteral("pasteScheduleAction")));
    } else {
        m_program->writeFile(file, bytes);
        bool missed = false;
        GuiTest::answerFileDialog(m_program->path(file), &missed);
        QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));
        QVERIFY(!missed);
    }
    // Exactly one box is expected, and the size is checked before errors[0] is read. An empty list
    // afterwards shows that nothing was added along with the message.
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(message), qPrintable(errors[0]));
    QVERIFY(!previewShown);
    QCOMPARE(window.dutyList().count(), 0);
}

// Q_OBJECT in a .cpp file needs the moc output included at its end, as below; without it the
// class's meta-object would be missing when linking.
ORVANTA_TEST_MAIN(TestRotaPaste)
#include "tst_RotaPaste.moc"
