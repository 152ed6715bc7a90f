// The schedule commands of the menu "Dyżur" through their dialogs: importing
// a CSV schedule (the file dialog, the preview, "Zastąp istniejące dyżury",
// "Importuj"), exporting the duty list and importing it back, the rota
// generator, the menu items' shortcuts, and every way of cancelling,
// which changes nothing.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/duties/SlotEdit.h"
#include "ui/schedule/BoardMarkDelegate.h"
#include "ui/schedule/SchedulePreviewModel.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QPainter>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Two places of two lines on the two-line board; the daily send counts as
// made today, so that it stays out of the way.
const QByteArray kIni = "[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nostatni=2024-02-15\r\n"
                        "[wyswietlacz]\r\nprzesuwany=0\r\n";

// The records and lista.apt hold Windows-1250, one byte a letter, while the literals here are
// UTF-8. Plain ASCII text has the same bytes in both and can be given without this call.
QByteArray cp1250(const char *utf8)
{
    return Cp1250::fromUnicode(QString::fromUtf8(utf8));
}

// A list entry of two board lines. The CSV files name it "Apteka pod Lwem", so an import has to
// find it whatever the case of the letters and take the street from here.
QByteArray lwem()
{
    return padded("APTEKA POD LWEM", cp1250("UL. DŁUGA 5"));
}

// The second entry. The import test writes it once with two spaces between the words and once in
// small letters, and expects these lines both times.
QByteArray centralna()
{
    return padded("APTEKA CENTRALNA", cp1250("PL. WOLNOŚCI 1"));
}

// A duty with its places' lines (Windows-1250), line 1 first.
DutyRecord duty(int year, int month, int day, const QList<QByteArray> &lines, quint8 ownDuty = 0)
{
    DutyRecord record = makeDuty(year, month, day);
    for (int k = 0; k < lines.size(); ++k)
        record.setLine(k + 1, lines[k]);
    record.OwnDuty = ownDuty;
    return record;
}

// The preview's table as text: each row's cells, the columns separated by
// " | ", the lines of a place by "/".
QStringList previewRows(QWidget *preview)
{
    const QAbstractItemModel *model = preview->findChild<QTableView *>("previewTable")->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        // The cells are not trimmed and no column is left out, so a second line of 20 spaces or an
        // empty line number can be seen in the expected texts.
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString().replace(QLatin1Char('\n'), QLatin1Char('/'));
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Names only, with hidden files, so that a file newly made by a cancelled command would show when
// two of these lists are compared.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each test starts a program with the duties it needs, queues the answers to the coming dialogs in
// the order they open, and only then triggers the command. Values seen in a dialog are copied to
// locals and checked after it has closed.
class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void noTwoItemsShareAShortcut();
    void shortcutsWinOverTheFocusedField_data();
    void shortcutsWinOverTheFocusedField();
    void importPreviewsEveryRowAndAddsOnlyOnImport();
    void importOfAFileWithoutDutiesExplainsAndChangesNothing_data();
    void importOfAFileWithoutDutiesExplainsAndChangesNothing();
    void exportThenImportGivesTheSameDuties();
    void emptyDutiesAndDutiesWithinThePeriodGoOnlyWhenTicked();
    void aMarkedCellShowsBothLinesFromTheTop();
    void rotaThroughItsDialog();
    void cancellingChangesNothing_data();
    void cancellingChangesNothing();

private:
    MainWindow &start(const std::vector<DutyRecord> &duties,
                      const QList<QByteArray> &pharmacies = {lwem(), centralna()});

    std::unique_ptr<GuiTest::Program> m_program;
    // A second program with a list of its own, into which the export test imports. It lives beside
    // m_program because the two lists are compared with each other.
    std::unique_ptr<GuiTest::Program> m_second;
};

// The settings, the pharmacies and the duties are written first, so the program finds them when it
// starts. The reference returned is good until cleanup() or the next call of start(), which
// replaces m_program.
MainWindow &TestSchedule::start(const std::vector<DutyRecord> &duties, const QList<QByteArray> &pharmacies)
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(kIni);
    m_program->writePharmacies(pharmacies);
    m_program->writeDuties(duties);
    return m_program->start();
}

// Runs after each test function and each data row, failed ones too. Answers left over are
// forgotten first, so that none can answer a dialog of the next test.
void TestSchedule::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
    m_second.reset();
    m_program.reset();
}

