// The dialogs: their texts, the modal result each way of closing them gives
// (buttons, Enter, Escape, the close box), their fields, and the radio groups
// of the settings dialog.
#include "../support/ManualClock.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/settings/AboutDialog.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/sending/BoardTextDialog.h"
#include "ui/controls/ConfirmDialog.h"
#include "ui/Dialogs.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/MainWindow.h"
#include "ui/controls/ModalDialog.h"
#include "ui/controls/RadioGroup.h"
#include "ui/duties/SaveChangesDialog.h"
#include "ui/sending/SendProgressDialog.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Carries out `steps` on the dialog once it is shown modally: "enter",
// "escape", "close" (the close box) or the name of a button to click.
void answer(const QStringList &steps)
{
    // This only leaves the steps waiting and returns at once: they run when the next modal dialog
    // is up, so the call must come before exec(). The list is captured by copy because the
    // caller's own may be gone by then.
    GuiTest::answerNextModal([steps](QWidget *modal) {
        for (const QString &step : steps) {
            // Looked up anew for every step, since the step before may have moved the focus. Keys
            // go to the widget that has it, as they do from a real keyboard, or to the dialog
            // itself when no child has it.
            QWidget *focus = modal->focusWidget() ? modal->focusWidget() : modal;
            // The three words are tried first, so a button named like one of them could not be
            // reached. Anything else is taken as an object name, and a name that cannot be clicked
            // fails the test.
            if (step == QLatin1String("enter"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (step == QLatin1String("escape"))
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (step == QLatin1String("close"))
                modal->close();
            else
                QVERIFY(GuiTest::click(modal, step));
        }
    });
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls init() and cleanup()
// around each of them, and around each row where a function has a partner ending in _data. So
// every row of modalResults, for one, gets a program of its own, and no test may count on what an
// earlier one left in a dialog.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdInTheirOrder();
    void texts_data();
    void texts();
    void modalResults_data();
    void modalResults();
    void nameDialogsFieldsAndFocus();
    void textDialogKeepsItsFieldsBetweenUses();
    void questionIsSetByEachUse();
    void settingsDialogLooks();
    void radioGroupPresets_data();
    void radioGroupPresets();

private:
    // Finds a dialog by object name and type together and gives null when either does not fit,
    // hence the QVERIFY after most calls. The pointer is borrowed from the window and lasts until
    // cleanup().
    template <class T>
    T *dialog(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }

    std::unique_ptr<GuiTest::Program> m_program;
    // Points into what m_program started and owns nothing, so it is valid only between init() and
    // cleanup().
    MainWindow *m_window = nullptr;
};

// Fresh dialogs for every test: a dialog remembers where its focus was, and
// Enter clicks the button that has the focus.
void TestDialogs::init()
{
    // cleanup() has already emptied m_program. Without that, two programs would live side by side
    // for a moment, as the assignment builds the new one before it destroys the old.
    m_program = std::make_unique<GuiTest::Program>();
    m_window = &m_program->start();
}

void TestDialogs::cleanup()
{
    // QtTest calls this after a failed test too, so a dialog left in an odd state goes away with
    // its program. The window pointer is cleared because it would otherwise dangle.
    m_program.reset();
    m_window = nullptr;
}

void TestDialogs::createdInTheirOrder()
{
    QStringList names;
    // children() lists direct children in the order they were added, so the names come out in the
    // order of creation. A dialog given another parent would be missing here.
    for (QObject *child : m_window->children())
        if (qobject_cast<QDialog *>(child))
            names << child->objectName();
    QCOMPARE(names, (QStringList{"AddPharmacyDialog", "EditPharmacyDialog", "ConfirmDialog",
                                 "BoardTextDialog", "SaveChangesDialog", "AboutDialog",
                                 "SendProgressDialog", "SettingsDialog"}));
    // The window holds the same dialogs.
    const MainWindow::Dialogs &d = m_window->dialogs();
    // Must keep the order of the names above, because the loop pairs the two lists by index: 0 is
    // addPharmacy with "AddPharmacyDialog", 7 is settings with "SettingsDialog".
    const QList<QObject *> handed = {d.addPharmacy, d.editPharmacy, d.confirm,      d.boardText,
                                     d.saveChanges, d.about,        d.sendProgress, d.settings};
    // names[i] stays in range because the comparison above has already ended the test unless there
    // are exactly eight names.
    for (int i = 0; i < handed.size(); ++i)
        QCOMPARE(handed[i], m_window->findChild<QDialog *>(names[i]));
    // The dialogs exist from the start but stay hidden until they are used.
    QVERIFY(!dialog<QDialog>("AddPharmacyDialog")->isVisible());
}

void TestDialogs::texts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control"); // empty: the caption
    QTest::addColumn<QString>("text");

    // Object names are plain ASCII and are read as Latin-1 below; the texts hold Polish letters
    // and must go through fromUtf8, or "Dodaj Aptekę" would come out garbled.
    const QList<std::array<const char *, 3>> rows = {
        {"AddPharmacyDialog", "", "Dodaj Aptekę do listy"},
        {"AddPharmacyDialog", "promptLabel", "Wpisz nazwę apteki"},
        {"AddPharmacyDialog", "addButton", "Dodaj"},
        {"AddPharmacyDialog", "cancelButton", "Anuluj"},
        {"EditPharmacyDialog", "", "Modyfikuj nazwę Apteki"},
        {"EditPharmacyDialog", "promptLabel", "Zmień nazwę apteki"},
        {"EditPharmacyDialog", "changeButton", "Zmień"},
        {"EditPharmacyDialog", "cancelButton", "Anuluj"},
        {"ConfirmDialog", "yesButton", "Tak"},
        {"ConfirmDialog", "noButton", "Nie"},
        {"BoardTextDialog", "cancelButton", "Anuluj"},
        {"SaveChangesDialog", "", "Zapisywanie listy dyżurów"},
        {"SaveChangesDialog", "changedLabel", "Lista dyżurów została zmieniona, a nie została zapisana"},
        {"SaveChangesDialog", "questionLabel", "Zapisać nową listę ?"},
        {"SaveChangesDialog", "yesButton", "Tak"},
        {"SaveChangesDialog", "noButton", "Nie"},
        {"SaveChangesDialog", "cancelButton", "Anuluj"},
        {"AboutDialog", "", "Informacje o programie"},
        {"AboutDialog", "versionLabel", "Program Orvanta v 2.3"},
        {"AboutDialog", "makerLabel", "Zespół Orvanta"},
        {"AboutDialog", "addressLabel", "00-950 Warszawa, ul. Apteczna 1"},
        {"AboutDialog", "phoneLabel", "Telefon 22 100 20 30 lub 600 100 200"},
        {"AboutDialog", "okButton", "OK"},
        {"SettingsDialog", "", "Ustawienia"},
        {"SettingsDialog", "warningLabel", "Ostrzeżenie !"},
        {"SettingsDialog", "warningTextLabel",
         " Zmiana poniższych ustawień może spowodować nieprawidłowe działanie tablicy"},
        {"SettingsDialog", "boardKindGroup", "Rodzaj tablicy"},
        {"SettingsDialog", "portGroup", "Port COM"},
        {"SettingsDialog", "sendAtHourGroup", "Wysyłanie"},
        {"SettingsDialog", "exactDateOnlyGroup", "Dyżur obowiązuje"},
        {"SettingsDialog", "dutyHoursGroup", "Godziny dyżuru"},
        {"SettingsDialog", "weekdayHoursLabel", "poniedziałek–piątek"},
        {"SettingsDialog", "saturdayHoursLabel", "sobota"},
        {"SettingsDialog", "holidayHoursLabel", "niedziela i święta"},
        {"SettingsDialog", "holidayNoneCheck", "brak"},
        {"AddPharmacyDialog", "telephoneLabel", "Telefon"},
        {"EditPharmacyDialog", "telephoneLabel", "Telefon"},
        {"SettingsDialog", "saveButton", "Zapamiętaj"},
        {"SettingsDialog", "cancelButton", "Anuluj"},
    };
    // *control looks at the first character, which is the terminator for an empty name. The row is
    // then called, for example, "AboutDialog caption" rather than "AboutDialog ", so a failure
    // says what was compared. The values are streamed in the order of the columns.
    for (const auto &[dialog, control, text] : rows)
        QTest::addRow("%s %s", dialog, *control ? control : "caption")
            << QString::fromLatin1(dialog) << QString::fromLatin1(control)
            << QString::fromUtf8(text);
}

void TestDialogs::texts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, text);

    GUI_FIND(QDialog, window, m_window, dialog);
    // An empty name singles out no control, so the row ends here with the window's title.
    if (control.isEmpty()) {
        QCOMPARE(window->windowTitle(), text);
        return;
    }
    GUI_FIND(QWidget, widget, window, control);
    // The text is kept under a different property in each kind of widget. QAbstractButton covers
    // the push buttons and also the check box "holidayNoneCheck"; QGroupBox answers with its
    // title. A control of another kind fails the row instead of passing with nothing compared.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(group->title(), text);
    else
        QFAIL("no text to compare");
}

