// The duty list commands and the date field of the main window: storing the
// slots under the entered date (new, replaced after "Tak", kept after "Nie"),
// deleting the selected duty (the next one shown), the date normalised on leaving the field, the
// six arrow buttons, the refusal of an incomplete date, and the menu keys Ins,
// Del and Ctrl+D acting from a field.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/duties/SlotEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

// Whether a list of so many duties shows its vertical scrollbar.
enum class ListScrolls { Never, Always, WhenRowsOverflow };

} // namespace

Q_DECLARE_METATYPE(ListScrolls)

class TestDutyList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void addStoresAllSixteenSlotsWithoutShowingThemAgain();
    void addAskedBeforeReplacing_data();
    void addAskedBeforeReplacing();
    void deleteShowsTheNextDutyOrClearsBoth_data();
    void deleteShowsTheNextDutyOrClearsBoth();
    void delInASlotAsksToDeleteTheDuty();
    void clearingTakesTheSelectionOff();
    void insWithABlankMonthDigitReportsIt();

    void typedDateIsNormalisedOnLeaving_data();
    void typedDateIsNormalisedOnLeaving();
    void incompleteDateKeepsTheFocusAndStopsTheCommands();
    void arrowButtonsStepTheDate_data();
    void arrowButtonsStepTheDate();
    void steppedDateIsADayThatExists();
    void ctrlDSelectsMonthAndDay();
    void datesShowWholeWhetherTheListScrollsOrNot_data();
    void datesShowWholeWhetherTheListScrollsOrNot();

private:
    // Starts the program on 2024-02-15 with these duties in lista.dyz.
    MainWindow &start(const std::vector<DutyRecord> &duties = {});
    MaskEdit *dateField() const;
    ListBox *dutyBox() const;
    // Puts the focus into the date field and types `typed` from its start.
    void typeIntoDate(const QString &typed) const;

    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
};

MainWindow &TestDutyList::start(const std::vector<DutyRecord> &duties)
{
    m_program = std::make_unique<GuiTest::Program>();
    if (!duties.empty())
        m_program->writeDuties(duties);
    m_window = &m_program->start();
    return *m_window;
}

void TestDutyList::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

MaskEdit *TestDutyList::dateField() const
{
    return m_window->findChild<MaskEdit *>(QStringLiteral("startDateEdit"));
}

ListBox *TestDutyList::dutyBox() const
{
    return m_window->findChild<ListBox *>(QStringLiteral("dutyList"));
}

void TestDutyList::typeIntoDate(const QString &typed) const
{
    MaskEdit *date = dateField();
    date->setFocus();
    date->setCursorPosition(0);
    GuiTest::typeText(date, typed);
}

