// The board preview window: opened from the menu "Dyżur", remembered in the
// settings file, following the slots whatever changes them; and the marks on
// characters the board cannot show, in the slots and the name dialogs.
#include "../support/FixtureDuty.h"
#include "../support/ManualClock.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyRecord.h"
#include "model/settings/IniFile.h"
#include "sending/BoardPreview.h"
#include "sending/Transmission.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/sending/BoardSender.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/RadioGroup.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/duties/SlotEdit.h"
#include "ui/preview/BoardPreviewView.h"
#include "ui/preview/BoardPreviewWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QRadioButton>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

QString sp(int count)
{
    return QString(count, QLatin1Char(' '));
}

QByteArray cp(const char *utf8)
{
    return Cp1250::fromUnicode(QString::fromUtf8(utf8));
}

// The rows of pair k as the preview shows them.
QStringList rows(const BoardPreviewWindow *preview, int k)
{
    return preview->preview().pairs[std::size_t(k - 1)].rows;
}

// What the preview must show for the window's slots now.
BoardPreview expectedFor(const MainWindow &window)
{
    return PreviewBoard(window.dutyEditor().slotTexts(), window.dutyEditor().slotStates(), window.settings().BoardKind,
                        window.dutyEditor().ownDutyShown());
}

// Red pixels of the field as drawn: the marks' underline, and nothing else in
// a field of black text on white.
QList<int> redColumns(QWidget *field)
{
    const QImage image = field->grab().toImage();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110) {
                columns.append(x);
                break;
            }
        }
    return columns;
}

// The first column of the field's text as drawn (its first dark pixel).
int textLeft(QWidget *field)
{
    const QImage image = field->grab().toImage();
    for (int x = 3; x < image.width() - 3; ++x) // inside the frame
        for (int y = 3; y < image.height() - 3; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                return x;
        }
    return -1;
}

} // namespace

class TestBoardPreview : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void menuItemOpensAndClosesThePreview();
    void openPreviewIsRestoredAtStartUp_data();
    void openPreviewIsRestoredAtStartUp();
    void refusedSettingsWriteShowsTheErrorBox();
    void closingTheProgramKeepsThePreviewRemembered();

    void followsTyping();
    void followsAShownDutyAndTheOwnDutyFlag();
    void followsALayoutChange();
    void followsTheBoardKindChosenInTheSettingsDialog();
    void hiddenPreviewCatchesUpWhenShown();

    void slotMarksCharactersTheBoardDrops();
    void marksFollowTextSetByTheProgram();
    void nameDialogFieldsAreMarked();

    void followsADrop();

private:
    MainWindow &start(const QByteArray &ini = {});
    BoardPreviewWindow *preview() const;
    BoardPreviewWindow *openPreview();

    std::unique_ptr<GuiTest::Program> m_program;
};

void TestBoardPreview::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
}

MainWindow &TestBoardPreview::start(const QByteArray &ini)
{
    m_program = std::make_unique<GuiTest::Program>();
    if (!ini.isEmpty())
        m_program->writeIni(ini);
    return m_program->start();
}

BoardPreviewWindow *TestBoardPreview::preview() const
{
    return m_program->window().findChild<BoardPreviewWindow *>(
        QStringLiteral("BoardPreviewWindow"));
}

BoardPreviewWindow *TestBoardPreview::openPreview()
{
    if (!GuiTest::trigger(&m_program->window(), QStringLiteral("boardPreviewAction")))
        return nullptr;
    BoardPreviewWindow *window = preview();
    return window && window->isVisible() ? window : nullptr;
}