void TestDialogs::modalResults_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");

    // Steps are separated by commas, so one row can carry a sequence; a single word such as
    // "enter" becomes a list of one.
    const auto row = [](const char *dialog, const char *steps, int result) {
        QTest::addRow("%s %s", dialog, steps)
            << QString::fromLatin1(dialog) << QString::fromLatin1(steps).split(u',') << result;
    };
    // Each of these dialogs yields five rows below, twenty in all. ConfirmDialog belongs here
    // although its buttons say "Tak" and "Nie": it answers mrOk and mrCancel, not mrYes and mrNo.
    const QList<std::array<const char *, 3>> okAndCancel = {
        {"AddPharmacyDialog", "addButton", "cancelButton"},
        {"ConfirmDialog", "yesButton", "noButton"},
        {"BoardTextDialog", "confirmButton", "cancelButton"},
        {"SettingsDialog", "saveButton", "cancelButton"},
    };
    for (const auto &[name, ok, cancel] : okAndCancel) {
        row(name, ok, mrOk);
        row(name, cancel, mrCancel);
        row(name, "enter", mrOk);
        row(name, "escape", mrCancel);
        row(name, "close", mrCancel);
    }
    // "Zmień" is the default button, as "Dodaj" is: Enter confirms.
    row("EditPharmacyDialog", "changeButton", mrOk);
    row("EditPharmacyDialog", "cancelButton", mrCancel);
    row("EditPharmacyDialog", "enter", mrOk);
    row("EditPharmacyDialog", "escape", mrCancel);
    row("EditPharmacyDialog", "close", mrCancel);
    // Three answers are told apart here, so "noButton" gives mrNo, while the button of the same
    // name in ConfirmDialog gives mrCancel. Code that handles the result cannot treat the two
    // dialogs alike.
    row("SaveChangesDialog", "yesButton", mrYes);
    row("SaveChangesDialog", "noButton", mrNo);
    row("SaveChangesDialog", "cancelButton", mrCancel);
    row("SaveChangesDialog", "enter", mrYes);
    // Escape keeps the window open, as "Anuluj" does, rather than discard.
    row("SaveChangesDialog", "escape", mrCancel);
    row("SaveChangesDialog", "close", mrCancel);
    row("AboutDialog", "okButton", mrOk);
    row("AboutDialog", "enter", mrOk);
}

