// The main window as built: its controls and menu with their names, captions
// and shortcuts, the fixed client area, the shortcuts' precedence over the
// focused field, the drag from the pharmacy list and the changed-duty mark.
#include "../support/ManualClock.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/PictureButton.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/duties/SlotEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <QtTest>

#include <memory>

// Builds the whole program afresh for each test and reads its window from outside, finding
// widgets, actions and timers by object name and comparing their state with literal expectations.
// QtTest calls init() and cleanup() around each test function and around each data row, so a test
// may change texts, models or enabled states without disturbing the next. The _data slots only
// fill tables, and the slot of the same name without the suffix fetches one row per run. The
// window pointer is shared by the tests and is valid only between init() and cleanup().
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest recognises init, cleanup and the _data suffix by name. Renaming one of these slots
    // would turn it into an ordinary test or cut a table off from its test.
    void init();
    void cleanup();

    void windowHasAFixedClientArea();
    void menuItems_data();
    void menuItems();
    void menuOrderAndRadioGroups();
    void everyMenuItemHasAnAcceleratorOfItsOwn();
    void buttonsAndLabels_data();
    void buttonsAndLabels();
    void fieldsListsAndSlots();
    void hintsAreStoredAndOnlyTwoShowAsDesigned();
    void shortcutsWinOverTheFocusedField_data();
    void shortcutsWinOverTheFocusedField();
    void dragBeginsAfterFivePixels_data();
    void dragBeginsAfterFivePixels();
    void disabledSlotIsNoDropTarget();
    void changedDutyMark();

private:
    // Owns the program and with it the window. m_window only borrows from it.
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestMainWindow::init()
{
    m_program = std::make_unique<GuiTest::Program>();
    // start() hands back a reference to a window that belongs to the program, so the address is
    // kept and never deleted here.
    m_window = &m_program->start();
}

void TestMainWindow::cleanup()
{
    // Boxes a test left open are closed while the program still exists. The next step destroys it.
    GuiTest::closeErrorBoxes();
    m_program.reset();
    // The window went with the program, so the pointer is cleared rather than left dangling until
    // the next init().
    m_window = nullptr;
}

