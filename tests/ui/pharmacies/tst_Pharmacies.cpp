// The pharmacy list commands through the real window and dialogs: adding,
// modifying (menu, button, shortcut and right mouse button) and deleting a
// pharmacy, how names are composed from and split into the dialogs' fields on
// both board kinds, where the selection goes afterwards, and the list's hint.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/pharmacies/PharmacyList.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/controls/ErrorBox.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Builds the padding that lines up a stored name: on the two-line board the second line starts at
// byte 20, so "APTEKA" (6 letters) needs Spaces(14) before it.
QByteArray Spaces(int n)
{
    return QByteArray(n, ' ');
}

// The daily send counts as made today, so that it stays out of the way.
QByteArray IniText(int boardKind, int linesPerPharmacy)
{
    // The placeholders are filled in the reverse of the parameter order: %1 (tryb) takes
    // linesPerPharmacy and %2 (przesuwany) takes boardKind. Swapping the two arg() calls would
    // start the program on the wrong board without an error here. The text is plain ASCII, so
    // Latin-1 loses nothing.
    return QStringLiteral("[apteki]\r\ntryb=%1\r\n[dyzur]\r\nostatni=2024-02-15\r\n"
                          "[wyswietlacz]\r\nprzesuwany=%2\r\n")
        .arg(linesPerPharmacy)
        .arg(boardKind)
        .toLatin1();
}

// Copies the names out of the program's list, so that a snapshot taken before a command stays as
// it was and can be compared with the list afterwards.
QList<QByteArray> Names(const PharmacyList &list)
{
    return QList<QByteArray>(list.names().begin(), list.names().end());
}

// Closes every modal window but the error boxes that opens while it lives,
// and keeps the name of the first, for commands that must not open a dialog at all (a dialog that
// opened anyway would otherwise wait for an answer for ever).
class ModalWatch
{
public:
    // The timer ticks every 5 ms, also inside the nested event loop of a modal dialog, and so can
    // close a dialog while the command that opened it has not yet returned. Create the watch
    // before giving the command.
    ModalWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // Error boxes are left open, so that a test can still read their messages with
            // GuiTest::closeErrorBoxes().
            if (modal && modal->objectName() != QLatin1String(kErrorBoxName)) {
                // Keeps the first name when several dialogs open in turn; the first is the one the
                // command itself led to.
                if (m_opened.isEmpty())
                    m_opened = modal->objectName();
                modal->close();
            }
        });
        m_timer.start(5);
    }
    // Empty as long as no dialog was seen. The timer needs a running event loop, so the tests wait
    // 30 ms (several ticks) before they ask.
    QString opened() const { return m_opened; }

private:
    QTimer m_timer;
    QString m_opened;
};

// What a name dialog showed when it opened.
struct Shown
{
    QString caption;
    QString field1;
    QString field2;
    bool field2Enabled = false;
    // Stays -1 when no name dialog was looked at. The expected limits are 20 and 40, so a dialog
    // that did not open fails the comparison even where empty fields would match.
    int field1Limit = -1;
    QString focus;
};

// Reads the dialog without changing it, so call it first in the answering lambda, before anything
// is typed. For a window that is not a NameDialog just the caption is filled in and the other
// members keep their defaults.
Shown Look(QWidget *modal)
{
    auto *dialog = qobject_cast<NameDialog *>(modal);
    Shown shown;
    shown.caption = modal->windowTitle();
    if (!dialog)
        return shown;
    shown.field1 = dialog->firstLineEdit()->text();
    shown.field2 = dialog->secondLineEdit()->text();
    shown.field2Enabled = dialog->secondLineEdit()->isEnabled();
    shown.field1Limit = dialog->firstLineEdit()->typingLimit();
    // No widget has the focus when none of the program's windows is active; the name is then empty
    // instead of a null pointer being followed.
    const QWidget *focus = QApplication::focusWidget();
    shown.focus = focus ? focus->objectName() : QString();
    return shown;
}

// Types over the whole text of a field, as a user who selects it all first.
void Retype(UpperCaseEdit *field, const QString &text)
{
    // With the old text selected, the first typed letter replaces it. Typing, unlike setText(),
    // sends the text through the field's own key handling, which the upper-case and length
    // expectations depend on.
    field->setFocus();
    field->selectAll();
    GuiTest::typeText(field, text);
}

} // namespace

// Each test first calls start() with its settings and names, arranges the answer to the coming
// dialog, gives the command and then checks the list and the selection. Qt Test calls a "_data"
// slot once to build the rows, then the slot of the same name once per row, with cleanup() after
// each, so no row sees the program of another.
class TestPharmacies : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void commandsOpenTheirDialogs_data();
    void commandsOpenTheirDialogs();
    void addComposesTheName_data();
    void addComposesTheName();
    void modifyShowsAndComposesTheName_data();
    void modifyShowsAndComposesTheName();
    void modifyKeepsTheSelectionAtItsIndex_data();
    void modifyKeepsTheSelectionAtItsIndex();
    void mouseButtonsOnTheList_data();
    void mouseButtonsOnTheList();
    void modifyOnAnEmptyListFails_data();
    void modifyOnAnEmptyListFails();
    void deleteAsksAndSelectsTheLast_data();
    void deleteAsksAndSelectsTheLast();
    void hintFollowsThePointer();
    void typingAtTheEndOfAPaddedLineAndEnterConfirm();
    void roomIsShownAndALongPasteIsRefused_data();
    void roomIsShownAndALongPasteIsRefused();