void TestBoardPreview::menuItemOpensAndClosesThePreview()
{
    MainWindow &window = start();
    GUI_FIND(QMenu, menu, &window, QStringLiteral("dutyMenu"));
    GUI_FIND(QAction, item, &window, QStringLiteral("boardPreviewAction"));
    QVERIFY(menu->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("&Podgląd tablicy"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    BoardPreviewWindow *shown = preview();
    QVERIFY(shown);
    QVERIFY(!shown->isVisible());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("(missing)"));

    QVERIFY(GuiTest::trigger(&window, QStringLiteral("boardPreviewAction")));
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QStringLiteral("Podgląd tablicy"));
    QCOMPARE(shown->windowType(), Qt::Tool);
    QVERIFY(!shown->isModal());
    QVERIFY(item->isChecked());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("1"));
    QVERIFY(window.settings().BoardPreviewOpen);

    // The close box: the menu mark goes, and the choice is remembered.
    QVERIFY(shown->close());
    QVERIFY(!item->isChecked());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("0"));

    QVERIFY(GuiTest::trigger(&window, QStringLiteral("boardPreviewAction")));
    QVERIFY(shown->isVisible());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("1"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("boardPreviewAction")));
    QVERIFY(!shown->isVisible());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("0"));
    QVERIFY(!window.settings().BoardPreviewOpen);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestBoardPreview::openPreviewIsRestoredAtStartUp_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("open");

    QTest::newRow("left open") << QByteArray("[wyswietlacz]\r\npodglad=1\r\n") << true;
    QTest::newRow("closed") << QByteArray("[wyswietlacz]\r\npodglad=0\r\n") << false;
    QTest::newRow("no key") << QByteArray("[wyswietlacz]\r\nport=1\r\n") << false;
}

void TestBoardPreview::openPreviewIsRestoredAtStartUp()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, open);

    MainWindow &window = start(ini);
    GUI_FIND(QAction, item, &window, QStringLiteral("boardPreviewAction"));
    QVERIFY(preview());
    QCOMPARE(preview()->isVisible(), open);
    QCOMPARE(item->isChecked(), open);
    // Restoring is no choice of the user's: the file keeps what it had.
    const QByteArray before = ini.contains("podglad") ? ini.split('=').last().left(1) : "(missing)";
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QString::fromLatin1(before));
    if (open) // showing it shows the duty of now
        QCOMPARE(preview()->preview(), expectedFor(window));
}

void TestBoardPreview::refusedSettingsWriteShowsTheErrorBox()
{
    start();
    // A folder where the settings file should be: every write fails.
    QVERIFY(QFile::remove(m_program->path(QStringLiteral("apteka.ini"))));
    QVERIFY(QDir().mkpath(m_program->path(QStringLiteral("apteka.ini"))));

    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown); // the user still gets the preview
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().startsWith(QStringLiteral("Unable to write to")),
             qPrintable(errors.front()));
}

// The preview goes with the main window, which is no choice of the user's.
void TestBoardPreview::closingTheProgramKeepsThePreviewRemembered()
{
    start();
    QVERIFY(openPreview());
    QVERIFY(m_program->close());
    QCOMPARE(m_program->iniValue("wyswietlacz", "podglad"), QStringLiteral("1"));
}

void TestBoardPreview::followsTyping()
{
    MainWindow &window = start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    // Two pharmacies of two lines each by default: pairs 1 and 2 are offered.
    QCOMPARE(shown->preview().pairs[1].offered, true);
    QCOMPARE(shown->preview().pairs[2].shown(), false);
    QCOMPARE(rows(shown, 1), (QStringList{sp(20), sp(20)}));
    QCOMPARE(shown->preview().sentLineCount, 0);

    window.lineSlot(1)->setFocus();
    GuiTest::typeText(window.lineSlot(1), QStringLiteral("APTEKA"));
    QTRY_COMPARE(rows(shown, 1), (QStringList{sp(7) + "APTEKA" + sp(7), sp(20)}));
    QCOMPARE(shown->preview().sentLineCount, 2);

    // Typed in small letters, sent in capitals, centred against its partner.
    window.lineSlot(2)->setFocus();
    GuiTest::typeText(window.lineSlot(2), QStringLiteral("ul. krótka 3"));
    QTRY_COMPARE(rows(shown, 1),
                 (QStringList{sp(7) + "APTEKA" + sp(7), sp(4) + "UL. KRÓTKA 3" + sp(4)}));

    // Pair 2: the odd line one longer than its partner moves right, so both
    // start in the same cell.
    window.lineSlot(3)->setFocus();
    GuiTest::typeText(window.lineSlot(3), QStringLiteral("ABCDE"));
    window.lineSlot(4)->setFocus();
    GuiTest::typeText(window.lineSlot(4), QStringLiteral("ABCD"));
    QTRY_COMPARE(rows(shown, 2), (QStringList{sp(8) + "ABCDE" + sp(7), sp(8) + "ABCD" + sp(8)}));
    QCOMPARE(shown->preview().sentLineCount, 4);

    // A character the board drops leaves the text where the whole one was.
    window.lineSlot(1)->setFocus();
    window.lineSlot(1)->selectAll();
    GuiTest::typeText(window.lineSlot(1), QStringLiteral("A~B"));
    QTRY_COMPARE(rows(shown, 1).front(), sp(8) + "AB" + sp(10));
    QCOMPARE(shown->preview(), expectedFor(window));

    // Nothing of it goes to the board.
    QVERIFY(!window.boardSender().transmission().isRunning());
}