void TestDutyList::addStoresAllSixteenSlotsWithoutShowingThemAgain()
{
    MainWindow &window = start({makeDuty(2024, 2, 10, "STARA")});
    QVERIFY(window.isListSaved());
    QCOMPARE(dutyBox()->itemIndex(), -1); // nothing dated today

    // "Dyżur własny" first: the pharmacy's own duty, then edited.
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton")));
    const QString longLine = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    window.lineSlot(1)->setText(QStringLiteral("APTEKA POD ORŁEM"));
    window.lineSlot(3)->setText(longLine);
    QVERIFY(!window.lineSlot(16)->isEnabled());
    window.lineSlot(16)->setText(QStringLiteral("OSTATNIA"));

    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));

    QCOMPARE(keysOf(window.dutyList()), (QStringList{"2024-02-10", "2024-02-15"}));
    const DutyRecord &stored = window.dutyList().record(1);
    QCOMPARE(stored.Year, 2024);
    QCOMPARE(stored.Month, 2);
    QCOMPARE(stored.Day, 15);
    QCOMPARE(stored.OwnDuty, quint8(1));
    QCOMPARE(stored.line(1), Cp1250::fromUnicode(QStringLiteral("APTEKA POD ORŁEM")));
    QCOMPARE(stored.line(2), QByteArray());
    QCOMPARE(stored.line(3), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(stored.line(16), QByteArray("OSTATNIA"));
    QCOMPARE(dutyBox()->itemIndex(), 1);
    QVERIFY(!window.isListSaved());

    // Neither the slots nor the date field were touched, and the new entry
    // was not shown again (that would have cut slot 3 to 20 characters).
    QCOMPARE(window.lineSlot(3)->text(), longLine);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-15"));
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(1));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestDutyList::addAskedBeforeReplacing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("Tak") << "yesButton" << true;
    QTest::newRow("Nie") << "noButton" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void TestDutyList::addAskedBeforeReplacing()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    MainWindow &window = start({makeDuty(2024, 2, 10, "PIERWSZA"), makeDuty(2024, 2, 15, "STARA"),
                               makeDuty(2024, 2, 20, "TRZECIA")});
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("STARA")); // today's duty shown
    QVERIFY(window.isListSaved());
    dutyBox()->setItemIndex(0);
    window.lineSlot(1)->setText(QStringLiteral("NOWA"));

    GuiTest::Confirmation asked;
    GuiTest::answerConfirmation(asked, answer);
    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));

    QVERIFY(asked.shown);
    QCOMPARE(asked.caption, QStringLiteral("Potwierdź zamianę dyżuru"));
    QCOMPARE(asked.question, QStringLiteral("Czy na pewno chcesz zamienić dyżur z dnia:"));
    QVERIFY2(asked.unreadable.isEmpty(), qPrintable(asked.unreadable));
    QCOMPARE(asked.field, QStringLiteral("2024-02-15"));

    QCOMPARE(keysOf(window.dutyList()), (QStringList{"2024-02-10", "2024-02-15", "2024-02-20"}));
    QCOMPARE(window.dutyList().record(1).line(1), QByteArray(replaced ? "NOWA" : "STARA"));
    QCOMPARE(dutyBox()->itemIndex(), replaced ? 1 : 0);
    QCOMPARE(window.isListSaved(), !replaced);
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("NOWA"));
}