private:
    // Starts a fresh program on the given settings and names. The returned window belongs to
    // m_program and is gone after cleanup().
    MainWindow &start(const QByteArray &settings, const QList<QByteArray> &names);
    // Looks the list up anew at each call, so no pointer outlives its window. m_program must be
    // set, so call start() first.
    ListBox *list() const { return m_program->window().findChild<ListBox *>("pharmacyList"); }

    std::unique_ptr<GuiTest::Program> m_program;
};

MainWindow &TestPharmacies::start(const QByteArray &settings, const QList<QByteArray> &names)
{
    // make_unique builds the new program before the assignment destroys the old one. cleanup() has
    // already emptied m_program between tests, so two programs do not exist side by side; a second
    // start() within one test would break that.
    m_program = std::make_unique<GuiTest::Program>();
    // Settings and names are written before start(), so that the window comes up with them already
    // in place.
    m_program->writeIni(settings);
    m_program->writePharmacies(names);
    return m_program->start();
}

void TestPharmacies::cleanup()
{
    // Qt Test runs this after a failed row as well, so a program left in a half-finished state
    // does not reach the next one.
    m_program.reset();
}

void TestPharmacies::commandsOpenTheirDialogs_data()
{
    // The form of "how" picks the way in: "Ctrl+" and a letter is a shortcut, a name ending in
    // "Button" is clicked, anything else is triggered as an action. A new row must fit one of the
    // three.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");

    const QString add = QStringLiteral("Dodaj Aptekę do listy");
    const QString modify = QStringLiteral("Modyfikuj nazwę Apteki");
    const QString remove = QStringLiteral("Potwierdź usunięcie Apteki");
    QTest::newRow("button Dodaj") << "addPharmacyButton" << "AddPharmacyDialog" << add;
    QTest::newRow("menu Dodaj Aptekę") << "addPharmacyAction" << "AddPharmacyDialog" << add;
    QTest::newRow("Ctrl+N") << "Ctrl+N" << "AddPharmacyDialog" << add;
    QTest::newRow("button Modyfikuj") << "editPharmacyButton" << "EditPharmacyDialog" << modify;
    QTest::newRow("menu Modyfikuj Aptekę")
        << "editPharmacyAction" << "EditPharmacyDialog" << modify;
    QTest::newRow("Ctrl+M") << "Ctrl+M" << "EditPharmacyDialog" << modify;
    QTest::newRow("button Usuń") << "deletePharmacyButton" << "ConfirmDialog" << remove;
    QTest::newRow("menu Usuń Aptekę") << "deletePharmacyAction" << "ConfirmDialog" << remove;
    QTest::newRow("Ctrl+U") << "Ctrl+U" << "ConfirmDialog" << remove;
}

