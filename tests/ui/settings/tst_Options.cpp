// The menus "Ustawienia" and "Pomoc" of the main window: the line and
// pharmacy counts, the advanced settings dialog (presets, confirm, cancel, the
// five keys written in order, a settings file that cannot be written), the
// rules for the scrolling board, the hint switch and the About box.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/SlotLayout.h"
#include "sending/SendCommands.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/RadioGroup.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/duties/SlotEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The item numbers the settings dialog showed, in the order of the settings:
// board kind, port, send mode, exact date only.
using Presets = QList<int>;

// Answers the next modal dialog, the settings dialog: notes its presets in
// `shown`, makes the choices of `choose`, then ends it with `step` (a button
// name, "escape" or "close").
void answerSettings(Presets &shown, std::function<void(SettingsDialog &)> choose, QString step)
{
    // The answer is only registered here and runs later, inside the menu command that opens the
    // dialog. That is why `choose` and `step` are kept by value, while `shown` is a reference and
    // has to outlive that command in the calling test.
    GuiTest::answerNextModal([&shown, choose = std::move(choose), step](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        // Some other modal window is closed at once so that the test is not left waiting in it.
        // `shown` then keeps its old value, and the warning names the window that came instead.
        if (!dialog) {
            qWarning("the modal window is %s", qPrintable(modal->objectName()));
            modal->close();
            return;
        }
        // Read before any choice is made, so these are the items the dialog opened with. A group
        // with nothing chosen gives -1.
        shown = {dialog->boardKindGroup()->itemIndex(), dialog->portGroup()->itemIndex(),
                 dialog->sendAtHourGroup()->itemIndex(), dialog->exactDateOnlyGroup()->itemIndex()};
        // An empty `choose` leaves the dialog as it opened, which is how settingsDialogPresets
        // confirms without a change.
        if (choose)
            choose(*dialog);
        // "escape" and "close" are tried first; any other text is taken as the object name of a
        // button in the dialog.
        if (step == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (step == QLatin1String("close"))
            dialog->close();
        else
            GuiTest::click(dialog, step);
    });
}

// Chooses every item of the dialog that differs from the defaults.
void chooseAllOther(SettingsDialog &dialog)
{
    // The defaults are the items 0, 0, 1, 1, so the others are 1, 1, 0, 0. Once saved they are
    // stored as przesuwany=1, port=2, czasowo=0 and zgodny=0: the port number is one more than its
    // item.
    dialog.boardKindGroup()->button(1)->click();
    dialog.portGroup()->button(1)->click();
    dialog.sendAtHourGroup()->button(0)->click();
    dialog.exactDateOnlyGroup()->button(0)->click();
}

// Gives the names of all marked items rather than one, so that a comparison with a one-name list
// fails both when no item is marked and when two are.
QStringList checkedItems(const QActionGroup *group)
{
    QStringList names;
    for (const QAction *item : group->actions())
        if (item->isChecked())
            names << item->objectName();
    return names;
}

// The number depends on the layout and is not simply lines times pharmacies: three pharmacies give
// 6 slots with two lines each, but 4 with one line each.
int enabledSlots(const MainWindow &window)
{
    int count = 0;
    for (const SlotEdit *slot : window.dutyEditor().lineSlots())
        count += slot->isEnabled() ? 1 : 0;
    return count;
}

} // namespace

// Each test starts a program of its own, through start() or by hand when more than apteka.ini must
// be in place first. A typical test then registers the answer to a dialog, triggers the menu item,
// and compares the window's settings, the marks in the menus and the file on disk.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, so no row sees the
    // program of the one before.
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row; the pair must keep matching names.
    void lineAndCountMenus_data();
    void lineAndCountMenus();
    void layoutChangeKeepsTheSelectedDutyShown();
    void settingsDialogPresets_data();
    void settingsDialogPresets();
    void confirmWritesTheFiveKeysInOrder();
    void settingsDialogShowsTheDeviceInUse_data();
    void settingsDialogShowsTheDeviceInUse();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void scrollingBoardKeepsTwoLines();
    void unwritableSettingsFileStopsAtTheFirstWrite();
    void hintsSwitchedOnAndOff();
    void aboutBoxIsModal();

private:
    // Starts the program with `ini` as apteka.ini (none when empty).
    MainWindow &start(const QByteArray &ini = {});

    std::unique_ptr<GuiTest::Program> m_program;
    // Points at the window of the program held by m_program, so it is valid only as long as that
    // program and is cleared together with it.
    MainWindow *m_window = nullptr;
};