// Each shortcut belongs to one item of the window; the schedule commands'
// Ctrl+I, Ctrl+E, Ctrl+P and Ctrl+Shift+P take none of the others.
void TestSchedule::noTwoItemsShareAShortcut()
{
    MainWindow &window = start({});
    QSet<QKeySequence> taken;
    // findChildren() searches all levels, so the items inside the menus are found as well.
    for (const QAction *action : window.findChildren<QAction *>()) {
        // Items without a shortcut all have the same empty key sequence; without this line the
        // second of them would be reported as a duplicate.
        if (action->shortcut().isEmpty())
            continue;
        QVERIFY2(!taken.contains(action->shortcut()), qPrintable(action->shortcut().toString()));
        taken.insert(action->shortcut());
    }
}

void TestSchedule::shortcutsWinOverTheFocusedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("firstDialog");

    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+I in a slot") << "lineSlot1" << int(Qt::Key_I) << ctrl << "importScheduleAction"
                                      << "scheduleFileDialog";
    QTest::newRow("Ctrl+E in a slot") << "lineSlot1" << int(Qt::Key_E) << ctrl << "exportScheduleAction"
                                      << "scheduleFileDialog";
    QTest::newRow("Ctrl+I in the date") << "startDateEdit" << int(Qt::Key_I) << ctrl << "importScheduleAction"
                                        << "scheduleFileDialog";
    QTest::newRow("Ctrl+E in the date") << "startDateEdit" << int(Qt::Key_E) << ctrl << "exportScheduleAction"
                                        << "scheduleFileDialog";
    QTest::newRow("Ctrl+P in a slot") << "lineSlot2" << int(Qt::Key_P) << ctrl << "printScheduleAction"
                                      << "PrintRangeDialog";
    // The brackets around the modifiers are needed, since << binds more tightly than |.
    QTest::newRow("Ctrl+Shift+P in the date")
        << "startDateEdit" << int(Qt::Key_P) << (ctrl | int(Qt::ShiftModifier)) << "saveSchedulePdfAction"
        << "PrintRangeDialog";
}

// Ctrl+E moves to the end of a line in a text field on X11; the menu's
// shortcut wins there as Ins and Del do.
void TestSchedule::shortcutsWinOverTheFocusedField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    QFETCH(QString, firstDialog);

    MainWindow &window = start({});
    GUI_FIND(QLineEdit, edit, &window, field);
    GUI_FIND(QAction, action, &window, item);
    // Each field gets a text that suits it, as the same text is expected back unchanged after the
    // key press.
    const QString text = field == QLatin1String("startDateEdit") ? QStringLiteral("2024-02-15")
                                                                 : QStringLiteral("APTEKA");
    edit->setText(text);
    edit->setFocus();
    // The cursor is put in the middle so that a key handled by the field would be noticed: Ctrl+E
    // as "end of line" would move it from 2 to 6 in "APTEKA".
    edit->setCursorPosition(2);
    QSignalSpy triggered(action, &QAction::triggered);
    bool missed = false;
    // Escape closes the command's first dialog. Its name shows that the right command ran, and the
    // spy below that it ran once and not twice.
    GuiTest::answerModal(firstDialog, [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }, &missed);

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(triggered.count(), 1);
    QVERIFY(!missed);
    QCOMPARE(edit->displayText(), text);
    QCOMPARE(edit->cursorPosition(), 2);
}