// Every way into a command opens its dialog; cancelling changes nothing.
void TestPharmacies::commandsOpenTheirDialogs()
{
    QFETCH(QString, how);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);

    MainWindow &window = start(IniText(0, 2), {"ALFA", "BETA", "GAMMA"});
    // The middle item is selected, so that a selection that jumps to the first or the last item is
    // noticed.
    list()->setItemIndex(1);
    const QList<QByteArray> before = Names(window.pharmacyList());

    QString opened;
    QString title;
    // Arranged before the command is given, because a modal dialog holds up the command that
    // opened it until it is answered.
    GuiTest::answerNextModal([&](QWidget *modal) {
        opened = modal->objectName();
        title = modal->windowTitle();
        // Escape goes to the widget with the focus, as from a real keyboard, and to the dialog
        // itself when none has it.
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    if (how.startsWith(QLatin1String("Ctrl+"))) {
        list()->setFocus();
        // Qt's key codes for capital letters equal their character codes, so the last letter of
        // "Ctrl+N", 0x4E, is Qt::Key_N. This works for the capitals used in the rows, not for
        // small letters.
        QTest::keyClick(list(), Qt::Key(how.back().unicode()), Qt::ControlModifier);
    } else if (how.endsWith(QLatin1String("Button"))) {
        QVERIFY(GuiTest::click(&window, how));
    } else {
        QVERIFY(GuiTest::trigger(&window, how));
    }
    // Keeps the event loop running until the dialog's name has arrived, in case it opens after the
    // command returns. The title is set together with the name, so the plain comparison after it
    // is enough.
    QTRY_COMPARE(opened, dialog);
    QCOMPARE(title, caption);
    QCOMPARE(Names(window.pharmacyList()), before);
    QCOMPARE(list()->itemIndex(), 1);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestPharmacies::addComposesTheName_data()
{
    QTest::addColumn<int>("boardKind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("typed1");
    QTest::addColumn<QString>("typed2");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("field2Enabled");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("index"); // between "AAA" and "ZZZ", or before both

    // With one line per pharmacy the second field is disabled, yet the name is still padded to the
    // full line: 6 letters and 14 spaces make 20 bytes.
    QTest::newRow("two-line board, one line, 6 letters")
        << 0 << 1 << "APTEKA" << "" << 20 << false << "APTEKA" + Spaces(14) << 1;
    // The first line is padded to 20 and the second is not: 11 + 9 + 11 = 31 bytes.
    QTest::newRow("two-line board, 11 + 11")
        << 0 << 2 << "ABCDEFGHIJK" << "LMNOPQRSTUV" << 20 << true
        << "ABCDEFGHIJK" + Spaces(9) + "LMNOPQRSTUV" << 1;
    // Both lines are full, so nothing is padded: 20 + 20 = 40 bytes.
    QTest::newRow("two-line board, both fields full")
        << 0 << 2 << QString(20, 'B') << QString(20, 'C') << 20 << true
        << QByteArray(20, 'B') + QByteArray(20, 'C') << 1;
    // The last 3 of the 23 letters are dropped and do not spill into the second line, which starts
    // with "X" at byte 20.
    QTest::newRow("two-line board, typing stops at 20")
        << 0 << 2 << QString(23, 'B') << "X" << 20 << true << QByteArray(20, 'B') + "X" << 1;
    // Two empty fields still give a first line of 20 spaces. A space sorts before "A", so the new
    // name lands at index 0, ahead of "AAA".
    QTest::newRow("two-line board, blank name")
        << 0 << 2 << "" << "" << 20 << true << Spaces(20) << 0;
    // Names are stored in Windows-1250, one byte a letter, so "APTEKA POD ORŁEM" counts 16 and
    // takes 4 spaces. The literals are split after a \x escape because the escape would otherwise
    // swallow a following E or D as another hex digit.
    QTest::newRow("two-line board, small Polish letters")
        << 0 << 2 << QStringLiteral("apteka pod orłem") << QStringLiteral("ul. źródlana")
        << 20 << true << QByteArray("APTEKA POD OR\xA3" "EM    UL. \x8F" "R\xD3" "DLANA") << 1;
    // The scrolling board has a single field of 40, and its names are stored without padding: 35
    // letters stay 35 bytes.
    QTest::newRow("scrolling board, 35 characters")
        << 1 << 2 << "APTEKA CENTRALNA PRZY RYNKU 5 LOKAL" << "" << 40 << false
        << QByteArray("APTEKA CENTRALNA PRZY RYNKU 5 LOKAL") << 1;
    QTest::newRow("scrolling board, typing stops at 40")
        << 1 << 2 << QString(45, 'C') << "" << 40 << false << QByteArray(40, 'C') << 1;
    // Without padding a blank name is stored as no bytes at all, unlike the 20 spaces of the
    // two-line board; it too sorts first.
    QTest::newRow("scrolling board, blank name")
        << 1 << 2 << "" << "" << 40 << false << QByteArray() << 0;
}

void TestPharmacies::addComposesTheName()
{
    QFETCH(int, boardKind);
    QFETCH(int, lines);
    QFETCH(QString, typed1);
    QFETCH(QString, typed2);
    QFETCH(int, limit);
    QFETCH(bool, field2Enabled);
    QFETCH(QByteArray, name);
    QFETCH(int, index);

    MainWindow &window = start(IniText(boardKind, lines), {"AAA", "ZZZ"});
    // What a previous use left in the fields does not show.
    AddPharmacyDialog *dialog = window.dialogs().addPharmacy;
    dialog->firstLineEdit()->setText(QStringLiteral("STARA"));
    dialog->secondLineEdit()->setText(QStringLiteral("NAZWA"));
    // Passes values that match no row, 0 against limits of 20 and 40 and the opposite of the
    // expected second field, so that the checks below cannot pass on what an earlier use left
    // behind.
    dialog->prepareFields(0, !field2Enabled);

    Shown shown;
    GuiTest::answerNextModal([&](QWidget *modal) {
        shown = Look(modal);
        auto *add = static_cast<AddPharmacyDialog *>(modal);
        GuiTest::typeText(add->firstLineEdit(), typed1);
        if (add->secondLineEdit()->isEnabled())
            GuiTest::typeText(add->secondLineEdit(), typed2);
        // A QVERIFY that fails in this lambda leaves the lambda alone. The test function runs on
        // to its own comparisons, so those must not take the click for granted.
        QVERIFY(GuiTest::click(modal, QStringLiteral("addButton")));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("addPharmacyAction")));

    QCOMPARE(shown.field1, QString());
    QCOMPARE(shown.field2, QString());
    QCOMPARE(shown.field1Limit, limit);
    QCOMPARE(shown.field2Enabled, field2Enabled);
    QCOMPARE(shown.focus, QStringLiteral("firstLineEdit"));

    QCOMPARE(window.pharmacyList().count(), 3);
    // The list is sorted, so the new name's place follows from its text: "APTEKA" goes between
    // "AAA" and "ZZZ" to index 1. The selection must follow it there.
    QCOMPARE(list()->itemIndex(), index);
    QCOMPARE(window.pharmacyList().name(index), name);
}

void TestPharmacies::modifyShowsAndComposesTheName_data()
{
    QTest::addColumn<int>("boardKind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("field1");
    QTest::addColumn<QString>("field2");
    QTest::addColumn<bool>("field2Enabled");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("retyped1"); // null: confirmed as shown
    QTest::addColumn<QByteArray>("name");

    // Trailing spaces are not shown, so that the first line has room at its
    // end; a name confirmed as shown stays byte for byte as stored.
    const QByteArray elevenEleven = "ABCDEFGHIJK" + Spaces(9) + "LMNOPQRSTUV";
    // 31 stored bytes are split at byte 20: the first field shows bytes 0 to 19 without their 9
    // trailing spaces, the second the remaining 11.
    QTest::newRow("two-line board, 11 + 11, unchanged")
        << 0 << 2 << elevenEleven << "ABCDEFGHIJK" << "LMNOPQRSTUV" << true
        << 20 << QString() << elevenEleven;
    // This row and the next look the same in the dialog, "APTEKA" and an empty second field, but
    // are stored as 20 and 40 bytes. Composing the name anew from the fields could not return both
    // lengths.
    QTest::newRow("two-line board, 20 characters stay 20")
        << 0 << 2 << "APTEKA" + Spaces(14) << "APTEKA" << "" << true << 20 << QString()
        << "APTEKA" + Spaces(14);
    QTest::newRow("two-line board, 40 characters with a blank second line stay 40")
        << 0 << 2 << "APTEKA" + Spaces(34) << "APTEKA" << "" << true << 20 << QString()
        << "APTEKA" + Spaces(34);
    // The second line is shown but cannot be edited with one line per pharmacy. Retyping the first
    // replaces bytes 0 to 19 (4 letters and 16 spaces) and must leave the rest alone.
    QTest::newRow("two-line board, one line: the hidden second line survives")
        << 0 << 1 << elevenEleven << "ABCDEFGHIJK" << "LMNOPQRSTUV" << false
        << 20 << "NOWA" << "NOWA" + Spaces(16) + "LMNOPQRSTUV";
    QTest::newRow("two-line board, Polish letters kept")
        << 0 << 2 << QByteArray("APTEKA POD OR\xA3" "EM    \xA3\xD3" "D\x8F")
        << QStringLiteral("APTEKA POD ORŁEM") << QStringLiteral("ŁÓDŹ") << true << 20
        << QString() << QByteArray("APTEKA POD OR\xA3" "EM    \xA3\xD3" "D\x8F");
    QTest::newRow("scrolling board, 35 characters in field 1")
        << 1 << 2 << QByteArray("APTEKA CENTRALNA PRZY RYNKU 5 LOKAL")
        << "APTEKA CENTRALNA PRZY RYNKU 5 LOKAL" << "" << false << 40 << QString()
        << QByteArray("APTEKA CENTRALNA PRZY RYNKU 5 LOKAL");
    QTest::newRow("scrolling board, retyped")
        << 1 << 2 << QByteArray("APTEKA") << "APTEKA" << "" << false << 40
        << "apteka nowa" << QByteArray("APTEKA NOWA");
}

void TestPharmacies::modifyShowsAndComposesTheName()
{
    QFETCH(int, boardKind);
    QFETCH(int, lines);
    QFETCH(QByteArray, stored);
    QFETCH(QString, field1);
    QFETCH(QString, field2);
    QFETCH(bool, field2Enabled);
    QFETCH(int, limit);
    QFETCH(QString, retyped1);
    QFETCH(QByteArray, name);

    MainWindow &window = start(IniText(boardKind, lines), {stored});
    list()->setItemIndex(0);
    // Whatever the dialog held from a previous use is replaced.
    window.dialogs().editPharmacy->secondLineEdit()->setText(QStringLiteral("STARE"));

    Shown shown;
    GuiTest::answerNextModal([&](QWidget *modal) {
        shown = Look(modal);
        // A null string means "confirm as shown". An empty one that is not null would count as
        // text to retype, so rows that change nothing must pass QString().
        if (!retyped1.isNull())
            Retype(static_cast<EditPharmacyDialog *>(modal)->firstLineEdit(), retyped1);
        QVERIFY(GuiTest::click(modal, QStringLiteral("changeButton")));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("editPharmacyAction")));

    QCOMPARE(shown.field1, field1);
    QCOMPARE(shown.field2, field2);
    QCOMPARE(shown.field2Enabled, field2Enabled);
    QCOMPARE(shown.field1Limit, limit);
    // Comparing the whole list also shows that the name was replaced and not added beside the old
    // one.
    QCOMPARE(Names(window.pharmacyList()), QList<QByteArray>{name});
    QCOMPARE(list()->itemIndex(), 0);
}

// The selection keeps its index, not its name: when the renamed pharmacy sorts elsewhere,
// whichever name moved into its place ends up selected.
void TestPharmacies::modifyKeepsTheSelectionAtItsIndex_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<QByteArray>("selectedName");

    // "ALFA" at index 0 becomes "ZETA" and moves to index 2; "BETA" slides up to 0 and is the
    // selected one.
    QTest::newRow("first renamed to sort last")
        << 0 << "ZETA" << QList<QByteArray>{"BETA", "GAMMA", "ZETA"} << QByteArray("BETA");
    // "GAMMA" at index 2 becomes "AAA" and moves to 0, which pushes "BETA" from 1 to 2.
    QTest::newRow("last renamed to sort first")
        << 2 << "AAA" << QList<QByteArray>{"AAA", "ALFA", "BETA"} << QByteArray("BETA");
    QTest::newRow("renamed in place")
        << 1 << "BETX" << QList<QByteArray>{"ALFA", "BETX", "GAMMA"} << QByteArray("BETX");
    // With nothing selected the command takes item 0, and index 0 is selected afterwards.
    QTest::newRow("nothing selected: the first is renamed")
        << -1 << "OMEGA" << QList<QByteArray>{"BETA", "GAMMA", "OMEGA"} << QByteArray("BETA");
}

void TestPharmacies::modifyKeepsTheSelectionAtItsIndex()
{
    QFETCH(int, selected);
    QFETCH(QString, newName);
    QFETCH(QList<QByteArray>, names);
    QFETCH(QByteArray, selectedName);

    // Written unsorted, while the rows count from the sorted order ALFA, BETA, GAMMA. The
    // scrolling board is used because its names carry no padding.
    MainWindow &window = start(IniText(1, 2), {"GAMMA", "ALFA", "BETA"});
    list()->setItemIndex(selected);

    GuiTest::answerNextModal([&](QWidget *modal) {
        Retype(static_cast<EditPharmacyDialog *>(modal)->firstLineEdit(), newName);
        QVERIFY(GuiTest::click(modal, QStringLiteral("changeButton")));
    });
    QVERIFY(GuiTest::click(&window, QStringLiteral("editPharmacyButton")));

    QCOMPARE(Names(window.pharmacyList()), names);
    const int expected = selected < 0 ? 0 : selected;
    QCOMPARE(list()->itemIndex(), expected);
    QCOMPARE(window.pharmacyList().name(expected), selectedName);
}

void TestPharmacies::mouseButtonsOnTheList_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row"); // -1: below the last item
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("selectedWhileOpen");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<int>("selectedAfter");

    // A right press on the empty area clears the selection, and the command then falls back to the
    // first item: "ALFA" is shown while the index is -1. Renamed to "ZMIANA" it sorts last, and
    // index 0 is selected.
    QTest::newRow("right button below the last item")
        << int(Qt::RightButton) << -1 << "ALFA" << -1
        << QList<QByteArray>{"BETA", "GAMMA", "ZMIANA"} << 0;
    QTest::newRow("right button on an item")
        << int(Qt::RightButton) << 2 << "GAMMA" << 2
        << QList<QByteArray>{"ALFA", "BETA", "ZMIANA"} << 2;
    // An empty "opened" means that no dialog may open. The -1 for the selection while open is not
    // compared in this row.
    QTest::newRow("left button only selects")
        << int(Qt::LeftButton) << 2 << "" << -1 << QList<QByteArray>{"ALFA", "BETA", "GAMMA"}
        << 2;
}

void TestPharmacies::mouseButtonsOnTheList()
{
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(QString, opened);
    QFETCH(int, selectedWhileOpen);
    QFETCH(QList<QByteArray>, names);
    QFETCH(int, selectedAfter);

    MainWindow &window = start(IniText(1, 2), {"ALFA", "BETA", "GAMMA"});
    ListBox *pharmacies = list();
    // Item 1 is the expected selection of no row, so a press that leaves the selection alone
    // fails.
    pharmacies->setItemIndex(1);
    // For row -1 the point lies 20 pixels below the last item's lower edge and 10 to the right of
    // its left edge. The itemAt() comparison confirms that the point really hits what the row
    // means.
    const QPoint at = row >= 0
        ? pharmacies->visualRect(pharmacies->model()->index(row, 0)).center()
        : pharmacies->visualRect(pharmacies->model()->index(2, 0)).bottomLeft() + QPoint(10, 20);
    QCOMPARE(pharmacies->itemAt(at), row);

    QString shownName;
    // -2 is no possible index, while -1 is an expected one, so a dialog that was not answered
    // cannot pass for "nothing selected".
    int selectedThen = -2;
    std::unique_ptr<ModalWatch> watch;
    if (opened.isEmpty()) {
        watch = std::make_unique<ModalWatch>();
    } else {
        GuiTest::answerNextModal([&](QWidget *modal) {
            // The dialog opened while the button was down, so the release
            // reaches the dialog, not the list.
            QTest::mouseRelease(modal, Qt::MouseButton(button), {}, QPoint(1, 1));
            shownName = Look(modal).field1;
            // Read before the change is confirmed, since confirming sets the selection again.
            selectedThen = pharmacies->itemIndex();
            Retype(static_cast<EditPharmacyDialog *>(modal)->firstLineEdit(),
                   QStringLiteral("ZMIANA"));
            QVERIFY(GuiTest::click(modal, QStringLiteral("changeButton")));
        });
    }
    // The press alone must open the dialog. There is no waiting for it afterwards, so the answer
    // has to be arranged before this line and given before the press returns.
    QTest::mousePress(pharmacies->viewport(), Qt::MouseButton(button), {}, at);

    if (watch) {
        QTest::mouseRelease(pharmacies->viewport(), Qt::MouseButton(button), {}, at);
        QTest::qWait(30);
        QCOMPARE(watch->opened(), QString());
    } else {
        QCOMPARE(shownName, opened);
        QCOMPARE(selectedThen, selectedWhileOpen);
    }
    QCOMPARE(Names(window.pharmacyList()), names);
    QCOMPARE(pharmacies->itemIndex(), selectedAfter);
}

void TestPharmacies::modifyOnAnEmptyListFails_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << "editPharmacyAction";
    // "right button" is no object name; the test recognises it and presses on the list instead of
    // triggering an action.
    QTest::newRow("right button") << "right button";
}

void TestPharmacies::modifyOnAnEmptyListFails()
{
    QFETCH(QString, how);

    MainWindow &window = start(IniText(0, 2), {});
    QCOMPARE(window.pharmacyList().count(), 0);

    // Catches an edit dialog that opens in spite of the empty list, but leaves the expected error
    // box for closeErrorBoxes() to read.
    ModalWatch watch;
    if (how == QLatin1String("right button")) {
        QTest::mousePress(list()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseRelease(list()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    } else {
        QVERIFY(GuiTest::trigger(&window, how));
    }
    QTest::qWait(30);

    QCOMPARE(watch.opened(), QString());
    // The 0 in the message is the fallback to the first item: nothing is selected, so the command
    // asks for item 0 of a list that has none. Exactly one box is expected.
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{"List index out of bounds (0)."});
    QCOMPARE(window.pharmacyList().count(), 0);
}

void TestPharmacies::deleteAsksAndSelectsTheLast_data()
{
    QTest::addColumn<QList<QByteArray>>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer"); // empty: no dialog may open
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<QByteArray>>("after");
    QTest::addColumn<int>("selectedAfter");

    const QList<QByteArray> four = {"ALFA", "BETA", "GAMMA", "\xA3\xD3" "D\x8F"};
    // Deleting index 1 of 4 leaves 3 names, and the last of them, index 2, is selected rather than
    // the neighbour that moved up.
    QTest::newRow("middle item: the last is selected")
        << four << 1 << "yesButton" << "BETA"
        << QList<QByteArray>{"ALFA", "GAMMA", "\xA3\xD3" "D\x8F"} << 2;
    QTest::newRow("Polish name shown, the new last selected")
        << four << 3 << "yesButton" << QStringLiteral("ŁÓDŹ")
        << QList<QByteArray>{"ALFA", "BETA", "GAMMA"} << 2;
    // The last index of an empty list is 0 - 1 = -1, which is also the list's value for no
    // selection.
    QTest::newRow("only item: nothing selected")
        << QList<QByteArray>{"ALFA"} << 0 << "yesButton" << "ALFA" << QList<QByteArray>{} << -1;
    QTest::newRow("answered Nie") << four << 1 << "noButton" << "BETA" << four << 1;
    // Unlike modifying, deleting does not fall back to the first item: without a selection nothing
    // is asked and nothing goes.
    QTest::newRow("nothing selected") << four << -1 << "" << "" << four << -1;
}

void TestPharmacies::deleteAsksAndSelectsTheLast()
{
    QFETCH(QList<QByteArray>, before);
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QList<QByteArray>, after);
    QFETCH(int, selectedAfter);

    MainWindow &window = start(IniText(1, 2), before);
    list()->setItemIndex(selected);

    QString caption, question, field;
    std::unique_ptr<ModalWatch> watch;
    if (answer.isEmpty()) {
        watch = std::make_unique<ModalWatch>();
    } else {
        GuiTest::answerNextModal([&](QWidget *modal) {
            caption = modal->windowTitle();
            question = modal->findChild<QLabel *>(QStringLiteral("questionLabel"))->text();
            // The name is shown decoded, so the bytes A3 D3 44 8F must appear as "ŁÓDŹ".
            field = modal->findChild<QLineEdit *>(QStringLiteral("subjectEdit"))->text();
            QVERIFY(GuiTest::click(modal, answer));
        });
    }
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("deletePharmacyAction")));

    if (watch) {
        QTest::qWait(30);
        QCOMPARE(watch->opened(), QString());
    } else {
        QCOMPARE(caption, QStringLiteral("Potwierdź usunięcie Apteki"));
        QCOMPARE(question, QStringLiteral("Czy na pewno chcesz usunąć Aptekę:"));
        QCOMPARE(field, shown);
    }
    QCOMPARE(Names(window.pharmacyList()), after);
    QCOMPARE(list()->itemIndex(), selectedAfter);
}