// The returned window lives until cleanup() or the next start().
MainWindow &TestOptions::start(const QByteArray &ini)
{
    m_program = std::make_unique<GuiTest::Program>();
    // The file has to be in place before the program starts, because the settings are read at
    // start-up. With an empty `ini` no file is written and the program begins with its defaults.
    if (!ini.isEmpty())
        m_program->writeIni(ini);
    m_window = &m_program->start();
    return *m_window;
}

void TestOptions::cleanup()
{
    // A failed check leaves its test at once, possibly with error boxes still open; they are
    // closed here so that the next test does not count them as its own.
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

void TestOptions::lineAndCountMenus_data()
{
    // Each row names one menu item and the pair of settings expected after it. A lines item leaves
    // the count at 2 and a count item leaves the lines at 2.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("count");

    // The program starts with two lines and two pharmacies.
    QTest::newRow("1 linia") << "oneLinePerPharmacyAction" << 1 << 2;
    // Choosing the item that is already marked must leave it marked and still write the file.
    QTest::newRow("2 linie, already marked") << "twoLinesPerPharmacyAction" << 2 << 2;
    QTest::newRow("1 apteka") << "onePharmacyAction" << 2 << 1;
    QTest::newRow("2 apteki, already marked") << "twoPharmaciesAction" << 2 << 2;
    QTest::newRow("3 apteki") << "threePharmaciesAction" << 2 << 3;
    QTest::newRow("4 apteki") << "fourPharmaciesAction" << 2 << 4;
    QTest::newRow("5 aptek") << "fivePharmaciesAction" << 2 << 5;
    QTest::newRow("6 aptek") << "sixPharmaciesAction" << 2 << 6;
    QTest::newRow("7 aptek") << "sevenPharmaciesAction" << 2 << 7;
    QTest::newRow("8 aptek") << "eightPharmaciesAction" << 2 << 8;
}

void TestOptions::lineAndCountMenus()
{
    QFETCH(QString, item);
    QFETCH(int, lines);
    QFETCH(int, count);

    MainWindow &window = start();
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    // Changed behind the program's back, so that a rewrite shows.
    QVERIFY(m_program->ini().writeInteger("apteki", "tryb", 9).ok());
    // Either menu is expected to write both keys, not just its own. For "1 linia" tryb goes from 9
    // to 1 and ilosc from 9 to 2, although the count was not touched.
    QVERIFY(m_program->ini().writeInteger("apteki", "ilosc", 9).ok());

    QVERIFY(GuiTest::trigger(&window, item));

    QCOMPARE(window.settings().LinesPerPharmacy, lines);
    QCOMPARE(int(window.settings().PharmacyCount), count);
    const QString linesItem = lines == 1 ? "oneLinePerPharmacyAction" : "twoLinesPerPharmacyAction";
    // The group holds its items in order of count, starting at one pharmacy, so a count of 3 is at
    // index 2, "threePharmaciesAction".
    const QString countItem = window.countGroup()->actions().at(count - 1)->objectName();
    QCOMPARE(checkedItems(window.linesGroup()), QStringList{linesItem});
    QCOMPARE(checkedItems(window.countGroup()), QStringList{countItem});
    // Ties the row to the names worked out above: were the items of the count group in another
    // order, the name looked up by index would no longer be the one triggered.
    QVERIFY(item == linesItem || item == countItem);
    // What the slots hold stays (it is no longer emptied).
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("APTEKA"));
    QCOMPARE(enabledSlots(window), EnabledSlotCount(lines, quint8(count)));
    QCOMPARE(m_program->iniValue("apteki", "tryb"), QString::number(lines));
    QCOMPARE(m_program->iniValue("apteki", "ilosc"), QString::number(count));
}