void TestSchedule::importPreviewsEveryRowAndAddsOnlyOnImport()
{
    // One duty lies before the file's dates and stays as it is; the other has the date of the
    // file's third line and is the one to be skipped or replaced.
    MainWindow &window = start({duty(2024, 2, 1, {"ALFA"}), duty(2024, 3, 2, {"STARA APTEKA"})});
    const QString csv = m_program->path(QStringLiteral("harmonogram.csv"));
    // Five kinds of line: a header, a new duty with a doubled space in a name, a date already in
    // the list and written the other way round, a day that does not exist, and a pharmacy not on
    // the list whose brackets the board marks.
    m_program->writeFile(QStringLiteral("harmonogram.csv"), QStringLiteral("data;apteka 1;apteka 2\r\n"
                                                                           "2024-03-01;Apteka pod Lwem;Apteka  Centralna\r\n"
                                                                           "02.03.2024;apteka centralna;\r\n"
                                                                           "32.02.2024;Apteka pod Lwem;\r\n"
                                                                           "2024-03-03;Apteka [Nowa];\r\n")
                                                                .toUtf8());
    // The duty to be replaced is selected beforehand, so that the checks of the selection and the
    // slots after the import have something to show.
    window.findChild<ListBox *>("dutyList")->setItemIndex(1); // 2024-03-02

    bool missed = false;
    QString title;
    QStringList before;
    QStringList replacing;
    QString replacedTip;
    QList<qsizetype> marks;
    int listCountInPreview = -1;
    bool importIsDefault = false;
    GuiTest::answerFileDialog(csv, &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            title = preview->windowTitle();
            before = previewRows(preview);
            const QAbstractItemModel *model = preview->findChild<QTableView *>("previewTable")->model();
            // Row 4 is the line with "[Nowa]". The role gives the positions of the marked
            // characters in the cell's text, checked below.
            marks = model->index(4, SchedulePreviewModel::kFirstPlaceColumn)
                        .data(SchedulePreviewModel::BoardMarksRole)
                        .value<QList<qsizetype>>();
            // click() acts as the user does. The rows are read before and after it, so the two
            // lists show what the box alone changes.
            preview->findChild<QCheckBox *>("replaceExistingCheck")->click();
            replacing = previewRows(preview);
            replacedTip = model->index(2, model->columnCount() - 1).data(Qt::ToolTipRole).toString();
            // Read while the preview is open; after it has closed the count could not tell when
            // the duties were added.
            listCountInPreview = window.dutyList().count();
            importIsDefault = preview->findChild<QPushButton *>("importButton")->isDefault();
            // Enter is sent to the table, so the default button has to react although the focus is
            // not on it.
            QTest::keyClick(preview->findChild<QTableView *>("previewTable"), Qt::Key_Return);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);

    QCOMPARE(title, QStringLiteral("Import harmonogramu"));
    QCOMPARE(before.size(), 5);
    // The header is shown, never added.
    QCOMPARE(before[0], QStringLiteral("1 | data |  | apteka 1 | apteka 2 | nagłówek"));
    QCOMPARE(before[1], QStringLiteral("2 | 2024-03-01 | pt | APTEKA POD LWEM/UL. DŁUGA 5 | "
                                       "APTEKA CENTRALNA/PL. WOLNOŚCI 1 | nowy"));
    // The date is shown in one form although the file has 02.03.2024. An empty second place is two
    // empty lines and shows as "/", while the header and the error row show the file's cells
    // without one.
    QCOMPARE(before[2], QStringLiteral("3 | 2024-03-02 | sob | APTEKA CENTRALNA/PL. WOLNOŚCI 1 | / | "
                                       "pominięty: dyżur z tą datą już jest"));
    // An error row shows the file's cells.
    QVERIFY2(before[3].startsWith(QStringLiteral("4 | 32.02.2024 |  | Apteka pod Lwem |  | wiersz 4: ")),
             qPrintable(before[3]));
    // The second line of a one-line name is 20 spaces, as a drop makes it.
    QCOMPARE(before[4], QStringLiteral("5 | 2024-03-03 | nd | APTEKA [NOWA]/") + QString(20, u' ')
                            + QStringLiteral(" | / | nowy; apteki nie ma na liście"));
    // Positions count from 0: "APTEKA " takes 0 to 6, so "[" is at 7, NOWA at 8 to 11, and "]" at
    // 12.
    QCOMPARE(marks, (QList<qsizetype>{7, 12}));
    QVERIFY(replacing[2].endsWith(QStringLiteral("| zastąpi istniejący")));
    QVERIFY2(replacedTip.contains(QStringLiteral("Zastąpi dyżur 2024-03-02: STARA APTEKA")), qPrintable(replacedTip));
    // Ticking the box touches only the rows whose date is already in the list.
    QCOMPARE(replacing[1], before[1]);
    QCOMPARE(listCountInPreview, 2); // nothing added before "Importuj"
    QVERIFY(importIsDefault);

    // "Importuj" with the existing duty replaced.
    const DutyList &list = window.dutyList();
    // The keys come in date order, so record 1 is 1 March, record 2 the replaced 2 March and
    // record 3 the pharmacy not on the list. The header and 32.02 have left nothing.
    QCOMPARE(list.keys(), (std::vector<QString>{"2024-02-01", "2024-03-01", "2024-03-02", "2024-03-03"}));
    QCOMPARE(list.record(1).line(1), QByteArray("APTEKA POD LWEM"));
    QCOMPARE(list.record(1).line(4), cp1250("PL. WOLNOŚCI 1"));
    QCOMPARE(list.record(2).line(1), QByteArray("APTEKA CENTRALNA"));
    QCOMPARE(list.record(3).line(1), QByteArray("APTEKA [NOWA]"));
    // The selection was index 1 and is now 2, because 1 March was inserted before it. The list
    // follows the duty and not the number.
    QCOMPARE(window.findChild<ListBox *>("dutyList")->itemIndex(), 2); // still on 2024-03-02
    // The selected duty was replaced: the slots show the new one, so that
    // neither sending nor "Dodaj do listy" brings back the old.
    QCOMPARE(window.findChild<QLineEdit *>("lineSlot1")->text(), QStringLiteral("APTEKA CENTRALNA"));
    QCOMPARE(window.findChild<QLineEdit *>("lineSlot2")->text(), QStringLiteral("PL. WOLNOŚCI 1"));
    // Two added are 1 and 3 March, one replaced is 2 March.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Dodano 2 dyżury, zastąpiono 1 — zapisz listę (Ctrl+S)"));
    QVERIFY(!window.isListSaved());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());

    // "Zapisz listę" writes the imported duties.
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("saveListAction")));
    QVERIFY(window.isListSaved());
    // Four records: the untouched 1 February, two added and one replaced.
    QCOMPARE(m_program->read(QStringLiteral("lista.dyz")).size(), 4 * DutyRecordSize);
}

