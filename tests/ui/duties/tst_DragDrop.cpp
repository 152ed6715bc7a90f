// Building a duty by dragging pharmacies from the pharmacy list onto the line
// slots, through real mouse events on the list: what a drop puts into the
// slots on both board kinds and line layouts, which drags never begin or are
// refused, what a drop does to the own-duty state and the changed-duty mark,
// and what it leaves alone.
#include "../support/FixtureDuty.h"
#include "../support/Pty.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "model/pharmacies/PharmacyList.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/duties/SlotEdit.h"

#include <QDrag>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

QByteArray Spaces(int n)
{
    return QByteArray(n, ' ');
}

QByteArray IniText(int boardKind, int linesPerPharmacy, int pharmacyCount,
                   const QString &device = QString())
{
    // The daily send counts as made today, so that it stays out of the way.
    QString text = QStringLiteral("[apteki]\r\ntryb=%1\r\nilosc=%2\r\n"
                                  "[dyzur]\r\nostatni=2024-02-15\r\n"
                                  "[wyswietlacz]\r\nprzesuwany=%3\r\n")
                       .arg(linesPerPharmacy)
                       .arg(pharmacyCount)
                       .arg(boardKind);
    if (!device.isEmpty())
        text += QStringLiteral("urzadzenie=%1\r\n").arg(device);
    return text.toLatin1();
}

struct DragOutcome
{
    bool started = false;  // the list began a drag
    bool accepted = false; // the widget under the drop point took it
};

// Drags item `row` of `list` (-1: a point on the empty list) to `target`, a
// point of the main window, as a hand and the platform do. The left button
// goes down on the item and the pointer moves `distance` pixels to the right
// one pixel at a time; whether that begins a drag is the list's decision. The
// platform's drag loop, which the offscreen platform does not run, is then
// played by sending the window what the loop sends: the drag entering over the
// list, moving to the target, and there either dropped, when the widget under
// the point accepted the move, or leaving. The data carried is the list's own
// drag data.
DragOutcome DragItem(MainWindow &window, ListBox *list, int row, int distance, QPoint target)
{
    DragOutcome outcome;
    const QPoint press = row >= 0 ? list->visualRect(list->model()->index(row, 0)).center()
                                  : QPoint(20, 20);
    const QList<QDrag *> earlier = list->findChildren<QDrag *>();
    QSignalSpy started(list, &ListBox::dragStarted);

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, press);
    QPoint at = press;
    for (int step = 0; step < distance; ++step) {
        at += QPoint(1, 0);
        QTest::mouseMove(list->viewport(), at);
    }
    outcome.started = started.count() == 1;

    // The drag just ended under the offscreen platform and waits for the event
    // loop to delete it; its data are still there.
    QDrag *drag = nullptr;
    for (QDrag *candidate : list->findChildren<QDrag *>())
        if (!earlier.contains(candidate))
            drag = candidate;
    if (outcome.started && drag) {
        const QMimeData *data = drag->mimeData();
        QWindow *handle = window.windowHandle();
        const QPoint over = list->viewport()->mapTo(&window, at);
        QDragEnterEvent enter(over, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &enter);
        QDragMoveEvent move(target, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        if (move.isAccepted()) {
            QDropEvent drop(target, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &drop);
            outcome.accepted = drop.isAccepted();
        } else {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(handle, &leave);
        }
    } else if (outcome.started) {
        qWarning("the list began a drag but no drag object was found");
        outcome.started = false;
    }
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    return outcome;
}

QPoint CentreIn(const MainWindow &window, const QWidget *widget)
{
    return widget->mapTo(&window, widget->rect().center());
}

} // namespace

class TestDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dropFillsTheSlots_data();
    void dropFillsTheSlots();
    void dragBeginsOnlyAfterFivePixelsAndLandsOnlyOnEnabledSlots_data();
    void dragBeginsOnlyAfterFivePixelsAndLandsOnlyOnEnabledSlots();
    void dropFromAnEmptyListFails();
    void dropOntoTheOwnDuty();
    void markStaysUntilTheDutyIsSent();

private:
    MainWindow &start(const QByteArray &settings, const QList<QByteArray> &names, int speedup = 1);
    ListBox *list() const { return m_program->window().findChild<ListBox *>("pharmacyList"); }
    int rowOf(const QByteArray &name) const;
    // Puts "S1".."S16" into the slots, so that untouched slots show.
    void markSlots() const;
    QStringList slotTexts() const;

    std::unique_ptr<GuiTest::Program> m_program;
};

MainWindow &TestDragDrop::start(const QByteArray &settings, const QList<QByteArray> &names,
                               int speedup)
{
    m_program = std::make_unique<GuiTest::Program>(QDateTime(QDate(2024, 2, 15), QTime(12, 0)),
                                                   speedup);
    m_program->writeIni(settings);
    m_program->writePharmacies(names);
    return m_program->start();
}

void TestDragDrop::cleanup()
{
    m_program.reset();
}