void TestMainWindow::windowHasAFixedClientArea()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Orvanta"));
    QCOMPARE(m_window->centralWidget()->size(), QSize(634, 409));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    // Below the client area, the status bar with the last send; a long text
    // never widens the window.
    GUI_FIND(QStatusBar, statusBar, m_window, QStringLiteral("statusBar"));
    GUI_FIND(QLabel, status, statusBar, QStringLiteral("sendStatusLabel"));
    QVERIFY(statusBar->isVisible());
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. With a height of 409
    // it is top + 408, so the added 1 gives the first row below the client area, and the check
    // allows neither gap nor overlap.
    QCOMPARE(statusBar->geometry().top(), m_window->centralWidget()->geometry().bottom() + 1);
    // Menu bar, client area and status bar must fill the height exactly. A margin or an extra tool
    // bar would break the sum.
    QCOMPARE(m_window->height(),
             m_window->menuBar()->height() + 409 + statusBar->height());
    QCOMPARE(m_window->width(), 634);
    // 400 characters are far wider than 634 pixels, so a label that passed its size hint on to the
    // window would show up here.
    status->setText(QString(400, u'x'));
    // Layout requests are posted events. Without processing them the sizes below would be read
    // before the long text could have had its effect.
    QApplication::processEvents();
    QCOMPARE(m_window->size(), m_window->minimumSize());
    QCOMPARE(m_window->width(), 634);

    // The fonts are given in pixels, so the layout does not follow the
    // desktop's font size.
    QFont large = QApplication::font();
    // The application font is doubled before a second program is built, because the window has to
    // meet the large font during its own construction. The first window serves as the reference
    // for status bar height and font size.
    large.setPointSize(large.pointSize() * 2);
    QApplication::setFont(large);
    GuiTest::Program second;
    MainWindow &other = second.start();
    QApplication::setFont(QFont());
    QCOMPARE(other.centralWidget()->size(), QSize(634, 409));
    QCOMPARE(other.statusBar()->height(), m_window->statusBar()->height());
    QCOMPARE(other.font().pixelSize(), m_window->font().pixelSize());
}

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");

    // Each row holds object name, caption with its accelerator mark, and shortcut. An empty
    // shortcut is an expectation too: the entry must have none. Menus are listed along with their
    // items because a menu also appears as an action in the menu bar.
    const QList<std::array<const char *, 3>> items = {
        {"dutyMenu", "&Dyżur", ""},
        {"saveListAction", "&Zapisz Listę", "Ctrl+S"},
        {"clearDutyAction", "&Wyczyść Dyżur", ""},
        {"addDutyAction", "&Dodaj do listy", "Ins"},
        {"deleteDutyAction", "&Usuń Dyżur", "Del"},
        {"sendLogAction", "Dzienni&k wysyłek", "Ctrl+L"},
        {"importScheduleAction", "&Importuj harmonogram…", "Ctrl+I"},
        {"exportScheduleAction", "&Eksportuj harmonogram…", "Ctrl+E"},
        {"composeRotaAction", "Ułóż &harmonogram…", ""},
        {"printScheduleAction", "D&rukuj harmonogram…", "Ctrl+P"},
        {"saveSchedulePdfAction", "Zapisz harmonogram jako PD&F…", "Ctrl+Shift+P"},
        {"printNoticeAction", "Drukuj i&nformację dla pacjentów…", "Ctrl+Shift+I"},
        {"exitAction", "Wyjś&cie", ""},
        {"pharmacyMenu", "&Apteki", ""},
        {"addPharmacyAction", "&Dodaj Aptekę", "Ctrl+N"},
        {"editPharmacyAction", "&Modyfikuj Aptekę", "Ctrl+M"},
        {"deletePharmacyAction", "&Usuń Aptekę", "Ctrl+U"},
        {"highlightDateAction", "&Podświetl Datę", "Ctrl+D"},
        {"ownDutyTextAction", "&Własny dyżur", ""},
        {"simulationAction", "&Symulacja", ""},
        {"settingsMenu", "&Ustawienia", ""},
        {"oneLinePerPharmacyAction", "1 &linia na aptekę", ""},
        {"twoLinesPerPharmacyAction", "2 li&nie na aptekę", ""},
        {"onePharmacyAction", "&1 apteka", ""},
        {"twoPharmaciesAction", "&2 apteki", ""},
        {"threePharmaciesAction", "&3 apteki", ""},
        {"fourPharmaciesAction", "&4 apteki", ""},
        {"fivePharmaciesAction", "&5 aptek", ""},
        {"sixPharmaciesAction", "&6 aptek", ""},
        {"sevenPharmaciesAction", "&7 aptek", ""},
        {"eightPharmaciesAction", "&8 aptek", ""},
        {"advancedSettingsAction", "&Zaawansowane", ""},
        {"loginAutostartAction", "&Uruchamiaj przy logowaniu", ""},
        {"helpMenu", "Pomo&c", ""},
        {"userGuideAction", "&Instrukcja", "F1"},
        {"showHintsAction", "&Pokazuj podpowiedzi", ""},
        {"aboutAction", "&O programie", ""},
    };
    // The name doubles as the row's tag, so a failure names the menu entry. The captions hold
    // Polish letters and have to be read as UTF-8.
    for (const auto &[name, caption, shortcut] : items)
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(shortcut);
}