void TestSchedule::importOfAFileWithoutDutiesExplainsAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a header only") << QByteArray("data;apteka 1;apteka 2\r\n");
    // The last line has separators but nothing between them. It counts as blank, unlike a line
    // with a date and empty places, which is shown as an empty duty in a later test.
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n;;\r\n");
}

void TestSchedule::importOfAFileWithoutDutiesExplainsAndChangesNothing()
{
    QFETCH(QByteArray, bytes);
    MainWindow &window = start({duty(2024, 2, 1, {"ALFA"})});
    m_program->writeFile(QStringLiteral("pusty.csv"), bytes);
    bool missed = false;
    bool previewShown = false;
    GuiTest::answerFileDialog(m_program->path(QStringLiteral("pusty.csv")), &missed);
    // Without a `missed` flag, as the preview should not open. If it does, it is noted and
    // rejected, so the test fails on the check below instead of waiting.
    GuiTest::answerModal(QStringLiteral("ScheduleImportDialog"), [&](QWidget *preview) {
        previewShown = true;
        static_cast<QDialog *>(preview)->reject();
    });

    QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));

    QVERIFY(!missed);
    QVERIFY(!previewShown);
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    // The message has to name the file, so the user knows which one held no duties.
    QVERIFY2(errors[0].contains(QStringLiteral("pusty.csv")), qPrintable(errors[0]));
    QCOMPARE(window.dutyList().count(), 1);
    QVERIFY(window.isListSaved());
}