void TestPharmacies::hintFollowsThePointer()
{
    const QByteArray longName = "APTEKA POD OR\xA3" "EM    UL. D\xA3UGA 15 LOK 2";
    const QString longText = Cp1250::toUnicode(longName);
    // Sorted, the blank name is row 0, the long one row 1 and "ZDROJ" row 2; the rows used below
    // rely on that order.
    MainWindow &window = start(IniText(0, 2), {"", longName, "ZDROJ"});
    ListBox *pharmacies = list();
    const auto rowAt = [pharmacies](int row) {
        return pharmacies->visualRect(pharmacies->model()->index(row, 0)).center();
    };
    const QPoint below = pharmacies->visualRect(pharmacies->model()->index(2, 0)).bottomLeft()
        + QPoint(10, 30);
    // A lambda, so that the hint is read afresh after each move of the pointer.
    const auto hint = [pharmacies] { return Hint::text(pharmacies); };

    // Hints off (as started): the full name under the pointer.
    GUI_FIND(QAction, hints, &window, QStringLiteral("showHintsAction"));
    QVERIFY(!hints->isChecked());
    QTest::mouseMove(pharmacies->viewport(), rowAt(1));
    QCOMPARE(hint(), longText);
    QCOMPARE(pharmacies->toolTip(), longText);
    // Leaving the items for the empty area keeps the hint of the last item pointed at.
    QTest::mouseMove(pharmacies->viewport(), below);
    QCOMPARE(hint(), longText);

    // A blank name gives an empty hint, and the next name shows again.
    QTest::mouseMove(pharmacies->viewport(), rowAt(0));
    QCOMPARE(hint(), QString());
    QTest::mouseMove(pharmacies->viewport(), rowAt(2));
    QCOMPARE(hint(), QStringLiteral("ZDROJ"));
    QCOMPARE(pharmacies->toolTip(), QStringLiteral("ZDROJ"));

    // Hints on: how to use the list, wherever the pointer is.
    const QString howTo =
        QStringLiteral("Przeciągnij wybraną aptekę do odpowiedniego okienka aptek dyżurujących.");
    hints->setChecked(true);
    QTest::mouseMove(pharmacies->viewport(), rowAt(1));
    QCOMPARE(hint(), howTo);
    QCOMPARE(pharmacies->toolTip(), howTo);
    // Overwrites the hint, so that the next move has to set it again. Otherwise the last
    // comparison could pass on the text left from the move before.
    Hint::setText(pharmacies, QStringLiteral("x"));
    QTest::mouseMove(pharmacies->viewport(), below);
    QCOMPARE(hint(), howTo);
}