// The whole program can be used from the keyboard: Alt and a menu's letter
// opens it, the item's letter runs the item. Within one menu (and among the
// menus) no two entries share a letter, or the letter would only move the
// selection between them.
void TestMainWindow::everyMenuItemHasAnAcceleratorOfItsOwn()
{
    // Takes the character after the first ampersand in lower case, so that "&Usuń" and a "&u"
    // elsewhere count as the same letter. "Dzienni&k wysyłek" gives k. A text with no ampersand,
    // or with one as its last character, gives a null QChar, which the caller treats as a failure.
    const auto accelerator = [](const QString &text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    // QVERIFY2 returns from the enclosing function on failure, and here that is the lambda. The
    // first clash therefore ends the check of one menu, while the remaining menus are still
    // checked and the test is already marked as failed.
    const auto checkUnique = [&](const QList<QAction *> &actions, const QString &where) {
        QSet<QChar> taken;
        for (const QAction *action : actions) {
            // Separators have no text to choose, and hidden entries cannot be reached by a letter,
            // so neither may claim one.
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QChar letter = accelerator(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(where + QStringLiteral(": ") + action->text()));
            QVERIFY2(!taken.contains(letter), qPrintable(where + QStringLiteral(": ") + action->text()));
            taken.insert(letter);
        }
    };
    checkUnique(m_window->menuBar()->actions(), QStringLiteral("menu bar"));
    // Calls menu() on each entry of the bar without a null check, so the bar must hold menus only,
    // not plain actions.
    for (const QAction *menuAction : m_window->menuBar()->actions())
        checkUnique(menuAction->menu()->actions(), menuAction->text());
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);

    GUI_FIND(QAction, item, m_window, name);
    QCOMPARE(item->text(), caption);
    // The text is parsed into a key sequence before comparing, so spelling differences do not
    // matter. An empty string gives an empty sequence, equal to that of an action without a
    // shortcut.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QVERIFY(!item->isSeparator());
}

void TestMainWindow::menuOrderAndRadioGroups()
{
    // Lists a menu as object names in display order. Separators get a trailing "-", so an unnamed
    // one appears as "-" and a named one as "simulationSeparator-". Hidden entries are listed as
    // well.
    const auto names = [](const QMenu *menu) {
        QStringList out;
        for (const QAction *item : menu->actions())
            out << item->objectName() + (item->isSeparator() ? QStringLiteral("-") : QString());
        return out;
    };
    GUI_FIND(QMenuBar, bar, m_window, QStringLiteral("menuBar"));
    QStringList menus;
    for (const QAction *menu : bar->actions())
        menus << menu->objectName();
    // The parentheses around the braced list are needed: without them the preprocessor would take
    // its commas as separators between arguments of QCOMPARE.
    QCOMPARE(menus, (QStringList{"dutyMenu", "pharmacyMenu", "settingsMenu", "helpMenu"}));

    // The menu and its entry in the menu bar carry the same object name, so the type given to
    // GUI_FIND decides which is found: QMenu here, QAction in menuItems().
    GUI_FIND(QMenu, dyzur, m_window, QStringLiteral("dutyMenu"));
    QCOMPARE(names(dyzur), (QStringList{"saveListAction", "-", "clearDutyAction", "addDutyAction",
                                        "deleteDutyAction", "boardPreviewAction", "sendLogAction",
                                        "-", "importScheduleAction", "pasteScheduleAction", "exportScheduleAction",
                                        "composeRotaAction", "printScheduleAction",
                                        "saveSchedulePdfAction", "printNoticeAction", "-",
                                        "exitAction"}));
    GUI_FIND(QMenu, apteki, m_window, QStringLiteral("pharmacyMenu"));
    QCOMPARE(names(apteki),
             (QStringList{"addPharmacyAction", "editPharmacyAction", "deletePharmacyAction",
                          "highlightDateAction", "-", "ownDutyTextAction", "simulationSeparator-",
                          "simulationAction"}));
    GUI_FIND(QMenu, ustawienia, m_window, QStringLiteral("settingsMenu"));
    QCOMPARE(names(ustawienia),
             (QStringList{"oneLinePerPharmacyAction", "twoLinesPerPharmacyAction", "-",
                          "onePharmacyAction", "twoPharmaciesAction", "threePharmaciesAction",
                          "fourPharmaciesAction", "fivePharmaciesAction", "sixPharmaciesAction",
                          "sevenPharmaciesAction", "eightPharmaciesAction", "-",
                          "advancedSettingsAction", "loginAutostartAction"}));
    GUI_FIND(QMenu, pomoc, m_window, QStringLiteral("helpMenu"));
    QCOMPARE(names(pomoc), (QStringList{"userGuideAction", "-", "showHintsAction", "-", "aboutAction"}));

    // Hidden as designed.
    GUI_FIND(QAction, separator, m_window, QStringLiteral("simulationSeparator"));
    GUI_FIND(QAction, simulation, m_window, QStringLiteral("simulationAction"));
    QVERIFY(!separator->isVisible());
    QVERIFY(!simulation->isVisible());
    QVERIFY(simulation->isCheckable());

    // One mark in each radio group, and marking another moves it.
    const auto checked = [](const QActionGroup *group) {
        QStringList out;
        for (const QAction *item : group->actions())
            if (item->isChecked())
                out << item->objectName();
        return out;
    };
    QVERIFY(m_window->linesGroup()->isExclusive());
    QVERIFY(m_window->countGroup()->isExclusive());
    QCOMPARE(m_window->countGroup()->actions().size(), 8);
    QCOMPARE(checked(m_window->linesGroup()), QStringList{"twoLinesPerPharmacyAction"});
    // Start-up marks the settings' values: two pharmacies by default.
    QCOMPARE(checked(m_window->countGroup()), QStringList{"twoPharmaciesAction"});
    GUI_FIND(QAction, five, m_window, QStringLiteral("fivePharmaciesAction"));
    // setChecked() emits toggled but not triggered, so this tests the exclusivity of the group and
    // not a command run by a click. The mark has to leave twoPharmaciesAction for the list to
    // match.
    five->setChecked(true);
    QCOMPARE(checked(m_window->countGroup()), QStringList{"fivePharmaciesAction"});

    GUI_FIND(QAction, hints, m_window, QStringLiteral("showHintsAction"));
    QVERIFY(hints->isCheckable());
    QVERIFY(!hints->isChecked());
}