void TestBoardPreview::followsAShownDutyAndTheOwnDutyFlag()
{
    m_program = std::make_unique<GuiTest::Program>();
    DutyRecord own = makeDuty(2024, 2, 1, cp("DYŻUR WŁASNY"));
    own.OwnDuty = 1;
    own.setLine(2, "ZAPRASZAMY");
    DutyRecord other = makeDuty(2024, 2, 10, "APTEKA NR 1");
    other.setLine(3, "CENTRALNA");
    m_program->writeDuties({own, other});
    m_program->writeIni("[dyzur]\r\nzgodny=0\r\n"); // the duty of 2024-02-10 holds today
    MainWindow &window = m_program->start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    QCOMPARE(shown->preview(), expectedFor(window));
    QCOMPARE(rows(shown, 2).front(), sp(5) + "CENTRALNA" + sp(6));

    GUI_FIND(ListBox, duties, &window, QStringLiteral("dutyList"));
    duties->setItemIndex(0);
    window.dutyEditor().showSelectedDuty();
    QTRY_VERIFY(shown->preview().ownDuty);
    QCOMPARE(rows(shown, 1),
             (QStringList{sp(4) + "DYŻUR WŁASNY" + sp(4), sp(5) + "ZAPRASZAMY" + sp(5)}));
    QCOMPARE(shown->preview().sentLineCount, 2);

    // "Wyczyść dyżur" clears the flag after the slots.
    QVERIFY(GuiTest::click(&window, QStringLiteral("clearDutyButton")));
    QTRY_VERIFY(!shown->preview().ownDuty);
    QCOMPARE(rows(shown, 1), (QStringList{sp(20), sp(20)}));

    // "Dyżur własny" sets it after filling the slots.
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton")));
    QTRY_VERIFY(shown->preview().ownDuty);
    QCOMPARE(shown->preview(), expectedFor(window));
}

void TestBoardPreview::followsALayoutChange()
{
    MainWindow &window = start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    QTRY_COMPARE(shown->preview().sentLineCount, 2);

    // One line per pharmacy, three pharmacies: four slots, what they hold
    // kept.
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("oneLinePerPharmacyAction")));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("threePharmaciesAction")));
    QTRY_COMPARE(shown->preview(), expectedFor(window));
    QCOMPARE(shown->preview().sentLineCount, 2);
    QCOMPARE(shown->preview().pairs[1].offered, true);
    QCOMPARE(shown->preview().pairs[2].shown(), false);

    // Eight pharmacies of two lines: all eight pairs.
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("twoLinesPerPharmacyAction")));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("eightPharmaciesAction")));
    QTRY_VERIFY(shown->preview().pairs[7].offered);
    window.lineSlot(15)->setText(QStringLiteral("OSTATNIA"));
    QTRY_COMPARE(shown->preview().sentLineCount, 16);
    QCOMPARE(shown->preview(), expectedFor(window));
}