// "Modyfikuj" on a first line padded to 20: the cursor at its end has room
// for more, and Enter confirms as it does in "Dodaj".
void TestPharmacies::typingAtTheEndOfAPaddedLineAndEnterConfirm()
{
    MainWindow &window = start(IniText(0, 2), {"APTEKA" + Spaces(14) + "RYNEK 1"});
    list()->setItemIndex(0);

    // Starts at a value that differs from mrOk, so that a dialog that was not answered fails the
    // comparison.
    int result = -1;
    GuiTest::answerNextModal([&](QWidget *modal) {
        UpperCaseEdit *first = static_cast<EditPharmacyDialog *>(modal)->firstLineEdit();
        first->setFocus();
        // End lands right after "APTEKA", because the 14 stored padding spaces are not shown. If
        // they were, the field would already be full at 20 and the typed text would find no room.
        QTest::keyClick(first, Qt::Key_End);
        GuiTest::typeText(first, QStringLiteral(" nowa"));
        QTest::keyClick(first, Qt::Key_Return);
        // Read straight after Enter, while still in the lambda: the key must have closed the
        // dialog with its result by then.
        result = static_cast<QDialog *>(modal)->result();
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("editPharmacyAction")));

    QCOMPARE(result, int(mrOk));
    QVERIFY(!window.dialogs().editPharmacy->isVisible());
    // 6 letters and the 5 typed characters make 11, so the padding shrinks from 14 to 9 spaces and
    // "RYNEK 1" still starts at byte 20.
    QCOMPARE(Names(window.pharmacyList()), QList<QByteArray>{"APTEKA NOWA" + Spaces(9) + "RYNEK 1"});
}