int TestDragDrop::rowOf(const QByteArray &name) const
{
    const std::vector<QByteArray> &names = m_program->window().pharmacyList().names();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

void TestDragDrop::markSlots() const
{
    for (int k = 1; k <= 16; ++k)
        m_program->window().lineSlot(k)->setText(QStringLiteral("S%1").arg(k));
}

QStringList TestDragDrop::slotTexts() const
{
    QStringList texts;
    for (int k = 1; k <= 16; ++k)
        texts << m_program->window().lineSlot(k)->text();
    return texts;
}

void TestDragDrop::dropFillsTheSlots_data()
{
    QTest::addColumn<int>("boardKind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("slot1"); // the slots that change and their texts
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("slot2"); // 0: only one slot changes
    QTest::addColumn<QString>("text2");

    QTest::newRow("two-line board, 20 characters on the even slot")
        << 0 << 2 << "APTEKA" + Spaces(14) << 4 << 3 << "APTEKA" << 4 << QString(20, ' ');
    QTest::newRow("two-line board, second part ending in spaces")
        << 0 << 2 << "ABCDEFGHIJK" + Spaces(9) + "UL. D\xA3UGA 5" + Spaces(9) << 3 << 3
        << "ABCDEFGHIJK" << 4 << QStringLiteral("UL. DŁUGA 5") + QString(9, ' ');
    QTest::newRow("two-line board, last pair")
        << 0 << 2 << QByteArray(20, 'A') + "B" << 16 << 15 << QString(20, 'A') << 16 << "B";
    QTest::newRow("two-line board, one line per pharmacy")
        << 0 << 1 << "APTEKA" + Spaces(14) << 5 << 5 << "APTEKA" << 0 << "";
    QTest::newRow("two-line board, blank name")
        << 0 << 2 << Spaces(20) << 1 << 1 << "" << 2 << QString(20, ' ');
    QTest::newRow("scrolling board, 32 characters, one space kept")
        << 1 << 2 << QByteArray("APTEKA CENTRALNA NA RYNKU 12 ABC") << 2 << 1
        << "APTEKA CENTRALNA NA " << 2 << "RYNKU 12 ABC";
    QTest::newRow("scrolling board, 32 characters, two spaces removed")
        << 1 << 2 << QByteArray("APTEKA CENTRALNA N  RYNKU 12 ABC") << 1 << 1
        << "APTEKA CENTRALNA N" << 2 << "RYNKU 12 ABC";
    QTest::newRow("scrolling board, 12 characters")
        << 1 << 2 << QByteArray("APTEKA ZDR\xA3J") << 7 << 7 << QStringLiteral("APTEKA ZDRŁJ")
        << 8 << "";
}

void TestDragDrop::dropFillsTheSlots()
{
    QFETCH(int, boardKind);
    QFETCH(int, lines);
    QFETCH(QByteArray, name);
    QFETCH(int, target);
    QFETCH(int, slot1);
    QFETCH(QString, text1);
    QFETCH(int, slot2);
    QFETCH(QString, text2);

    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(IniText(boardKind, lines, 8));
    m_program->writePharmacies({"AAA", name, "ZZZ"});
    m_program->writeDuties({makeDuty(2024, 2, 1, "STARY"), makeDuty(2024, 2, 15, "DZISIEJSZY")});
    MainWindow &window = m_program->start();
    GUI_FIND(ListBox, duties, &window, QStringLiteral("dutyList"));
    GUI_FIND(MaskEdit, date, &window, QStringLiteral("startDateEdit"));
    QCOMPARE(duties->itemIndex(), 1);
    const QString shownDate = date->text();
    const QByteArray storedLine = window.dutyList().record(1).line(1);
    QVERIFY(window.isListSaved());
    markSlots();
    QStringList expected = slotTexts();
    expected[slot1 - 1] = text1;
    if (slot2 > 0)
        expected[slot2 - 1] = text2;

    const int row = rowOf(name);
    const DragOutcome outcome =
        DragItem(window, list(), row, 5, CentreIn(window, window.lineSlot(target)));

    QVERIFY(outcome.started);
    QVERIFY(outcome.accepted);
    QCOMPARE(slotTexts(), expected);
    // The list keeps its selection; the duty list, the date and the saved
    // state are not touched.
    QCOMPARE(list()->itemIndex(), row);
    QCOMPARE(duties->itemIndex(), 1);
    QCOMPARE(window.dutyList().count(), 2);
    QCOMPARE(window.dutyList().record(1).line(1), storedLine);
    QCOMPARE(date->text(), shownDate);
    QVERIFY(window.isListSaved());
    QVERIFY(window.dutyEditor().hasChangedDutyMark());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestDragDrop::dragBeginsOnlyAfterFivePixelsAndLandsOnlyOnEnabledSlots_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("dropped");

    // Two pharmacies of two lines: lineSlot1 to lineSlot4 are enabled.
    QTest::newRow("4 pixels: only a click") << 4 << "lineSlot1" << false << false;
    QTest::newRow("5 pixels onto an enabled slot") << 5 << "lineSlot1" << true << true;
    QTest::newRow("onto a disabled slot") << 5 << "lineSlot5" << true << false;
    QTest::newRow("onto the duty list") << 5 << "dutyList" << true << false;
    QTest::newRow("onto the date field") << 5 << "startDateEdit" << true << false;
}

void TestDragDrop::dragBeginsOnlyAfterFivePixelsAndLandsOnlyOnEnabledSlots()
{
    QFETCH(int, distance);
    QFETCH(QString, target);
    QFETCH(bool, started);
    QFETCH(bool, dropped);

    MainWindow &window = start(IniText(0, 2, 2), {"ALFA", "BETA"});
    QVERIFY(window.lineSlot(4)->isEnabled());
    QVERIFY(!window.lineSlot(5)->isEnabled());
    GUI_FIND(QWidget, over, &window, target);
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton"))); // an own duty
    markSlots();
    const QStringList before = slotTexts();
    const QString dateBefore =
        window.findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->text();

    const DragOutcome outcome = DragItem(window, list(), 1, distance, CentreIn(window, over));

    QCOMPARE(outcome.started, started);
    QCOMPARE(outcome.accepted, dropped);
    QCOMPARE(list()->itemIndex(), 1); // the press selected the item either way
    QStringList expected = before;
    if (dropped) {
        expected[0] = QStringLiteral("BETA");
        expected[1] = QString(20, ' ');
    }
    QCOMPARE(slotTexts(), expected);
    QCOMPARE(window.dutyEditor().hasChangedDutyMark(), dropped);
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(dropped ? 0 : 1));
    QCOMPARE(window.findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->text(), dateBefore);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// With nothing to take from the list the drop fails after it has already
// cleared the own-duty state and set the mark; the slots stay as they were.
void TestDragDrop::dropFromAnEmptyListFails()
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(IniText(0, 2, 2));
    m_program->writeFile(QStringLiteral("lista.apt"), QByteArray());
    MainWindow &window = m_program->start();
    QCOMPARE(window.pharmacyList().count(), 0);
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton"))); // an own duty
    markSlots();
    const QStringList before = slotTexts();

    const DragOutcome outcome =
        DragItem(window, list(), -1, 5, CentreIn(window, window.lineSlot(2)));

    QVERIFY(outcome.started);
    QVERIFY(outcome.accepted);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{"List index out of bounds (-1)."});
    QCOMPARE(slotTexts(), before);
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(0));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("ownDutyButton"))->isEnabled());
    QVERIFY(window.dutyEditor().hasChangedDutyMark());
}