void TestSchedule::exportThenImportGivesTheSameDuties()
{
    // Each record holds something a CSV file could lose: spaces at the start of a line, the
    // own-duty mark, separators and quotation marks inside a name, an empty first place before a
    // filled second, and lines of the full 20 characters.
    const std::vector<DutyRecord> duties = {
        duty(2024, 3, 1, {"APTEKA POD LWEM", cp1250("UL. DŁUGA 5"), "APTEKA CENTRALNA", cp1250("PL. WOLNOŚCI 1")}),
        duty(2024, 3, 2, {"   NASZA APTEKA", "CZYNNA CAŁĄ DOBĘ"}, 1),
        duty(2024, 3, 3, {cp1250("A;B \"C\" ĄĘŚŻ"), cp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ")}),
        duty(2024, 3, 4, {"", "", "12345678901234567890", "ABCDEFGHIJKLMNOPQRST"}),
        // A first line alone, as a drop of a short name leaves it.
        duty(2024, 3, 5, {"APTEKA NOWA", QByteArray(20, ' ')}),
        // Lines of spaces that centre the board's text or leave a gap, and a
        // date the month arrows make from 31 January.
        duty(2024, 3, 6, {QByteArray(20, ' '), QByteArray(20, ' '), "APTEKA NOWA", ""}),
        duty(2024, 2, 31, {QByteArray(20, ' '), "APTEKA NOWA"}),
    };
    MainWindow &first = start(duties);
    const QString csv = m_program->path(QStringLiteral("eksport.csv"));
    bool missed = false;
    GuiTest::answerFileDialog(csv, &missed);
    QVERIFY(GuiTest::trigger(&first, QStringLiteral("exportScheduleAction")));
    QVERIFY(!missed);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    const QByteArray written = m_program->read(QStringLiteral("eksport.csv"));
    // The file starts with the three bytes of the UTF-8 byte order mark, by which spreadsheet
    // programs recognise the encoding, and then the header with the own-duty column.
    QVERIFY2(written.startsWith("\xEF\xBB\xBF" + QStringLiteral("data;apteka 1;apteka 2;dyżur własny\r\n").toUtf8()),
             written.left(80).constData());
    QVERIFY(first.isListSaved()); // exporting is no change of the list
    QCOMPARE(first.statusBar()->currentMessage(),
             QStringLiteral("Zapisano harmonogram: %1").arg(QDir::toNativeSeparators(csv)));

    // No duties are written for the second program, so whatever its list holds in the end came
    // from the file. The CSV lies in the first program's folder, so m_program has to stay alive
    // meanwhile.
    m_second = std::make_unique<GuiTest::Program>();
    m_second->writeIni(kIni);
    m_second->writePharmacies({lwem(), centralna()});
    MainWindow &second = m_second->start();
    GuiTest::answerFileDialog(csv, &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [](QWidget *preview) { QTest::keyClick(preview, Qt::Key_Return); }, &missed);
    QVERIFY(GuiTest::trigger(&second, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);

    const DutyList &imported = second.dutyList();
    // Equal keys mean equal number and order, so the loop below may use one index for both lists.
    QCOMPARE(imported.keys(), first.dutyList().keys());
    for (int i = 0; i < imported.count(); ++i) {
        const DutyRecord &original = first.dutyList().record(i);
        QCOMPARE(imported.record(i).OwnDuty, original.OwnDuty);
        // All lines are compared byte for byte, the empty ones too, so a line filled in or trimmed
        // on the way is caught as well as one lost.
        for (int k = 1; k <= DutyLineCount; ++k)
            QVERIFY2(imported.record(i).line(k) == original.line(k),
                     qPrintable(QStringLiteral("%1 line %2: \"%3\" instead of \"%4\"")
                                    .arg(imported.key(i))
                                    .arg(k)
                                    .arg(Cp1250::toUnicode(imported.record(i).line(k)),
                                         Cp1250::toUnicode(original.line(k)))));
    }
    QVERIFY(!second.isListSaved());
}

// An empty duty is shown and added only when ticked in; a duty of the list
// inside the new period is named and removed only when asked.
void TestSchedule::emptyDutiesAndDutiesWithinThePeriodGoOnlyWhenTicked()
{
    // The file's period is 5 to 10 March: the duty of 7 March lies within it, that of 1 April
    // after it.
    MainWindow &window = start({duty(2024, 3, 7, {"STARA APTEKA"}), duty(2024, 4, 1, {"PO OKRESIE"})});
    m_program->writeFile(QStringLiteral("puste.csv"), "2024-03-05;;\r\n2024-03-10;Apteka pod Lwem;\r\n");
    bool missed = false;
    QString emptyState;
    QString summary;
    QString within;
    bool withinShown = false;
    // Starts as true, so the check that the box is unticked by default cannot pass without the
    // preview having been read.
    bool removeTicked = true;
    QStringList unreadableTexts;
    GuiTest::answerFileDialog(m_program->path(QStringLiteral("puste.csv")), &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            auto *table = preview->findChild<QTableView *>("previewTable");
            QAbstractItemModel *model = table->model();
            const QModelIndex state = model->index(0, model->columnCount() - 1);
            emptyState = state.data().toString();
            const auto *summaryLabel = preview->findChild<QLabel *>("summaryLabel");
            summary = summaryLabel->text();
            unreadableTexts << GuiTest::unreadable(summaryLabel);
            auto *label = preview->findChild<QLabel *>("withinLabel");
            within = label->text();
            // The label is tested only when it is shown. The expected list of two empty strings
            // therefore also proves that both labels were tested.
            if (label->isVisibleTo(preview))
                unreadableTexts << GuiTest::unreadable(label);
            // isVisibleTo(preview) asks whether the label would show whenever the dialog does, so
            // the answer does not depend on the dialog's own state.
            withinShown = label->isVisibleTo(preview);
            auto *remove = preview->findChild<QCheckBox *>("removeWithinCheck");
            removeTicked = remove->isChecked();
            // The check box of an empty duty sits in its state cell, in the last column. Setting
            // the role on the model does what a click on the box would do.
            model->setData(state, Qt::Checked, Qt::CheckStateRole);
            remove->click();
            QTest::keyClick(table, Qt::Key_Return);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);

    QVERIFY2(emptyState.startsWith(QStringLiteral("pusty dyżur: nie zostanie dodany")), qPrintable(emptyState));
    QVERIFY2(summary.contains(QStringLiteral("puste (niedodane): 1")), qPrintable(summary));
    QVERIFY(withinShown);
    QCOMPARE(unreadableTexts, (QStringList{QString(), QString()}));
    QVERIFY2(within.contains(QStringLiteral("2024-03-07")) && !within.contains(QStringLiteral("2024-04-01")),
             qPrintable(within));
    QVERIFY(!removeTicked);
    // 5 March was ticked in, 10 March came with the file, 7 March was removed on request, and 1
    // April stayed, being outside the period.
    QCOMPARE(window.dutyList().keys(), (std::vector<QString>{"2024-03-05", "2024-03-10", "2024-04-01"}));
    QCOMPARE(window.dutyList().record(0).line(1), QByteArray());
    QVERIFY(!window.isListSaved());
}

// The view hands the delegate a cell's line end as a line separator; a cell
// with a marked character still shows both lines, from the top.
void TestSchedule::aMarkedCellShowsBothLinesFromTheTop()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("A[B\nCDEF"));
    // Position 1 is the "[". The role has to be the one given to the delegate below, or it would
    // find no marks and take the cell for an ordinary one.
    model.setData(model.index(0, 0), QVariant::fromValue(QList<qsizetype>{1}), Qt::UserRole + 1);
    BoardMarkDelegate delegate(Qt::UserRole + 1);
    // The image is much taller than two lines of text, so that text drawn too low can be told from
    // text at the top. A new QImage has no defined content, hence the fill.
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled;
    option.palette.setColor(QPalette::Text, Qt::black);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const int lineHeight = QFontMetrics(option.font).height();
    // Tells whether any pixel from row `top` up to, not including, `bottom` differs from white.
    // The limits are cut to the image, so pixel() is not asked for a row outside it.
    const auto inked = [&image](int top, int bottom) {
        for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    // With a line height of 16, say, the bands are 0 to 15 and 16 to 33, and from 36 down all must
    // be white. Text centred in the 120 rows would begin near 44 and leave the first band empty; a
    // single line would leave the second empty.
    QVERIFY(inked(0, lineHeight));
    QVERIFY(inked(lineHeight, 2 * lineHeight + 2));
    QVERIFY(!inked(2 * lineHeight + 4, image.height()));
}

void TestSchedule::rotaThroughItsDialog()
{
    const QByteArray alfa = padded("APTEKA ALFA", "UL. PIERWSZA 1");
    const QByteArray beta = padded("APTEKA BETA", "UL. DRUGA 2");
    const QByteArray gamma = padded("APTEKA GAMMA", "UL. TRZECIA 3");
    // One old duty, well before the rota, shows later that composing adds to the list and does not
    // replace it.
    MainWindow &window = start({duty(2024, 2, 1, {"ALFA"})}, {alfa, beta, gamma});

    bool missed = false;
    QStringList emptyRotaErrors;
    int atOnceMaximum = 0;
    QStringList order;
    QString previewTitle;
    QString confirmText;
    QStringList rows;
    int listCountInPreview = -1;
    GuiTest::answerModal(
        QStringLiteral("RotaDialog"),
        [&](QWidget *dialog) {
            auto *available = dialog->findChild<QListWidget *>("availablePharmacyList");
            auto *rota = dialog->findChild<QListWidget *>("rotaOrderList");
            const auto button = [dialog](const char *name) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
            };
            // "Ułóż" with no pharmacy in the rota: explained, the dialog stays.
            button("composeButton");
            // The message is collected while the rota dialog is still open. Left open, the box
            // would stand in the way of the clicks that follow.
            emptyRotaErrors = GuiTest::closeErrorBoxes();
            // If the dialog closed after all, there is nothing left to operate; `order` and the
            // maximum keep their first values and the checks below fail.
            if (!dialog->isVisible())
                return;
            // No more pharmacies at once than the duty has places: two, from `ilosc=2`.
            atOnceMaximum = dialog->findChild<QSpinBox *>("atOnceSpin")->maximum();

            // The old selection is cleared first, so that one pharmacy is added at a time and the
            // order is the order of the calls. The name is matched as a beginning because the
            // item's text goes on after it.
            const auto add = [&](const char *name) {
                available->clearSelection();
                available->findItems(QString::fromLatin1(name), Qt::MatchStartsWith).first()->setSelected(true);
                button("addToRotaButton");
            };
            add("APTEKA GAMMA");
            add("APTEKA ALFA");
            add("APTEKA BETA"); // GAMMA, ALFA, BETA
            rota->setCurrentRow(1);
            button("moveUpButton"); // ALFA, GAMMA, BETA
            rota->setCurrentRow(2);
            button("moveUpButton"); // ALFA, BETA, GAMMA
            rota->setCurrentRow(0);
            button("moveDownButton"); // BETA, ALFA, GAMMA
            rota->setCurrentRow(2);
            button("removeFromRotaButton"); // BETA, ALFA
            add("APTEKA GAMMA");            // BETA, ALFA, GAMMA
            // Twelve characters are just enough for "APTEKA GAMMA"; the two shorter names bring a
            // space along, which is trimmed.
            for (int r = 0; r < rota->count(); ++r)
                order << rota->item(r)->text().left(12).trimmed();

            // 30 December to 19 January is 21 days, so 7 days a duty gives three duties, and the
            // period crosses the new year.
            dialog->findChild<QDateEdit *>("firstDateEdit")->setDate(QDate(2024, 12, 30));
            dialog->findChild<QDateEdit *>("lastDateEdit")->setDate(QDate(2025, 1, 19));
            dialog->findChild<QSpinBox *>("daysPerDutySpin")->setValue(7);
            dialog->findChild<QSpinBox *>("atOnceSpin")->setValue(2);
            // Enter in a spin box has to start composing, just as the button does.
            QTest::keyClick(dialog->findChild<QSpinBox *>("atOnceSpin"), Qt::Key_Return);
        },
        &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            previewTitle = preview->windowTitle();
            // The "&" only marks the access key, so it is taken out before the text is compared.
            confirmText = preview->findChild<QPushButton *>("importButton")->text().remove(u'&');
            rows = previewRows(preview);
            listCountInPreview = window.dutyList().count();
            QTest::keyClick(preview, Qt::Key_Return);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("composeRotaAction")));
    QVERIFY(!missed);

    QCOMPARE(emptyRotaErrors, QStringList{"Wybierz apteki, które mają dyżury po kolei."});
    QCOMPARE(atOnceMaximum, 2);
    QCOMPARE(order, (QStringList{"APTEKA BETA", "APTEKA ALFA", "APTEKA GAMMA"}));
    QCOMPARE(previewTitle, QStringLiteral("Ułożony harmonogram"));
    QCOMPARE(confirmText, QStringLiteral("Dodaj do listy"));
    // The pharmacies go round in turn, two at a time: BETA and ALFA, GAMMA and BETA, ALFA and
    // GAMMA. Each row begins with an empty cell, as a composed duty has no line number of a file.
    QCOMPARE(rows, (QStringList{
                       " | 2024-12-30 | pon | APTEKA BETA/UL. DRUGA 2 | APTEKA ALFA/UL. PIERWSZA 1 | nowy",
                       " | 2025-01-06 | pon | APTEKA GAMMA/UL. TRZECIA 3 | APTEKA BETA/UL. DRUGA 2 | nowy",
                       " | 2025-01-13 | pon | APTEKA ALFA/UL. PIERWSZA 1 | APTEKA GAMMA/UL. TRZECIA 3 | nowy",
                   }));
    QCOMPARE(listCountInPreview, 1);

    const DutyList &list = window.dutyList();
    QCOMPARE(list.keys(), (std::vector<QString>{"2024-02-01", "2024-12-30", "2025-01-06", "2025-01-13"}));
    QCOMPARE(list.record(2).line(1), QByteArray("APTEKA GAMMA"));
    QCOMPARE(list.record(2).line(2), QByteArray("UL. TRZECIA 3"));
    QCOMPARE(list.record(2).line(3), QByteArray("APTEKA BETA"));
    QVERIFY(!window.isListSaved());
}