// Changed: choosing another "N aptek" used to blank the slots while the duty
// list kept its selection. The duty selected stays the duty shown; slots the
// layout no longer offers keep their lines greyed, and are not sent.
void TestOptions::layoutChangeKeepsTheSelectedDutyShown()
{
    // Started by hand instead of through start(), because the duties too must be on disk before
    // the program reads them.
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni("[apteki]\r\ntryb=2\r\nilosc=3\r\n[dyzur]\r\nostatni=2024-02-15\r\n");
    DutyRecord duty = makeDuty(2024, 2, 15, "APTEKA A");
    duty.setLine(2, "UL. A 1");
    duty.setLine(3, "APTEKA B");
    duty.setLine(5, "APTEKA C");
    m_program->writeDuties({makeDuty(2024, 2, 1, "DAWNA"), duty});
    m_window = &m_program->start();
    MainWindow &window = *m_window;
    auto *duties = window.findChild<ListBox *>(QStringLiteral("dutyList"));
    // The later duty, the one dated as ostatni, is selected from the start; this index must
    // survive every layout change below.
    QCOMPARE(duties->itemIndex(), 1);
    QVERIFY(window.dutyEditor().showsDuty(duty));

    // The layouts go down to one pharmacy, up to eight, to one line and back to the two lines and
    // three pharmacies of the start. Checking after each step shows which item lost a text, and
    // the way back shows that nothing was lost for good.
    for (const char *item : {"onePharmacyAction", "eightPharmaciesAction", "oneLinePerPharmacyAction",
                             "twoLinesPerPharmacyAction", "threePharmaciesAction"}) {
        QVERIFY(GuiTest::trigger(&window, QString::fromLatin1(item)));
        QCOMPARE(duties->itemIndex(), 1);
        QVERIFY2(window.dutyEditor().showsDuty(duty), item);
    }
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("onePharmacyAction")));
    QCOMPARE(enabledSlots(window), 2);
    // Slot 5 is outside the two slots now enabled, yet keeps its text.
    QCOMPARE(window.lineSlot(5)->text(), QStringLiteral("APTEKA C"));
    QVERIFY(!window.lineSlot(5)->isEnabled());
    // The job is built from the texts together with the enabled states. All the lines of the duty
    // are still in the slots, but only the two enabled ones are counted.
    QCOMPARE(DutyJob(window.dutyEditor().slotTexts(), window.dutyEditor().slotStates()).LineCount, 2);
}

void TestOptions::settingsDialogPresets_data()
{
    QTest::addColumn<QByteArray>("ini");
    // In the order of Presets: board kind, port, send mode, exact date only. These are item
    // numbers, while the next column holds the values written to the file.
    QTest::addColumn<Presets>("presets");
    // What confirming without a change stores: przesuwany, port, czasowo, zgodny.
    QTest::addColumn<QStringList>("stored");

    // The first port item is number 0 but stands for port 1, hence 0 among the presets and "1"
    // among the stored values.
    QTest::newRow("defaults") << QByteArray() << Presets{0, 0, 1, 1}
                              << QStringList{"0", "1", "1", "1"};
    // Port 0 has no item, so the group shows none (-1), and confirming keeps 0 instead of choosing
    // COM 1 unasked.
    QTest::newRow("port 0 selects none")
        << QByteArray("[wyswietlacz]\r\nport=0\r\n") << Presets{0, -1, 1, 1}
        << QStringList{"0", "0", "1", "1"};
    // A port beyond the last item is shown as that item, and confirming replaces it in the file: 3
    // is shown as item 1 and stored as 2.
    QTest::newRow("port 3 shows COM 2")
        << QByteArray("[wyswietlacz]\r\nport=3\r\n") << Presets{0, 1, 1, 1}
        << QStringList{"0", "2", "1", "1"};
    QTest::newRow("przesuwany 2 shows the second")
        << QByteArray("[wyswietlacz]\r\nprzesuwany=2\r\n") << Presets{1, 0, 1, 1}
        << QStringList{"1", "1", "1", "1"};
    // Any value past the second item is shown as the second, so both 2 and 7 come back as 1.
    QTest::newRow("czasowo and zgodny beyond")
        << QByteArray("[dyzur]\r\nczasowo=2\r\nzgodny=7\r\n") << Presets{0, 0, 1, 1}
        << QStringList{"0", "1", "1", "1"};
    QTest::newRow("first items") << QByteArray("[dyzur]\r\nczasowo=0\r\nzgodny=0\r\n")
                                 << Presets{0, 0, 0, 0} << QStringList{"0", "1", "0", "0"};
}