void TestDutyList::deleteShowsTheNextDutyOrClearsBoth_data()
{
    QTest::addColumn<int>("selected");     // of 10, 15 and 20 February; -1: the only duty, the 15th
    QTest::addColumn<QString>("typedOver"); // typed into slot 1 before deleting; empty: none
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("keysAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("slotAfter"); // slot 1 afterwards
    QTest::addColumn<QString>("dateAfter");

    QTest::newRow("Tak: the next duty selected and shown")
        << 1 << "" << "yesButton" << QStringList{"2024-02-10", "2024-02-20"} << 1 << "OSTATNIA" << "2024-02-20";
    QTest::newRow("Tak on the last: the one before it selected and shown")
        << 2 << "" << "yesButton" << QStringList{"2024-02-10", "2024-02-15"} << 1 << "DZISIEJSZA"
        << "2024-02-15";
    QTest::newRow("Nie: nothing changes")
        << 1 << "" << "noButton" << QStringList{"2024-02-10", "2024-02-15", "2024-02-20"} << 1 << "DZISIEJSZA"
        << "2024-02-15";
    QTest::newRow("Tak on the only duty: both cleared")
        << -1 << "" << "yesButton" << QStringList{} << -1 << "" << "2024-02-15";
    QTest::newRow("Tak after typing over the slots: the typing kept, nothing selected")
        << 1 << "WPISANA" << "yesButton" << QStringList{"2024-02-10", "2024-02-20"} << -1 << "WPISANA"
        << "2024-02-15";
}

// Changed: after "Usuń z listy" the selection and the slots agree, where the
// selection used to jump to the last duty while the slots kept the deleted
// one; what the user typed into the slots is never thrown away.
void TestDutyList::deleteShowsTheNextDutyOrClearsBoth()
{
    QFETCH(int, selected);
    QFETCH(QString, typedOver);
    QFETCH(QString, answer);
    QFETCH(QStringList, keysAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QString, slotAfter);
    QFETCH(QString, dateAfter);

    std::vector<DutyRecord> duties = {makeDuty(2024, 2, 15, "DZISIEJSZA")};
    if (selected >= 0) {
        duties.insert(duties.begin(), makeDuty(2024, 2, 10, "PIERWSZA"));
        duties.push_back(makeDuty(2024, 2, 20, "OSTATNIA"));
    }
    MainWindow &window = start(duties);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-15")); // today's duty, shown at start-up
    if (selected >= 0) {
        dutyBox()->setItemIndex(selected);
        window.dutyEditor().showSelectedDuty();
    }
    if (!typedOver.isEmpty())
        window.lineSlot(1)->setText(typedOver);
    const QString deletedKey = selected == 2 ? QStringLiteral("2024-02-20") : QStringLiteral("2024-02-15");

    GuiTest::Confirmation asked;
    GuiTest::answerConfirmation(asked, answer);
    QVERIFY(GuiTest::click(&window, QStringLiteral("deleteDutyButton")));

    QVERIFY(asked.shown);
    QCOMPARE(asked.caption, QStringLiteral("Potwierdź usunięcie dyżuru"));
    QCOMPARE(asked.question, QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"));
    QVERIFY2(asked.unreadable.isEmpty(), qPrintable(asked.unreadable));
    QCOMPARE(asked.field, deletedKey);
    QCOMPARE(keysOf(window.dutyList()), keysAfter);
    QCOMPARE(dutyBox()->itemIndex(), selectedAfter);
    QCOMPARE(window.isListSaved(), answer != QLatin1String("yesButton"));
    QCOMPARE(window.lineSlot(1)->text(), slotAfter);
    QCOMPARE(dateField()->maskedText(), dateAfter);
    if (selectedAfter >= 0) // what is selected is what the slots hold
        QVERIFY(window.dutyEditor().showsDuty(window.dutyList().record(selectedAfter)));
}

// "Wyczyść dyżur" empties the slots for a new duty: no duty stays selected
// that the slots no longer show, so "Usuń z listy" has nothing to delete.
void TestDutyList::clearingTakesTheSelectionOff()
{
    MainWindow &window = start({makeDuty(2024, 2, 10, "PIERWSZA"), makeDuty(2024, 2, 15, "DZIS")});
    QCOMPARE(dutyBox()->itemIndex(), 1);
    QVERIFY(GuiTest::click(&window, QStringLiteral("clearDutyButton")));
    QCOMPARE(window.lineSlot(1)->text(), QString());
    QCOMPARE(dutyBox()->itemIndex(), -1);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-15")); // the date to add the new duty under

    // With nothing selected no question is asked (one asked would be
    // answered "Tak" and fail the test) and nothing is deleted.
    auto asked = std::make_shared<bool>(false);
    GuiTest::answerNextModal(
        [asked](QWidget *modal) {
            *asked = true;
            GuiTest::click(modal, QStringLiteral("yesButton"));
        },
        300);
    QVERIFY(GuiTest::click(&window, QStringLiteral("deleteDutyButton")));
    QTest::qWait(400);
    QVERIFY(!*asked);
    QCOMPARE(window.dutyList().count(), 2);
}

void TestDutyList::delInASlotAsksToDeleteTheDuty()
{
    MainWindow &window = start({makeDuty(2024, 2, 10, "PIERWSZA"), makeDuty(2024, 2, 15, "DZIS")});
    SlotEdit *slot = window.lineSlot(2);
    slot->setText(QStringLiteral("APTEKA"));
    slot->setFocus();
    slot->setCursorPosition(2);

    GuiTest::Confirmation asked;
    GuiTest::answerConfirmation(asked, QStringLiteral("yesButton"));
    QTest::keyClick(slot, Qt::Key_Delete);

    QCOMPARE(asked.caption, QStringLiteral("Potwierdź usunięcie dyżuru"));
    QCOMPARE(asked.field, QStringLiteral("2024-02-15"));
    QCOMPARE(keysOf(window.dutyList()), QStringList{"2024-02-10"});
    QCOMPARE(slot->text(), QStringLiteral("APTEKA"));
    QCOMPARE(window.focusWidget(), slot);
}

void TestDutyList::insWithABlankMonthDigitReportsIt()
{
    MainWindow &window = start({makeDuty(2024, 2, 10, "PIERWSZA")});
    MaskEdit *date = dateField();
    date->setFocus();
    date->setSelection(6, 1); // the month's second digit
    QTest::keyClick(date, Qt::Key_Backspace);
    QCOMPARE(date->maskedText(), QStringLiteral("2024-0 -15"));

    QTest::keyClick(date, Qt::Key_Insert);

    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{"'0 ' is not a valid integer value."});
    QCOMPARE(keysOf(window.dutyList()), QStringList{"2024-02-10"});
    QVERIFY(window.isListSaved());
    QCOMPARE(date->maskedText(), QStringLiteral("2024-0 -15"));
    QCOMPARE(QApplication::focusWidget(), date);
}

void TestDutyList::typedDateIsNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");

    QTest::newRow("day beyond February") << "2024-02-30" << "2024-02-29";
    QTest::newRow("February 29 of a leap year kept") << "2024-02-29" << "2024-02-29";
    QTest::newRow("February 29 of a common year") << "2023-02-29" << "2023-02-28";
    QTest::newRow("month above 12") << "2024-19-31" << "2024-12-31";
    QTest::newRow("first month digit 2 dropped") << "2024-29-31" << "2024-09-30";
    QTest::newRow("zeros") << "2024-00-00" << "2024-01-01";
    QTest::newRow("blank month digit") << "2024- 5-17" << "2024-05-17";
}