void TestDialogs::modalResults()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, steps);
    QFETCH(int, result);

    GUI_FIND(QDialog, window, m_window, dialog);
    // Has to precede exec(), which does not return until the dialog is closed; set up afterwards,
    // the steps would never be reached.
    answer(steps);
    QCOMPARE(window->exec(), result);
    // A closed dialog is only hidden, not destroyed, and the window keeps it for the next use.
    QVERIFY(!window->isVisible());
}

void TestDialogs::nameDialogsFieldsAndFocus()
{
    auto *add = dialog<AddPharmacyDialog>("AddPharmacyDialog");
    QVERIFY(add);
    QCOMPARE(add->firstLineEdit()->typingLimit(), 20);
    QCOMPARE(add->secondLineEdit()->typingLimit(), 20);
    // The order Tab takes: the room labels beside the fields take no focus.
    QWidget *chain = add->firstLineEdit();
    QStringList order;
    // The focus chain is a ring, so coming back to firstLineEdit ends the walk when fewer than
    // four widgets take Tab. The size is tested first, which stops the walk at the fourth name.
    // Widgets without Tab focus are stepped over, not counted.
    while (order.size() < 4 && (chain = chain->nextInFocusChain()) != add->firstLineEdit())
        if (chain->focusPolicy() & Qt::TabFocus)
            order << chain->objectName();
    QCOMPARE(order, (QStringList{"secondLineEdit", "telephoneEdit", "addButton", "cancelButton"}));

    // Every showing starts in firstLineEdit, wherever the focus was left.
    for (int use = 0; use < 2; ++use) {
        // The first round leaves the focus on cancelButton on purpose; the second then shows that
        // the dialog moves it back to firstLineEdit by itself.
        GuiTest::answerNextModal([](QWidget *modal) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("firstLineEdit"));
            modal->findChild<QWidget *>(QStringLiteral("cancelButton"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(add->exec(), int(mrCancel));
    }

    // The first argument is the typing limit of the first field, the second whether the second
    // field can be used. Calling it with (40, false) and then (20, true) checks that a later use
    // undoes what an earlier one switched off.
    add->prepareFields(40, false);
    QCOMPARE(add->firstLineEdit()->typingLimit(), 40);
    QVERIFY(!add->secondLineEdit()->isEnabled());
    add->prepareFields(20, true);
    QVERIFY(add->secondLineEdit()->isEnabled());

    auto *modify = dialog<EditPharmacyDialog>("EditPharmacyDialog");
    QVERIFY(modify);
    // Unlike the adding dialog, which starts at 20, this one has 0 in its first field until
    // prepareFields sets the limit.
    QCOMPARE(modify->firstLineEdit()->typingLimit(), 0);
    QCOMPARE(modify->secondLineEdit()->typingLimit(), 20);
    modify->prepareFields(20, false);
    QCOMPARE(modify->firstLineEdit()->typingLimit(), 20);
    QVERIFY(!modify->secondLineEdit()->isEnabled());
}

void TestDialogs::textDialogKeepsItsFieldsBetweenUses()
{
    auto *text = dialog<BoardTextDialog>("BoardTextDialog");
    QVERIFY(text);
    text->setCaption(QStringLiteral("Wpisz tekst do wysłania"));
    text->setButtonCaption(QStringLiteral("Wyślij"));
    QCOMPARE(text->windowTitle(), QStringLiteral("Wpisz tekst do wysłania"));
    GUI_FIND(QPushButton, send, text, QStringLiteral("confirmButton"));
    QCOMPARE(send->text(), QStringLiteral("Wyślij"));
    // Switched off once, before both showings, and looked at after the second: exec() must not
    // enable it again.
    text->field(4)->setEnabled(false);

    // The first use types into field 1 and gives up with Escape. The text has to outlast that
    // cancel, since the second use types nothing and only confirms.
    GuiTest::answerNextModal([text](QWidget *) {
        text->field(1)->setFocus();
        GuiTest::typeText(text->field(1), QStringLiteral("dyżur"));
        QTest::keyClick(text->field(1), Qt::Key_Escape);
    });
    QCOMPARE(text->exec(), int(mrCancel));

    GuiTest::answerNextModal(
        [](QWidget *modal) { QVERIFY(GuiTest::click(modal, "confirmButton")); });
    QCOMPARE(text->exec(), int(mrOk));
    // Typed as "dyżur" and read as "DYŻUR": the field raises the letters, the Polish one included.
    QCOMPARE(text->field(1)->text(), QStringLiteral("DYŻUR"));
    QVERIFY(!text->field(4)->isEnabled());
    // Fields are numbered from 1, so the last is kFieldCount itself and the loop must include it.
    for (int n = 1; n <= BoardTextDialog::kFieldCount; ++n)
        QCOMPARE(text->field(n)->typingLimit(), 20);
}

void TestDialogs::questionIsSetByEachUse()
{
    auto *question = dialog<ConfirmDialog>("ConfirmDialog");
    QVERIFY(question);
    question->setCaption(QStringLiteral("Potwierdź usunięcie dyżuru"));
    question->setQuestion(QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"));
    question->setField(QStringLiteral("2024-02-01"));

    QCOMPARE(question->windowTitle(), QStringLiteral("Potwierdź usunięcie dyżuru"));
    GUI_FIND(QLabel, label, question, QStringLiteral("questionLabel"));
    QCOMPARE(label->text(), QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"));
    GUI_FIND(QLineEdit, field, question, QStringLiteral("subjectEdit"));
    QCOMPARE(field->text(), QStringLiteral("2024-02-01"));
    // The subject is there to be read, and the user must not be able to change what is being asked
    // about.
    QVERIFY(field->isReadOnly());
    question->show();
    // show() only asks for the window; waiting until it is exposed means the label is checked as
    // it really appears. The check answers with a text, empty when there is nothing to report,
    // which doubles as the failure message.
    QVERIFY(QTest::qWaitForWindowExposed(question));
    QVERIFY2(GuiTest::unreadable(label).isEmpty(), qPrintable(GuiTest::unreadable(label)));
    question->hide();
}

void TestDialogs::settingsDialogLooks()
{
    auto *settings = dialog<SettingsDialog>("SettingsDialog");
    QVERIFY(settings);
    // Taller than the four groups alone: the device in use, the duty hours
    // and the duty change time sit below them.
    QCOMPARE(settings->size(), QSize(420, 413));
    QCOMPARE(dialog<QDialog>("AboutDialog")->size(), QSize(352, 173));

    GUI_FIND(QLabel, warning, settings, QStringLiteral("warningLabel"));
    // pixelSize() gives -1 for a font set in points, so this also holds the label to a size in
    // pixels.
    QCOMPARE(warning->font().pixelSize(), 16);
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Tested as a flag, because the alignment may carry a vertical part as well.
    QVERIFY(warning->alignment() & Qt::AlignHCenter);
    GUI_FIND(QLabel, note, settings, QStringLiteral("warningTextLabel"));
    QCOMPARE(note->palette().color(QPalette::WindowText), QColor(Qt::red));
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    for (const QLabel *shown : {warning, note})
        QVERIFY2(GuiTest::unreadable(shown).isEmpty(), qPrintable(GuiTest::unreadable(shown)));
    settings->hide();

    struct Group
    {
        RadioGroup *group;
        QStringList items;
        QString hint;
    };
    const QList<Group> groups = {
        {settings->boardKindGroup(),
         {QStringLiteral("Tablica dwuwierszowa"), QStringLiteral("Tablica przewijana")},
         QStringLiteral("Pozwala wybrać rodzaj zainstalowanej tablicy dyżurów.")},
        {settings->portGroup(),
         {QStringLiteral("COM 1"), QStringLiteral("COM 2")},
         QStringLiteral("Pozwala zmienić port do którego jest podłączona tablica dyżurów.")},
        {settings->sendAtHourGroup(),
         {QStringLiteral("Przy uruchomieniu programu"), QStringLiteral("O określonej godzinie")},
         QStringLiteral("Pozwala wybrać sposób uaktualniania informacji na tablicy.")},
        {settings->exactDateOnlyGroup(),
         {QStringLiteral("Od wybranego dnia"), QStringLiteral("Tylko wybranego dnia")},
         QStringLiteral("Pozwala określić czas obowiązywania dyżuru.")},
    };
    // The order of the items matters as much as their words, since a choice is handled by its
    // index. Comparing button(1) with items[1] ties the buttons to that same numbering.
    for (const Group &g : groups) {
        QCOMPARE(g.group->items(), g.items);
        QCOMPARE(g.group->toolTip(), g.hint);
        QCOMPARE(g.group->button(1)->text(), g.items[1]);
    }
    // Board kind upper left, port upper right, sending lower left, validity
    // lower right.
    const auto at = [](const RadioGroup *g) { return g->geometry().center(); };
    // Only the positions relative to each other are checked, with y growing downwards, so the
    // groups may be shifted or resized as long as the two by two arrangement stays.
    QVERIFY(at(settings->boardKindGroup()).x() < at(settings->portGroup()).x());
    QVERIFY(at(settings->boardKindGroup()).y() < at(settings->sendAtHourGroup()).y());
    QVERIFY(at(settings->sendAtHourGroup()).x() < at(settings->exactDateOnlyGroup()).x());
    QVERIFY(at(settings->portGroup()).y() < at(settings->exactDateOnlyGroup()).y());
}

void TestDialogs::radioGroupPresets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("chosen");

    // With two items the index can be -1, 0 or 1. Presets outside that are drawn to the nearest
    // end: 2 and 7 become 1, -3 becomes -1.
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 1 << 1;
    QTest::newRow("beyond the last") << 2 << 1;
    QTest::newRow("far beyond") << 7 << 1;
    QTest::newRow("none") << -1 << -1;
    QTest::newRow("below none") << -3 << -1;
}

void TestDialogs::radioGroupPresets()
{
    QFETCH(int, preset);
    QFETCH(int, chosen);

    RadioGroup *port = dialog<SettingsDialog>("SettingsDialog")->portGroup();
    // From either state, so that "none" has a choice to clear.
    for (int before : {0, 1}) {
        // Sets a known choice first. With preset -1 after 0, chosen is -1, so item == chosen is
        // false for both buttons and both must be unchecked; a group that merely ignored the
        // preset would still show item 0.
        port->setItemIndex(before);
        port->setItemIndex(preset);
        QCOMPARE(port->itemIndex(), chosen);
        for (int item = 0; item < 2; ++item)
            QCOMPARE(port->button(item)->isChecked(), item == chosen);
    }

    // A choice of the user's is read back.
    port->setItemIndex(-1);
    // The group was cleared just before, so the 1 read back can come only from the click.
    port->button(1)->click();
    QCOMPARE(port->itemIndex(), 1);
}

// The .moc file is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
ORVANTA_TEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