void TestMainWindow::buttonsAndLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // The Up and Down buttons have empty captions and show a picture only. Names ending in "Label"
    // are the labels, and the test relies on that ending to choose the widget type.
    const QList<std::array<const char *, 2>> controls = {
        {"addDutyButton", "Dodaj do listy"},
        {"deleteDutyButton", "Usuń z listy"},
        {"saveListButton", "Zapisz listę"},
        {"clearDutyButton", "Wyczyść dyżur"},
        {"ownDutyButton", "Dyżur własny"},
        {"sendDutyButton", "Wyświetl dyżur"},
        {"sendTextButton", "Wyświetl tekst"},
        {"blankBoardButton", "Zgaś tablicę"},
        {"addPharmacyButton", "Dodaj"},
        {"deletePharmacyButton", "Usuń"},
        {"editPharmacyButton", "Modyfikuj"},
        {"yearUpButton", ""},
        {"monthUpButton", ""},
        {"dayUpButton", ""},
        {"yearDownButton", ""},
        {"monthDownButton", ""},
        {"dayDownButton", ""},
        {"dutyPharmaciesLabel", "Dyżurujące apteki"},
        {"dutyListLabel", "Lista Dyżurów"},
        {"startDateLabel", "Początek dyżuru"},
        {"pharmacyListLabel", "Lista wszystkich aptek"},
    };
    for (const auto &[name, caption] : controls)
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
}

void TestMainWindow::buttonsAndLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // Labels and buttons share one table, so the name's ending selects the branch. A new label
    // whose name ends otherwise would be looked up as a QPushButton.
    if (name.endsWith(QStringLiteral("Label"))) {
        GUI_FIND(QLabel, label, m_window, name);
        QCOMPARE(label->text(), caption);
        // unreadable() returns a text that is empty when there is nothing to report. Otherwise the
        // same text becomes the failure message.
        QVERIFY2(GuiTest::unreadable(label).isEmpty(), qPrintable(GuiTest::unreadable(label)));
        return;
    }
    GUI_FIND(QPushButton, button, m_window, name);
    QCOMPARE(button->text(), caption);
    // Applies to captioned buttons too. For the six without a caption, a missing icon would leave
    // the button blank.
    QVERIFY(!button->icon().isNull());
}