void TestDutyList::typedDateIsNormalisedOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);

    MainWindow &window = start();
    typeIntoDate(typed);
    QCOMPARE(dateField()->maskedText(), typed);

    QTest::mouseClick(window.lineSlot(1), Qt::LeftButton);

    QCOMPARE(QApplication::focusWidget(), window.lineSlot(1));
    QCOMPARE(dateField()->maskedText(), normalised);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestDutyList::incompleteDateKeepsTheFocusAndStopsTheCommands()
{
    MainWindow &window = start();
    MaskEdit *date = dateField();
    date->setFocus();
    date->setCursorPosition(10);
    QTest::keyClick(date, Qt::Key_Backspace);
    const QString incomplete = QStringLiteral("2024-02-1 ");
    QCOMPARE(date->maskedText(), incomplete);

    // Neither the arrow button nor "Dodaj do listy" gets the click.
    for (const char *button : {"dayUpButton", "addDutyButton"}) {
        QVERIFY(GuiTest::click(&window, QString::fromLatin1(button)));
        QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{MaskEdit::refusalMessage() + u'.'});
        QCOMPARE(QApplication::focusWidget(), date);
        QCOMPARE(date->maskedText(), incomplete);
    }
    QCOMPARE(window.dutyList().count(), 0);
    QVERIFY(window.isListSaved());
}

void TestDutyList::arrowButtonsStepTheDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stepped");

    QTest::newRow("year up") << "2024-03-15" << "yearUpButton" << "2025-03-15";
    QTest::newRow("month up from January 31") << "2024-01-31" << "monthUpButton" << "2024-02-29";
    QTest::newRow("month up from January 31, a common year") << "2023-01-31" << "monthUpButton" << "2023-02-28";
    QTest::newRow("year up from February 29") << "2024-02-29" << "yearUpButton" << "2025-02-28";
    QTest::newRow("day up from December 31") << "2024-12-31" << "dayUpButton" << "2024-01-01";
    QTest::newRow("year down from 1990") << "1990-06-10" << "yearDownButton" << "2000-06-10";
    QTest::newRow("month down from January") << "2024-01-15" << "monthDownButton" << "2024-12-15";
    QTest::newRow("day down from March 1") << "2024-03-01" << "dayDownButton" << "2024-02-29";
    // The click leaves the field first, so the typed date is normalised
    // (to February 29) before it is stepped.
    QTest::newRow("typed date normalised first") << "2024-02-30" << "dayUpButton" << "2024-03-01";
}