void TestOptions::settingsDialogPresets()
{
    QFETCH(QByteArray, ini);
    QFETCH(Presets, presets);
    QFETCH(QStringList, stored);

    MainWindow &window = start(ini);
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));

    Presets shown;
    // Must come before the trigger: the command returns only when the dialog has ended, so there
    // is no later moment to answer it. Afterwards `shown` is filled in.
    answerSettings(shown, {}, QStringLiteral("saveButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    QCOMPARE(shown, presets);
    // Read back from the file and not from the window's settings, so that the values shown to be
    // corrected are those the next start will find.
    const QStringList written = {m_program->iniValue("wyswietlacz", "przesuwany"),
                                 m_program->iniValue("wyswietlacz", "port"),
                                 m_program->iniValue("dyzur", "czasowo"),
                                 m_program->iniValue("dyzur", "zgodny")};
    QCOMPARE(written, stored);
    // Confirming lays the slots out anew; what they hold stays.
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("APTEKA"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestOptions::settingsDialogShowsTheDeviceInUse_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("portChooses");
    // Where urzadzenie is set this is the same device as before the click; in the other rows it is
    // the first port.
    QTest::addColumn<QString>("afterCom1"); // the device once "COM 1" is clicked

#ifdef Q_OS_WIN
    const QString com1 = QStringLiteral("COM1"), com2 = QStringLiteral("COM2");
#else
    // The device names count from 0 and the ports of the settings from 1, so port 2 is /dev/ttyS1.
    const QString com1 = QStringLiteral("/dev/ttyS0"), com2 = QStringLiteral("/dev/ttyS1");
#endif
    const QString adapter = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0");
    QTest::newRow("urzadzenie chooses the port")
        << QByteArray("[wyswietlacz]\r\nport=1\r\nurzadzenie=" + adapter.toLatin1() + "\r\n") << adapter
        << QStringLiteral("ustawione w apteka.ini ([wyswietlacz] urzadzenie) zamiast portu COM")
        << false << adapter;
    QTest::newRow("port 2") << QByteArray("[wyswietlacz]\r\nport=2\r\n") << com2
                            << QStringLiteral("port COM 2 wybrany powyżej") << true << com1;
    // With no port the device is empty but the port group stays enabled, so that a port can be
    // chosen: clicking "COM 1" fills the field.
    QTest::newRow("no port") << QByteArray("[wyswietlacz]\r\nport=0\r\n") << QString()
                             << QStringLiteral("nie wybrano portu: tablica nie dostanie żadnej linii") << true
                             << com1;
}

// Changed: the dialog said "COM 1" while urzadzenie chose the port. It shows
// the device the frames go to and where it comes from, and follows the port
// chosen.
void TestOptions::settingsDialogShowsTheDeviceInUse()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, device);
    QFETCH(QString, source);
    QFETCH(bool, portChooses);
    QFETCH(QString, afterCom1);

    MainWindow &window = start(ini);
    // Filled inside the dialog and compared after the command has ended, so they are declared out
    // here, where they outlive the callback.
    QString shownDevice, shownSource, deviceAfter;
    bool groupEnabled = false;
    Presets presets;
    answerSettings(presets, [&](SettingsDialog &dialog) {
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("portDeviceEdit"));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("portSourceLabel"));
        // A check that fails in here leaves only this callback. answerSettings still presses the
        // cancel button, so the dialog does not stay open.
        QVERIFY(field && label);
        shownDevice = field->text();
        shownSource = label->text();
        groupEnabled = dialog.portGroup()->isEnabled();
        // Seen whole: shown inside the dialog, the source on one line.
        for (QWidget *widget : {static_cast<QWidget *>(field), static_cast<QWidget *>(label)}) {
            QVERIFY(widget->isVisible());
            // The widget's corner is mapped to the dialog's coordinates first, as its own position
            // is relative to its parent.
            QVERIFY(dialog.rect().contains(QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size())));
        }
        QVERIFY2(label->fontMetrics().horizontalAdvance(shownSource) <= label->width(),
                 qPrintable(QStringLiteral("%1: %2 px in %3")
                                .arg(shownSource)
                                .arg(label->fontMetrics().horizontalAdvance(shownSource))
                                .arg(label->width())));
        QVERIFY(field->isReadOnly());
        // A device path can be longer than the field, so the tooltip has to carry it in full.
        QCOMPARE(field->toolTip(), shownDevice);
        // click() does nothing on a disabled button. With urzadzenie set the group is disabled,
        // and the device read next must therefore be unchanged.
        dialog.portGroup()->button(0)->click();
        deviceAfter = field->text();
    }, QStringLiteral("cancelButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    QCOMPARE(shownDevice, device);
    QCOMPARE(shownSource, source);
    QCOMPARE(groupEnabled, portChooses);
    QCOMPARE(deviceAfter, afterCom1);
}