void TestSchedule::cancellingChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    // The answers, dialog by dialog: "name:answer", where the answer is
    // "file" (a schedule file typed in), "escape", "enter", a button's name,
    // or "one pharmacy" (a rota of the first pharmacy, then "Ułóż").
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("import: Escape in the file dialog")
        << "importScheduleAction" << QStringList{"scheduleFileDialog:escape"};
    QTest::newRow("import: Anuluj in the preview")
        << "importScheduleAction"
        << QStringList{"scheduleFileDialog:file", "ScheduleImportDialog:cancelButton"};
    QTest::newRow("import: Escape in the preview")
        << "importScheduleAction" << QStringList{"scheduleFileDialog:file", "ScheduleImportDialog:escape"};
    QTest::newRow("export: Escape in the file dialog")
        << "exportScheduleAction" << QStringList{"scheduleFileDialog:escape"};
    QTest::newRow("rota: Anuluj") << "composeRotaAction" << QStringList{"RotaDialog:cancelButton"};
    // Escape in the preview leads back to the rota dialog, not to the window, so that dialog needs
    // a second answer.
    QTest::newRow("rota: Escape in the preview")
        << "composeRotaAction"
        << QStringList{"RotaDialog:one pharmacy", "ScheduleImportDialog:escape", "RotaDialog:cancelButton"};
    QTest::newRow("print: Escape in the range")
        << "printScheduleAction" << QStringList{"PrintRangeDialog:escape"};
    QTest::newRow("print: Anuluj in the range")
        << "printScheduleAction" << QStringList{"PrintRangeDialog:cancelButton"};
    QTest::newRow("PDF: Escape in the range")
        << "saveSchedulePdfAction" << QStringList{"PrintRangeDialog:escape"};
    // Enter accepts the range as proposed, which opens the file dialog; cancelling there must
    // leave no PDF behind.
    QTest::newRow("PDF: Escape in the file dialog")
        << "saveSchedulePdfAction" << QStringList{"PrintRangeDialog:enter", "scheduleFileDialog:escape"};
}