void TestDutyList::arrowButtonsStepTheDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, stepped);

    MainWindow &window = start();
    typeIntoDate(typed);
    QVERIFY(GuiTest::click(&window, button));

    QCOMPARE(dateField()->maskedText(), stepped);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// The arrows make only days that exist: January 31 stepped up a month is
// stored as February 29.
void TestDutyList::steppedDateIsADayThatExists()
{
    MainWindow &window = start();
    typeIntoDate(QStringLiteral("2024-01-31"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("monthUpButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));

    QCOMPARE(keysOf(window.dutyList()), QStringList{"2024-02-29"});
    QCOMPARE(window.dutyList().record(0).Month, 2);
    QCOMPARE(window.dutyList().record(0).Day, 29);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-29"));
}

void TestDutyList::ctrlDSelectsMonthAndDay()
{
    MainWindow &window = start();
    dateField()->setText(QStringLiteral("2024-05-17"));
    window.lineSlot(1)->setFocus();

    QTest::keyClick(window.lineSlot(1), Qt::Key_D, Qt::ControlModifier);

    QCOMPARE(QApplication::focusWidget(), dateField());
    QCOMPARE(dateField()->selectedText(), QStringLiteral("05-17"));
    GuiTest::typeText(dateField(), QStringLiteral("0612"));
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-06-12"));
}

void TestDutyList::datesShowWholeWhetherTheListScrollsOrNot_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<ListScrolls>("scrolls");
    QTest::newRow("empty") << 0 << ListScrolls::Never;
    // A month fills the list in the window's font on this system; where the
    // dates fit only in a smaller font (Windows' wider scrollbar), its rows
    // are lower and a month may fit without scrolling.
    QTest::newRow("a month") << 30 << ListScrolls::WhenRowsOverflow;
    QTest::newRow("more than a year") << 400 << ListScrolls::Always;
}

// The list keeps the size the window gives it; a date is never cut where
// the vertical scrollbar begins (a year of duties makes the list scroll),
// and no horizontal scrollbar appears instead. Every row shown is measured
// in the list's own font against the room its row leaves for text.
void TestDutyList::datesShowWholeWhetherTheListScrollsOrNot()
{
    QFETCH(int, count);
    QFETCH(ListScrolls, scrolls);
    std::vector<DutyRecord> duties;
    const QDate first(2027, 1, 1); // after today: none is dropped at start-up
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addDays(i);
        duties.push_back(makeDuty(date.year(), date.month(), date.day()));
    }
    start(duties);
    ListBox *list = dutyBox();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(list->size(), QSize(65, 377));
    const bool overflow = count * list->sizeHintForRow(0) > list->viewport()->height();
    QCOMPARE(list->verticalScrollBar()->isVisible(),
             scrolls == ListScrolls::WhenRowsOverflow ? overflow : scrolls == ListScrolls::Always);
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    // The widest dates the list may hold, besides those it holds.
    QStringList shown = {QStringLiteral("2028-08-28"), QStringLiteral("2000-00-00")};
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (list->visualRect(index).intersects(list->viewport()->rect()))
            shown << index.data().toString();
    }
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // With the scrollbar the viewport is as narrow as it gets.
    const int room = list->verticalScrollBar()->isVisible() ? list->viewport()->width() - 2 * margin
                                                            : list->textRoomBesideScrollBar();
    const QFontMetrics metrics(list->font());
    for (const QString &date : shown) {
        const int width = metrics.horizontalAdvance(date);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: %2 px in %3 px").arg(date).arg(width).arg(room)));
        QCOMPARE(metrics.elidedText(date, list->textElideMode(), room), date);
    }
    // The window's font family, and no smaller than the window's other
    // small texts need be.
    QCOMPARE(list->font().family(), m_window->font().family());
    QVERIFY(list->font().pixelSize() >= ListBox::kSmallestPixelSize);
}

ORVANTA_TEST_MAIN(TestDutyList)
#include "tst_DutyList.moc"