void TestDragDrop::dropOntoTheOwnDuty()
{
    MainWindow &window = start(IniText(0, 2, 2), {"APTEKA" + Spaces(14)});
    GUI_FIND(QPushButton, ownDuty, &window, QStringLiteral("ownDutyButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton")));
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(1));
    QVERIFY(!ownDuty->isEnabled());
    const QString ownText = window.lineSlot(1)->text();
    QCOMPARE(ownText, QStringLiteral("DYŻUR WŁASNY"));
    window.lineSlot(2)->setText(QStringLiteral("CZYNNE 24H"));

    const DragOutcome outcome =
        DragItem(window, list(), 0, 6, CentreIn(window, window.lineSlot(3)));

    QVERIFY(outcome.accepted);
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(0));
    QVERIFY(ownDuty->isEnabled());
    QCOMPARE(window.lineSlot(1)->text(), ownText);
    QCOMPARE(window.lineSlot(2)->text(), QStringLiteral("CZYNNE 24H"));
    QCOMPARE(window.lineSlot(3)->text(), QStringLiteral("APTEKA"));
    QCOMPARE(window.lineSlot(4)->text(), QString(20, ' '));
}

// The mark outlives "Wyczyść dyżur" and goes with the next "Wyświetl dyżur",
// which sends the duty to the board (here a pseudo-terminal).
void TestDragDrop::markStaysUntilTheDutyIsSent()
{
    Pty board;
    QVERIFY(board.isValid());
    MainWindow &window = start(IniText(0, 2, 1, board.slavePath()), {"APTEKA" + Spaces(14)}, 100);
    QVERIFY(!window.dutyEditor().hasChangedDutyMark());

    QVERIFY(DragItem(window, list(), 0, 5, CentreIn(window, window.lineSlot(1))).accepted);
    QVERIFY(window.dutyEditor().hasChangedDutyMark());

    QVERIFY(GuiTest::click(&window, QStringLiteral("clearDutyButton")));
    QCOMPARE(window.lineSlot(1)->text(), QString());
    QVERIFY(window.dutyEditor().hasChangedDutyMark());

    QVERIFY(DragItem(window, list(), 0, 5, CentreIn(window, window.lineSlot(2))).accepted);
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY(!window.dutyEditor().hasChangedDutyMark());
    // The duty went out: a frame for each line of the pair.
    const QByteArray sent = board.readAtLeast(2 * 6);
    QVERIFY2(sent.size() >= 12, sent.toHex(' ').constData());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

ORVANTA_TEST_MAIN(TestDragDrop)
#include "tst_DragDrop.moc"