void TestSchedule::cancellingChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QStringList, answers);

    MainWindow &window = start({duty(2024, 2, 1, {"ALFA"}), duty(2024, 3, 1, {"BETA"})});
    // The file holds one new date and one already in the list, so an import that went through in
    // spite of the cancelling would show in the records.
    m_program->writeFile(QStringLiteral("nowy.csv"), "2024-04-01;Apteka pod Lwem\r\n2024-03-01;BETA\r\n");
    // A copy, not a reference, or the list would later be compared with itself.
    const std::vector<DutyRecord> records = window.dutyList().records();
    // Taken after nowy.csv was written, so that the test's own file does not count as a change.
    const QStringList files = folderEntries(m_program->path(QString()));
    const int selected = window.findChild<ListBox *>("dutyList")->itemIndex();

    bool missed = false;
    for (const QString &step : answers) {
        // The step is split at its first colon: "RotaDialog:one pharmacy" gives the dialog's name
        // and the answer "one pharmacy".
        const QString name = step.section(u':', 0, 0);
        const QString answer = step.section(u':', 1);
        if (name == QLatin1String("scheduleFileDialog")) {
            // For the answer "escape" an empty path is passed, which stands for leaving the file
            // dialog without a file.
            GuiTest::answerFileDialog(answer == QLatin1String("file") ? m_program->path(QStringLiteral("nowy.csv"))
                                                                      : QString(),
                                      &missed);
            continue;
        }
        // The answers are queued in the order of the row. The lambda takes `answer` by copy, since
        // the loop's variable is gone by the time the dialog opens.
        GuiTest::answerModal(
            name,
            [answer](QWidget *modal) {
                if (answer == QLatin1String("escape")) {
                    QTest::keyClick(modal, Qt::Key_Escape);
                } else if (answer == QLatin1String("enter")) {
                    QTest::keyClick(modal, Qt::Key_Return);
                } else if (answer == QLatin1String("one pharmacy")) {
                    modal->findChild<QListWidget *>("availablePharmacyList")->item(0)->setSelected(true);
                    QTest::mouseClick(modal->findChild<QPushButton *>("addToRotaButton"), Qt::LeftButton);
                    QTest::mouseClick(modal->findChild<QPushButton *>("composeButton"), Qt::LeftButton);
                } else {
                    // What is none of the words above is taken as the object name of a button, as
                    // "cancelButton" in the rows.
                    QTest::mouseClick(modal->findChild<QPushButton *>(answer), Qt::LeftButton);
                }
            },
            &missed);
    }

    QVERIFY(GuiTest::trigger(&window, command));

    QVERIFY(!missed);
    // The whole records are compared, and then the selection, the saved state, the folder's names
    // and the messages: cancelling is neither a change nor an error.
    QCOMPARE(window.dutyList().records(), records);
    QCOMPARE(window.findChild<ListBox *>("dutyList")->itemIndex(), selected);
    QVERIFY(window.isListSaved());
    QCOMPARE(folderEntries(m_program->path(QString())), files);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

ORVANTA_TEST_MAIN(TestSchedule)
#include "tst_Schedule.moc"