void TestMainWindow::fieldsListsAndSlots()
{
    GUI_FIND(MaskEdit, date, m_window, QStringLiteral("startDateEdit"));
    QCOMPARE(date->editMask(), QStringLiteral("!0000-!90-90;1; "));
    QCOMPARE(date->maskedText(), QStringLiteral("2024-02-15")); // today, by the test's clock
    QCOMPARE(date->font().pixelSize(), 13);
    GUI_FIND(MaskEdit, time, m_window, QStringLiteral("sendTimeEdit"));
    QCOMPARE(time->editMask(), QStringLiteral("!90:00;1; "));
    QCOMPARE(time->maskedText(), QStringLiteral("07:00")); // the default send time

    GUI_FIND(ListBox, pharmacies, m_window, QStringLiteral("pharmacyList"));
    QCOMPARE(pharmacies->size(), QSize(225, 345));
    QVERIFY(pharmacies->autoDrag());
    GUI_FIND(ListBox, duties, m_window, QStringLiteral("dutyList"));
    QCOMPARE(duties->size(), QSize(65, 377));
    QVERIFY(!duties->autoDrag());

    GUI_FIND(QLabel, image, m_window, QStringLiteral("emblem"));
    QVERIFY(!image->pixmap().isNull());
    GUI_FIND(QTimer, simulationTimer, m_window, QStringLiteral("simulationTimer"));
    GUI_FIND(QTimer, dailyCheckTimer, m_window, QStringLiteral("dailyCheckTimer"));
    QVERIFY(!simulationTimer->isActive());
    QVERIFY(dailyCheckTimer->isActive()); // the daily check runs from start-up on
    // QTimer counts in milliseconds, so the check comes round every 15 seconds.
    QCOMPARE(dailyCheckTimer->interval(), 15000);

    // Slot 2k-1 directly above slot 2k, 21 pixels apart; pairs 48 apart.
    for (int k = 1; k <= 16; ++k) {
        GUI_FIND(SlotEdit, slot, m_window, QStringLiteral("lineSlot%1").arg(k));
        // lineSlot() counts from 1, in step with the numbers in the object names. The lookup by
        // name and the one by index must lead to the same widget.
        QCOMPARE(m_window->lineSlot(k), slot);
        QCOMPARE(slot->size(), QSize(177, 22));
        QCOMPARE(slot->typingLimit(), 20);
        QCOMPARE(slot->font().family(), QStringLiteral("Arial"));
        const QPoint first = m_window->lineSlot(1)->pos();
        const int pair = (k - 1) / 2;
        // Positions are measured from slot 1, so the whole block may move without failing the
        // test. For k = 5 the pair is 2 and the offset 96; for k = 6 it is 96 + 21 = 117; for k =
        // 16 it is 336 + 21 = 357. Slots are 22 pixels high but 21 apart, so the two of a pair
        // overlap by one row.
        QCOMPARE(slot->pos(), first + QPoint(0, 48 * pair + (k % 2 == 0 ? 21 : 0)));
    }
}

void TestMainWindow::hintsAreStoredAndOnlyTwoShowAsDesigned()
{
    const QList<QWidget *> controls = m_window->settingsMenu().hintControls();
    // A control added to or taken out of the hint list must be reflected here. The loop then
    // demands a stored text for each, whether its hint is shown or not.
    QCOMPARE(controls.size(), 25);
    QStringList shown;
    for (QWidget *control : controls) {
        QVERIFY2(!Hint::text(control).isEmpty(), qPrintable(control->objectName()));
        if (Hint::isShown(control))
            shown << control->objectName();
    }
    // Sorted so that the order of hintControls() plays no part in the result. The expected names
    // are therefore in alphabetical order.
    shown.sort();
    QCOMPARE(shown, (QStringList{"pharmacyList", "sendTimeEdit"}));

    GUI_FIND(QPushButton, clear, m_window, QStringLiteral("clearDutyButton"));
    QCOMPARE(Hint::text(clear), QStringLiteral("Kasuje Apteki w wybranym dyżurze."));
    GUI_FIND(QPushButton, remove, m_window, QStringLiteral("deletePharmacyButton"));
    // The two spaces after the first word belong to the expected text. The comparison is exact, so
    // reducing them to one fails.
    QCOMPARE(Hint::text(remove), QStringLiteral("Usuwa  wybraną aptekę z listy."));
    GUI_FIND(MaskEdit, time, m_window, QStringLiteral("sendTimeEdit"));
    QCOMPARE(time->toolTip(), QStringLiteral("Godzina automatycznego wysyłania dyżuru"));

    // Showing a hint copies the stored text into the tool tip, and hiding it empties the tool tip
    // only. The last comparison makes sure the stored text survives, or the hint could not be
    // shown again.
    Hint::setShown(clear, true);
    QCOMPARE(clear->toolTip(), Hint::text(clear));
    Hint::setShown(clear, false);
    QVERIFY(clear->toolTip().isEmpty());
    QCOMPARE(Hint::text(clear), QStringLiteral("Kasuje Apteki w wybranym dyżurze."));
}