void TestOptions::confirmWritesTheFiveKeysInOrder()
{
    // Both sections exist but lack the dialog's keys, so that saving has to add them and their
    // order can be seen. The key godzina is there to show that other keys stay in place.
    MainWindow &window = start("[dyzur]\r\ngodzina=7\r\n[wyswietlacz]\r\n");
    // Start-up laid the slots out, which added the two layout keys.
    const QByteArray before =
        "[dyzur]\r\ngodzina=7\r\n[wyswietlacz]\r\n[apteki]\r\ntryb=2\r\nilosc=2\r\n";
    // Fixes the starting point: what differs from this text after the save was written by the
    // dialog.
    QCOMPARE(m_program->read("apteka.ini"), before);

    Presets shown;
    answerSettings(shown, chooseAllOther, QStringLiteral("saveButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    // Missing keys go after the last key of their section, so each section
    // shows the order its keys were written in.
    QCOMPARE(m_program->read("apteka.ini"),
             QByteArray("[dyzur]\r\ngodzina=7\r\nczasowo=0\r\nzgodny=0\r\n"
                        "[wyswietlacz]\r\nprzesuwany=1\r\nport=2\r\n"
                        "[apteki]\r\ntryb=2\r\nilosc=2\r\n"));
    // The running program must hold the same values as the file, without a restart.
    QCOMPARE(int(window.settings().BoardKind), 1);
    QCOMPARE(int(window.settings().PortNumber), 2);
    QCOMPARE(int(window.settings().SendAtHour), 0);
    QCOMPARE(int(window.settings().ExactDateOnly), 0);
}

void TestOptions::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("step");

    QTest::newRow("Anuluj") << "cancelButton";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestOptions::cancelChangesNothing()
{
    QFETCH(QString, step);

    // A layout other than the default of two lines and two pharmacies, so that a cancel that fell
    // back to the defaults would show.
    MainWindow &window = start("[apteki]\r\ntryb=1\r\nilosc=3\r\n");
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    // Read after the start, so that anything start-up wrote is not taken for a change made by the
    // dialog.
    const QByteArray before = m_program->read("apteka.ini");

    Presets shown;
    // Every setting is changed before the dialog is left, so a single one taken over in spite of
    // the cancel is noticed below.
    answerSettings(shown, chooseAllOther, step);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    QCOMPARE(m_program->read("apteka.ini"), before);
    QCOMPARE(int(window.settings().BoardKind), 0);
    QCOMPARE(int(window.settings().PortNumber), 1);
    QCOMPARE(int(window.settings().SendAtHour), 1);
    QCOMPARE(int(window.settings().ExactDateOnly), 1);
    QCOMPARE(window.settings().LinesPerPharmacy, 1);
    GUI_FIND(QAction, oneLine, &window, QStringLiteral("oneLinePerPharmacyAction"));
    // The scrolling board was among the choices given up. Had it been taken over, this item would
    // be disabled and two lines per pharmacy would be in force.
    QVERIFY(oneLine->isEnabled());
    QVERIFY(oneLine->isChecked());
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("APTEKA"));
    QCOMPARE(enabledSlots(window), 4);
}

void TestOptions::scrollingBoardKeepsTwoLines()
{
    MainWindow &window = start("[apteki]\r\ntryb=1\r\nilosc=3\r\n");
    GUI_FIND(QAction, oneLine, &window, QStringLiteral("oneLinePerPharmacyAction"));
    GUI_FIND(QAction, twoLines, &window, QStringLiteral("twoLinesPerPharmacyAction"));
    // The test needs one line per pharmacy in force beforehand; otherwise the move to two lines
    // would prove nothing.
    QVERIFY(oneLine->isChecked());

    Presets shown;
    answerSettings(
        shown, [](SettingsDialog &dialog) { dialog.boardKindGroup()->button(1)->click(); },
        QStringLiteral("saveButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    // Confirming the scrolling board changes the layout as well: one line can no longer be chosen,
    // two are marked, the enabled slots grow from 4 to 6, and tryb in the file goes from 1 to 2.
    QVERIFY(!oneLine->isEnabled());
    QVERIFY(twoLines->isChecked());
    QCOMPARE(window.settings().LinesPerPharmacy, 2);
    QCOMPARE(enabledSlots(window), 6);
    QCOMPARE(m_program->iniValue("apteki", "tryb"), QStringLiteral("2"));
    QCOMPARE(m_program->iniValue("wyswietlacz", "przesuwany"), QStringLiteral("1"));

    // Back to a two-line board: one line per pharmacy may be chosen again,
    // but two stay chosen.
    answerSettings(
        shown, [](SettingsDialog &dialog) { dialog.boardKindGroup()->button(0)->click(); },
        QStringLiteral("saveButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    // `shown` was filled anew by the second dialog, which must open on the scrolling board saved
    // by the first.
    QCOMPARE(shown[0], 1);
    QVERIFY(oneLine->isEnabled());
    QVERIFY(twoLines->isChecked());
    QCOMPARE(window.settings().LinesPerPharmacy, 2);
    QCOMPARE(m_program->iniValue("apteki", "tryb"), QStringLiteral("2"));
    QCOMPARE(m_program->iniValue("wyswietlacz", "przesuwany"), QStringLiteral("0"));
    // The item is not just enabled again but takes effect when chosen.
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("oneLinePerPharmacyAction")));
    QCOMPARE(window.settings().LinesPerPharmacy, 1);
}

void TestOptions::unwritableSettingsFileStopsAtTheFirstWrite()
{
    // Started by hand, because the folder must take the file's place before the program first
    // looks for it.
    m_program = std::make_unique<GuiTest::Program>();
    // A folder where the settings file should be: every read gives the
    // defaults and every write fails.
    QVERIFY(QDir().mkpath(m_program->path(QStringLiteral("apteka.ini"))));
    MainWindow &window = m_program->start();
    m_window = &window;
    // Emptied here so that the boxes counted after the save come from the save alone.
    GuiTest::closeErrorBoxes(); // start-up's own attempt to write the layout

    Presets shown;
    answerSettings(shown, chooseAllOther, QStringLiteral("saveButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));

    // One error box: the command ends at the first write that fails.
    const QStringList errors = GuiTest::closeErrorBoxes();
    // Four settings were changed in the dialog, so going on after a failure could bring several
    // boxes.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().startsWith(QStringLiteral("Unable to write to")),
             qPrintable(errors.front()));
    // What was set before the failure keeps its new value.
    QCOMPARE(int(window.settings().BoardKind), 1);
    QCOMPARE(int(window.settings().PortNumber), 2);
    GUI_FIND(QAction, oneLine, &window, QStringLiteral("oneLinePerPharmacyAction"));
    // The board kind counts for the menus too, although it could not be stored: one line per
    // pharmacy is barred as on any scrolling board.
    QVERIFY(!oneLine->isEnabled());
}

void TestOptions::hintsSwitchedOnAndOff()
{
    MainWindow &window = start();
    const QList<QWidget *> controls = window.settingsMenu().hintControls();
    // A control added to or taken out of hintControls() changes this number, and the test with it.
    QCOMPARE(controls.size(), 25);

    // The item is a switch and the hints are off at the start, so the first trigger turns them on
    // and the second, below, turns them off.
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("showHintsAction")));
    for (QWidget *control : controls) {
        QVERIFY2(Hint::isShown(control), qPrintable(control->objectName()));
        QCOMPARE(control->toolTip(), Hint::text(control));
    }

    QVERIFY(GuiTest::trigger(&window, QStringLiteral("showHintsAction")));
    // The names are collected instead of checked one by one, so that a failure tells which
    // controls kept their hints.
    QStringList shown;
    for (QWidget *control : controls)
        if (Hint::isShown(control))
            shown << control->objectName();
    // The pharmacy list is the one control whose hint is still shown with the hints switched off.
    QCOMPARE(shown, QStringList{"pharmacyList"});
    // The fields without a hint are left alone.
    GUI_FIND(QWidget, date, &window, QStringLiteral("startDateEdit"));
    QVERIFY(date->toolTip().isEmpty());
}

void TestOptions::aboutBoxIsModal()
{
    MainWindow &window = start();
    QString shown;
    // Runs while the command below is waiting in the box. If no modal window came, `shown` would
    // stay empty and the comparison would fail.
    GuiTest::answerNextModal([&shown](QWidget *modal) {
        shown = modal->objectName();
        GuiTest::click(modal, QStringLiteral("okButton"));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("aboutAction")));

    QCOMPARE(shown, QStringLiteral("AboutDialog"));
    GUI_FIND(QWidget, about, &window, QStringLiteral("AboutDialog"));
    // The box is only hidden when it ends: it can still be found under the main window, so its
    // visibility is checked and not its existence.
    QVERIFY(!about->isVisible());
}

// The .moc file is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
ORVANTA_TEST_MAIN(TestOptions)
#include "tst_Options.moc"