void TestBoardPreview::followsTheBoardKindChosenInTheSettingsDialog()
{
    MainWindow &window = start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    QCOMPARE(rows(shown, 1), (QStringList{sp(20), sp(20)}));

    // The slots are empty before and after, so only the board kind changes.
    GuiTest::answerNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        QVERIFY(dialog);
        dialog->boardKindGroup()->button(1)->click();
        QVERIFY(GuiTest::click(dialog, QStringLiteral("saveButton")));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    QCOMPARE(int(window.settings().BoardKind), 1);
    QTRY_COMPARE(int(shown->preview().boardKind), 1);
    QCOMPARE(rows(shown, 1), QStringList{QString()});

    window.lineSlot(1)->setText(QString::fromUtf8("ŻÓŁĆ 24H"));
    window.lineSlot(2)->setText(QStringLiteral("NR 1"));
    QTRY_COMPARE(rows(shown, 1), QStringList{QString::fromUtf8("ŻÓŁĆ 24HNR 1")});
}

void TestBoardPreview::hiddenPreviewCatchesUpWhenShown()
{
    MainWindow &window = start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("boardPreviewAction"))); // hidden again
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton"))); // an own duty
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("boardPreviewAction")));
    QCOMPARE(shown->preview(), expectedFor(window));
    QVERIFY(shown->preview().ownDuty);
}

void TestBoardPreview::slotMarksCharactersTheBoardDrops()
{
    MainWindow &window = start();
    SlotEdit *slot = window.lineSlot(3);
    slot->setFocus();
    const QList<int> unmarked = redColumns(slot);
    QVERIFY(unmarked.isEmpty());

    GuiTest::typeText(slot, QString::fromUtf8("ABä„C[1"));
    QCOMPARE(slot->text(), QString::fromUtf8("ABÄ„C[1"));
    QCOMPARE(slot->boardMarks(), (QList<qsizetype>{2, 3, 5}));
    const QString hint =
        QString::fromUtf8("Tablica nie pokaże tych znaków, zostaną pominięte: Ä „ [");
    QCOMPARE(slot->boardMarkHint(), hint);

    // Drawn under the marked characters only: Ä„ and [, not A B C 1.
    const QList<int> marked = redColumns(slot);
    QVERIFY(!marked.isEmpty());
    const QFontMetrics metrics = slot->fontMetrics();
    const auto at = [&](const char *prefix) {
        return textLeft(slot) + metrics.horizontalAdvance(QString::fromUtf8(prefix));
    };
    const QString where = QStringLiteral("red at x=%1..%2, text from %3")
                              .arg(marked.front()).arg(marked.back()).arg(textLeft(slot));
    QVERIFY2(marked.front() >= at("AB") - 2, qPrintable(where));
    QVERIFY2(marked.back() <= at("ABÄ„C[") + 2, qPrintable(where));
    QVERIFY2(!marked.contains((at("ABÄ„") + at("ABÄ„C")) / 2), qPrintable(where));

    // The tooltip names them.
    QHelpEvent help(QEvent::ToolTip, slot->rect().center(), slot->mapToGlobal(slot->rect().center()));
    QApplication::sendEvent(slot, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();

    // Typing and editing go on as before: cursor, selection and undo.
    QCOMPARE(slot->cursorPosition(), 7);
    slot->setSelection(0, 2);
    GuiTest::typeText(slot, QStringLiteral("X"));
    QCOMPARE(slot->text(), QString::fromUtf8("XÄ„C[1"));
    QCOMPARE(slot->boardMarks(), (QList<qsizetype>{1, 2, 4}));
    slot->undo();
    QCOMPARE(slot->text(), QString::fromUtf8("ABÄ„C[1"));

    // Text composed by an input method: the marks give way while it is
    // composed and come back with its commit.
    slot->setText(QStringLiteral("A["));
    QVERIFY(!redColumns(slot).isEmpty());
    QInputMethodEvent composing(QStringLiteral("b"), {});
    QApplication::sendEvent(slot, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("b"));
    QApplication::sendEvent(slot, &commit);
    QCOMPARE(slot->text(), QStringLiteral("A[B"));
    QCOMPARE(slot->boardMarks(), QList<qsizetype>{1});
    QTRY_VERIFY(!redColumns(slot).isEmpty());

    // Fixed: no mark, no tooltip of its own.
    slot->setText(QStringLiteral("ABC 1"));
    QVERIFY(slot->boardMarks().isEmpty());
    QVERIFY(slot->boardMarkHint().isEmpty());
    QVERIFY(redColumns(slot).isEmpty());
}

void TestBoardPreview::marksFollowTextSetByTheProgram()
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeDuties({makeDuty(2024, 2, 1, cp("APTEKA »POD ORŁEM«"))});
    m_program->writeIni("[dyzur]\r\nzgodny=0\r\n");
    MainWindow &window = m_program->start();
    // Start-up showed today's duty in the slots.
    QCOMPARE(window.lineSlot(1)->boardMarks(), (QList<qsizetype>{7, 17}));
    QCOMPARE(window.lineSlot(1)->boardMarkHint(),
             QString::fromUtf8("Tablica nie pokaże tych znaków, zostaną pominięte: » «"));
    QVERIFY(!redColumns(window.lineSlot(1)).isEmpty());
    // Disabled slots are marked too.
    window.lineSlot(16)->setText(QStringLiteral("A_B"));
    QVERIFY(!window.lineSlot(16)->isEnabled());
    QCOMPARE(window.lineSlot(16)->boardMarks(), QList<qsizetype>{1});
    QVERIFY(GuiTest::click(&window, QStringLiteral("clearDutyButton")));
    QVERIFY(window.lineSlot(1)->boardMarks().isEmpty());
    QVERIFY(redColumns(window.lineSlot(1)).isEmpty());
}