void TestPharmacies::roomIsShownAndALongPasteIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("boardKind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");    // the first line's room label after the paste
    QTest::addColumn<QString>("refused"); // empty: the paste went in

    const QString tooLong = QStringLiteral("APTEKA DBAM O ZDROWIE"); // 21: a house number would be lost
    const QString refused21 = QStringLiteral("Nie wklejono tekstu: ma 21 znaków, a w polu zmieści się jeszcze 20.");
    // A refused paste leaves the field as it was, so the label still says 20; cutting the text to
    // fit would have given 0.
    QTest::newRow("Dodaj, 21 characters into 20") << "addPharmacyAction" << 0 << tooLong
                                                   << "Pozostało znaków: 20" << refused21;
    QTest::newRow("Modyfikuj, 21 characters into 20") << "editPharmacyAction" << 0 << tooLong
                                                       << "Pozostało znaków: 20" << refused21;
    QTest::newRow("Dodaj, 20 characters fit") << "addPharmacyAction" << 0 << QStringLiteral("APTEKA DBAM O ZDROWI")
                                              << "Pozostało znaków: 0" << "";
    // The same 21 characters fit the 40 of the scrolling board's field and leave 40 - 21 = 19.
    QTest::newRow("Dodaj, scrolling board: 21 of 40") << "addPharmacyAction" << 1 << tooLong
                                                      << "Pozostało znaków: 19" << "";
}