void TestMainWindow::shortcutsWinOverTheFocusedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");

    // Keys and modifiers are stored as int to match the column types and are cast back to Qt's
    // types when the key is sent.
    QTest::newRow("Del in a slot") << "lineSlot3" << int(Qt::Key_Delete) << 0 << "deleteDutyAction";
    QTest::newRow("Ins in a slot") << "lineSlot3" << int(Qt::Key_Insert) << 0 << "addDutyAction";
    QTest::newRow("Del in the date") << "startDateEdit" << int(Qt::Key_Delete) << 0
                                     << "deleteDutyAction";
    QTest::newRow("Ins in the date") << "startDateEdit" << int(Qt::Key_Insert) << 0
                                     << "addDutyAction";
    QTest::newRow("Del in the time") << "sendTimeEdit" << int(Qt::Key_Delete) << 0
                                     << "deleteDutyAction";
    // The keypad's Del arrives with KeypadModifier set, while the menu's shortcut is plain Del.
    // The command has to run for both.
    QTest::newRow("keypad Del") << "lineSlot3" << int(Qt::Key_Delete) << int(Qt::KeypadModifier)
                                << "deleteDutyAction";
    QTest::newRow("Ctrl+D in a slot") << "lineSlot3" << int(Qt::Key_D) << int(Qt::ControlModifier)
                                      << "highlightDateAction";
    QTest::newRow("Ctrl+U in the date") << "startDateEdit" << int(Qt::Key_U)
                                        << int(Qt::ControlModifier) << "deletePharmacyAction";
}

void TestMainWindow::shortcutsWinOverTheFocusedField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);

    // Slots and masked fields are both line edits, so one lookup as QLineEdit serves all rows.
    GUI_FIND(QLineEdit, edit, m_window, field);
    GUI_FIND(QAction, action, m_window, item);
    // Each field gets a text that fits its own format, so that the comparison after the key press
    // can expect it back unchanged.
    const QString text = field == QLatin1String("sendTimeEdit") ? QStringLiteral("07:05")
                         : field == QLatin1String("startDateEdit") ? QStringLiteral("2024-02-15")
                                                               : QStringLiteral("APTEKA");
    edit->setText(text);
    edit->setFocus();
    // The cursor stands inside the text so that a key reaching the field would leave a trace: Del
    // at position 2 would turn "APTEKA" into "APEKA".
    edit->setCursorPosition(2);
    QSignalSpy triggered(action, &QAction::triggered);

    // A focused QLineEdit normally claims editing keys such as Del by accepting the
    // ShortcutOverride event that precedes the key press. The fields here must let it pass, or the
    // action is not triggered.
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one: zero means the field kept the key, two that the command ran twice.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(edit->displayText(), text);
    // The commands leave the focus where it is, except "Podświetl Datę",
    // whose work is to move it into the date field.
    const QString focused =
        item == QLatin1String("highlightDateAction") ? QStringLiteral("startDateEdit") : field;
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestMainWindow::dragBeginsAfterFivePixels_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("drags");

    // The distance counts per axis and not along the diagonal. The row "4 and 4" covers 8 pixels
    // in sum and about 5.7 in a straight line, yet must not start a drag, while 5 along one axis
    // does, in either direction.
    QTest::newRow("4 across") << QPoint(4, 0) << false;
    QTest::newRow("4 down") << QPoint(0, 4) << false;
    QTest::newRow("4 and 4") << QPoint(4, -4) << false;
    QTest::newRow("5 across") << QPoint(5, 0) << true;
    QTest::newRow("5 back") << QPoint(-5, 0) << true;
    QTest::newRow("5 down") << QPoint(0, 5) << true;
}