void TestBoardPreview::nameDialogFieldsAreMarked()
{
    MainWindow &window = start();
    AddPharmacyDialog *dialog = window.dialogs().addPharmacy;
    dialog->show();
    GuiTest::typeText(dialog->firstLineEdit(), QString::fromUtf8("café „pod"));
    QCOMPARE(dialog->firstLineEdit()->text(), QString::fromUtf8("CAFÉ „POD"));
    QCOMPARE(dialog->firstLineEdit()->boardMarks(), (QList<qsizetype>{3, 5}));
    QCOMPARE(dialog->firstLineEdit()->boardMarkHint(),
             QString::fromUtf8("Tablica nie pokaże tych znaków, zostaną pominięte: É „"));
    QVERIFY(!redColumns(dialog->firstLineEdit()).isEmpty());
    GuiTest::typeText(dialog->secondLineEdit(), QStringLiteral("ul. [b]"));
    QCOMPARE(dialog->secondLineEdit()->boardMarks(), (QList<qsizetype>{4, 6}));
    dialog->hide();
}

// Last: the drop handler is the pharmacy list's; the preview only follows it.
void TestBoardPreview::followsADrop()
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writePharmacies({cp("APTEKA POD ORŁEM    UL. KRÓTKA 3"), "CENTRALNA"});
    MainWindow &window = m_program->start();
    BoardPreviewWindow *shown = openPreview();
    QVERIFY(shown);
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton"))); // an own duty

    GUI_FIND(ListBox, list, &window, QStringLiteral("pharmacyList"));
    list->setItemIndex(0);
    ListBoxDragData fromList(list);
    SlotEdit *target = window.lineSlot(4); // the second line of pair 2
    const QPointF at = target->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &fromList, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &fromList, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);

    QVERIFY2(!window.lineSlot(3)->text().isEmpty(), "the drop filled no slot");
    QTRY_COMPARE(shown->preview(), expectedFor(window));
    QVERIFY(rows(shown, 2).front().contains(QString::fromUtf8("APTEKA POD ORŁEM")));
    QCOMPARE(rows(shown, 2).back(), sp(4) + QString::fromUtf8("UL. KRÓTKA 3") + sp(4));
    QVERIFY(!shown->preview().ownDuty); // a drop makes the duty no own duty
    QCOMPARE(shown->preview().sentLineCount, 4);
}

ORVANTA_TEST_MAIN(TestBoardPreview)
#include "tst_BoardPreview.moc"