// The room label beside each field says how many characters may still be
// typed, readably; a paste longer than that goes in whole or not at all, and
// the dialog says why.
void TestPharmacies::roomIsShownAndALongPasteIsRefused()
{
    QFETCH(QString, command);
    QFETCH(int, boardKind);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QFETCH(QString, refused);

    MainWindow &window = start(IniText(boardKind, 2), {"APTEKA" + Spaces(14)});
    list()->setItemIndex(0);
    // The clipboard is shared by the whole application, so it is filled anew in each row.
    QGuiApplication::clipboard()->setText(pasted);

    QString before;
    QString after;
    QString message;
    QString field;
    GuiTest::answerNextModal([&](QWidget *modal) {
        auto *dialog = static_cast<NameDialog *>(modal);
        UpperCaseEdit *first = dialog->firstLineEdit();
        // "Modyfikuj" opens with "APTEKA" in the field, which would leave room for 14. Clearing it
        // gives both commands the same start, the full 20 or 40.
        first->clear();
        auto *room = modal->findChild<QLabel *>(QStringLiteral("firstLineRoomLabel"));
        auto *notice = modal->findChild<QLabel *>(QStringLiteral("pasteRefusedLabel"));
        QVERIFY(room && notice);
        before = room->text();
        first->setFocus();
        QTest::keySequence(first, QKeySequence::Paste);
        after = room->text();
        field = first->text();
        message = notice->text();
        // What a person sees: both labels shown inside the dialog, their text
        // whole.
        for (QLabel *label : {room, notice}) {
            QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
            // The label's rectangle is translated into the dialog's coordinates; a label cut off
            // at the edge would still count as visible.
            QVERIFY(modal->rect().contains(QRect(label->mapTo(modal, QPoint(0, 0)), label->size())));
        }
        // The room label has to fit on one line, so its width is what matters; the notice wraps,
        // so for it the height is compared.
        QVERIFY(room->fontMetrics().horizontalAdvance(room->text()) <= room->width());
        if (!message.isEmpty()) {
            // Measures the height of the message wrapped at the label's present width. The 1000 is
            // just a generous bound for the layout, not an expected height.
            const QRect needed = notice->fontMetrics().boundingRect(QRect(0, 0, notice->width(), 1000),
                                                                    Qt::TextWordWrap, message);
            QVERIFY2(needed.height() <= notice->height(), qPrintable(message));
        }
        // Typing clears the message.
        GuiTest::typeText(first, QStringLiteral("X"));
        QVERIFY(notice->text().isEmpty());
        // Leaves by the cancel button, so the typed and pasted text is not confirmed as a name.
        QVERIFY(GuiTest::click(modal, QStringLiteral("cancelButton")));
    });
    QVERIFY(GuiTest::trigger(&window, command));

    QCOMPARE(before, boardKind == 0 ? QStringLiteral("Pozostało znaków: 20") : QStringLiteral("Pozostało znaków: 40"));
    QCOMPARE(after, left);
    // All or nothing: the field holds the complete pasted text or stays empty, never a shortened
    // piece.
    QCOMPARE(field, refused.isEmpty() ? pasted : QString());
    // Just the beginning of the message is compared, up to the two counts, so what the dialog adds
    // after it may change freely.
    if (refused.isEmpty())
        QVERIFY(message.isEmpty());
    else
        QVERIFY2(message.startsWith(refused), qPrintable(message));
}

ORVANTA_TEST_MAIN(TestPharmacies)
#include "tst_Pharmacies.moc"