void TestMainWindow::dragBeginsAfterFivePixels()
{
    QFETCH(QPoint, move);
    QFETCH(bool, drags);

    GUI_FIND(ListBox, list, m_window, QStringLiteral("pharmacyList"));
    // The list is the model's parent, so the model is deleted with it.
    list->setModel(new QStringListModel({QStringLiteral("APTEKA POD ORŁEM"),
                                         QStringLiteral("CENTRALNA")},
                                        list));
    QSignalSpy started(list, &ListBox::dragStarted);
    // The press lands on the second row, so the index 1 expected afterwards shows that the press
    // itself chose the row.
    const QPoint press = list->visualRect(list->model()->index(1, 0)).center();

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, press);
    QCOMPARE(list->itemIndex(), 1);
    // Moving in single pixels, as a hand does.
    const QPoint step(move.x() > 0 ? 1 : move.x() < 0 ? -1 : 0,
                      move.y() > 0 ? 1 : move.y() < 0 ? -1 : 0);
    // An axis stops advancing once it has reached its target, so the loop also ends for moves of
    // unequal length. For (4, -4) it sends four diagonal moves, for (-5, 0) five to the left.
    for (QPoint at = press; at != press + move;) {
        at += QPoint(at.x() != press.x() + move.x() ? step.x() : 0,
                     at.y() != press.y() + move.y() ? step.y() : 0);
        QTest::mouseMove(list->viewport(), at);
    }
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, press + move);

    QCOMPARE(started.count(), drags ? 1 : 0);
    // Neither the movement nor a started drag may change the chosen row, even where the pointer
    // comes near the neighbouring one.
    QCOMPARE(list->itemIndex(), 1);
}

void TestMainWindow::disabledSlotIsNoDropTarget()
{
    GUI_FIND(ListBox, list, m_window, QStringLiteral("pharmacyList"));
    // Lives on the stack for the whole test. The events only point to it and do not take
    // ownership, so it has to outlast them.
    ListBoxDragData fromList(list);
    const auto accepts = [&fromList](QWidget *slot) {
        QDragEnterEvent enter(slot->rect().center(), Qt::CopyAction, &fromList, Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent() delivers at once, so the event's accepted flag can be read straight
        // afterwards. Qt passes over a disabled widget and offers a drag-enter event to its
        // parents, so a refusal means that none of them took it either.
        QApplication::sendEvent(slot, &enter);
        return enter.isAccepted();
    };
    m_window->lineSlot(5)->setEnabled(false);
    // The enabled neighbour is the control case. It shows that the drag data is acceptable in
    // itself and that slot 5 refuses because it is disabled.
    QVERIFY(accepts(m_window->lineSlot(4)));
    QVERIFY(!accepts(m_window->lineSlot(5)));
}

void TestMainWindow::changedDutyMark()
{
    GUI_FIND(PictureButton, send, m_window, QStringLiteral("sendDutyButton"));
    // The unmarked colour is read from the window's palette instead of being fixed, so the test
    // holds under any desktop colours.
    const QColor windowText = m_window->palette().color(QPalette::WindowText);
    QVERIFY(!m_window->dutyEditor().hasChangedDutyMark());
    QCOMPARE(send->palette().color(QPalette::ButtonText), windowText);
    QVERIFY(!send->font().bold());
    QCOMPARE(send->margin(), 10);

    // The mark changes three things on the button together: red text, bold type and a margin of 5
    // instead of 10.
    m_window->dutyEditor().setChangedDutyMark(true);
    QVERIFY(m_window->dutyEditor().hasChangedDutyMark());
    QCOMPARE(send->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QVERIFY(send->font().bold());
    QCOMPARE(send->margin(), 5);

    // Taking the mark off must restore all three, so the same values are compared as before it was
    // set.
    m_window->dutyEditor().setChangedDutyMark(false);
    QCOMPARE(send->palette().color(QPalette::ButtonText), windowText);
    QVERIFY(!send->font().bold());
    QCOMPARE(send->margin(), 10);
}

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class definition.
ORVANTA_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
