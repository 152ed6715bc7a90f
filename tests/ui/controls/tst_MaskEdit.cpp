// The masked date and time fields: typing over positions, the text read back
// with its blanks, and the refusal to leave an incomplete entry.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "ui/controls/MaskEdit.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Drives the masked date and time fields with key presses and clicks in a shown window, and checks
// what maskedText reads back and whether a field lets the focus go. init builds a new Window for
// each test; cleanup closes leftover boxes and then destroys it. Tests of leaving compare the
// focused widget, the number of exited signals and the texts of the refusal boxes. closeErrorBoxes
// also closes what it reports, so a second call tells only of boxes opened since the first.
const QString kDateBlank = QStringLiteral("    -  -  ");
// An unfilled position reads back as a space and the fixed character stays, so an empty time is
// five characters with the colon at index 2.
const QString kTimeBlank = QStringLiteral("  :  ");

// A window with the date field, the time field and a button, as in the main
// window.
struct Window
{
    // Declared first because the members below take its address as their parent. It deletes them
    // as its children, so they need no deletion of their own.
    QWidget widget;
    // Tab follows the order of creation: from the date to the time, and from there to the button.
    // The focus checks rely on it.
    MaskEdit *date = new MaskEdit(&widget);
    MaskEdit *time = new MaskEdit(&widget);
    QPushButton *button = new QPushButton(QStringLiteral("Dodaj do listy"), &widget);

    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(date);
        layout->addWidget(time);
        layout->addWidget(button);
        date->setEditMask(QString::fromLatin1(MaskEdit::kDateMask));
        date->setText(kDateBlank);
        time->setEditMask(QString::fromLatin1(MaskEdit::kTimeMask));
        time->setText(kTimeBlank);
    }
};

QString refusalShown()
{
    // The box adds a full stop to the message it is given, so the text read back from it is one
    // character longer than refusalMessage.
    return MaskEdit::refusalMessage() + u'.';
}

} // namespace

class TestMaskEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingFillsPositions_data();
    void typingFillsPositions();
    void blanksAndFixedCharactersReadBack();
    void refusesToLeaveAChangedIncompleteEntry();
    void escapeRestoresTheTextFromBeforeEditing();
    void exitedIsSentOnlyWhenLeavingIsAccepted();
    void anotherWindowOrAPopupTakingTheFocusIsNotLeaving();
    void pressOnAButtonIsRefusedWhileTheEntryIsIncomplete();

private:
    // Owns the window from init to cleanup; field pointers taken from it are good only within one
    // test.
    std::unique_ptr<Window> m_window;
};

void TestMaskEdit::init()
{
    m_window = std::make_unique<Window>();
    // A widget gets the keyboard focus only in an active window, so the setFocus calls in the
    // tests depend on this.
    QVERIFY(GuiTest::showActive(&m_window->widget));
}

void TestMaskEdit::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_window.reset();
}

void TestMaskEdit::typingFillsPositions_data()
{
    QTest::addColumn<bool>("dateField");
    QTest::addColumn<QString>("before");
    // Counts the fixed characters too: in "2024-02-15" the month starts at 5 and the day at 8.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // Eight digits fill ten positions: the cursor passes the dashes at index 4 and 7 by itself.
    QTest::newRow("date typed whole, dashes skipped")
        << true << kDateBlank << 0 << "20240215" << "2024-02-15";
    // Typing replaces and does not insert, so four digits change the year and leave the rest in
    // place.
    QTest::newRow("date overwritten from the start") << true << "2024-02-15" << 0 << "1999"
                                                      << "1999-02-15";
    // The typed dash is used up by the fixed one at index 4, and the 0 then lands at index 5.
    QTest::newRow("typed dash steps over the fixed dash")
        << true << kDateBlank << 0 << "2024-0" << "2024-0 -  ";
    // A refused letter does not move the cursor: 2, 0 and 2 take indexes 0 to 2 and index 3 stays
    // blank.
    QTest::newRow("letters refused") << true << kDateBlank << 0 << "2a0x2" << "202 -  -  ";
    // The space takes index 5, the first month digit, and the 5 goes to index 6.
    QTest::newRow("blank goes into an optional position")
        << true << "2024-02-15" << 5 << " 5" << "2024- 5-15";
    // The first year position needs a digit, so the space is dropped and the 2 lands at index 0.
    QTest::newRow("blank refused in a required position")
        << true << kDateBlank << 0 << " 2" << "2   -  -  ";
    // The two middle characters are digits in Unicode, but only 0 to 9 are taken, so the 2 and the
    // 4 end up side by side.
    QTest::newRow("digits of another script refused")
        << true << kDateBlank << 0 << QStringLiteral("2٠٢4") << "24  -  -  ";
    QTest::newRow("time typed whole") << false << kTimeBlank << 0 << "0705" << "07:05";
    QTest::newRow("time with a blank first hour digit") << false << kTimeBlank << 0 << " 705"
                                                         << " 7:05";
}

void TestMaskEdit::typingFillsPositions()
{
    QFETCH(bool, dateField);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    MaskEdit *field = dateField ? m_window->date : m_window->time;
    field->setFocus();
    field->setText(before);
    // Placed last, since taking the focus or setting a text may move the cursor.
    field->setCursorPosition(cursor);
    GuiTest::typeText(field, typed);
    QCOMPARE(field->maskedText(), after);
}

void TestMaskEdit::blanksAndFixedCharactersReadBack()
{
    MaskEdit *date = m_window->date;
    QCOMPARE(date->maskedText(), kDateBlank);
    date->setText(QStringLiteral("2024- 5- 7"));
    QCOMPARE(date->maskedText(), QStringLiteral("2024- 5- 7"));
    // A blank first digit of the month or day does not make the entry incomplete.
    QVERIFY(date->isComplete());

    date->setText(QStringLiteral("2024-05-  "));
    // Trailing blanks are not trimmed: 4 + 1 + 2 + 1 + 2 = 10 characters even without a day.
    QCOMPARE(date->maskedText().size(), 10);
    QVERIFY(!date->isComplete());

    QCOMPARE(m_window->time->maskedText(), kTimeBlank);
}

void TestMaskEdit::refusesToLeaveAChangedIncompleteEntry()
{
    MaskEdit *date = m_window->date;
    QSignalSpy exited(date, &MaskEdit::exited);
    date->setFocus();
    date->setCursorPosition(0);
    GuiTest::typeText(date, QStringLiteral("20240"));

    QTest::keyClick(date, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{refusalShown()});
    QCOMPARE(exited.count(), 0);
    // The typing below does not place the cursor again, so the refusal has to leave it at index 6,
    // the first open position. From there "215" completes 2024-02-15.
    QCOMPARE(date->maskedText(), QStringLiteral("2024-0 -  "));

    // Completed, the same entry may leave.
    GuiTest::typeText(date, QStringLiteral("215"));
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->time);
    QCOMPARE(exited.count(), 1);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestMaskEdit::escapeRestoresTheTextFromBeforeEditing()
{
    MaskEdit *date = m_window->date;
    date->setText(QStringLiteral("2024-02-15"));
    date->setFocus();
    date->setCursorPosition(8);
    // From index 8 the deletion passes over the dash at 7 and blanks the digit at 6. The day does
    // not move left.
    QTest::keyClick(date, Qt::Key_Backspace);
    QCOMPARE(date->maskedText(), QStringLiteral("2024-0 -15"));
    QTest::keyClick(date, Qt::Key_Tab);
    // The refused Tab does not end the edit, so Escape still goes back to the text from before the
    // focus came.
    QCOMPARE(GuiTest::closeErrorBoxes().size(), 1);

    QTest::keyClick(date, Qt::Key_Escape);
    QCOMPARE(date->maskedText(), QStringLiteral("2024-02-15"));

    // Created after the refusal, so it counts only the leaving that follows Escape.
    QSignalSpy exited(date, &MaskEdit::exited);
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->time);
    QCOMPARE(exited.count(), 1);
}

void TestMaskEdit::exitedIsSentOnlyWhenLeavingIsAccepted()
{
    // The blank design text was not typed, so leaving it is accepted.
    MaskEdit *time = m_window->time;
    QSignalSpy exited(time, &MaskEdit::exited);
    time->setFocus();
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(exited.count(), 1);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());

    // The accepted Tab moved the focus on to the button; this begins a second visit to the field.
    time->setFocus();
    time->setCursorPosition(0);
    GuiTest::typeText(time, QStringLiteral("1"));
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(exited.count(), 1);
    QCOMPARE(GuiTest::closeErrorBoxes().size(), 1);

    // Goes on at index 1, behind the 1 already typed: "230" makes 12:30.
    GuiTest::typeText(time, QStringLiteral("230"));
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(exited.count(), 2);
    QCOMPARE(time->maskedText(), QStringLiteral("12:30"));
}

void TestMaskEdit::anotherWindowOrAPopupTakingTheFocusIsNotLeaving()
{
    MaskEdit *date = m_window->date;
    QSignalSpy exited(date, &MaskEdit::exited);
    date->setFocus();
    date->setCursorPosition(0);
    GuiTest::typeText(date, QStringLiteral("20"));

    // The entry is incomplete at "20", so if losing the focus to this window counted as leaving, a
    // refusal box would appear.
    QWidget other;
    QVERIFY(GuiTest::showActive(&other));
    QVERIFY(GuiTest::showActive(&m_window->widget));

    QMenu menu(&m_window->widget);
    menu.addAction(QStringLiteral("Zapisz Listę"));
    menu.popup(m_window->widget.mapToGlobal(QPoint(5, 5)));
    // popup() returns at once, so the test waits for the menu to be up before closing it.
    QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
    menu.close();
    QTRY_COMPARE(QApplication::focusWidget(), date);

    // No signal and no box together show that leaving was neither accepted nor refused.
    QCOMPARE(exited.count(), 0);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(QApplication::focusWidget(), date);
    // Still the same edit: Escape goes back to the text from before it.
    QTest::keyClick(date, Qt::Key_Escape);
    QCOMPARE(date->maskedText(), kDateBlank);
}

void TestMaskEdit::pressOnAButtonIsRefusedWhileTheEntryIsIncomplete()
{
    MaskEdit *date = m_window->date;
    QSignalSpy clicked(m_window->button, &QPushButton::clicked);
    QSignalSpy exited(date, &MaskEdit::exited);
    date->setFocus();
    date->setCursorPosition(0);
    GuiTest::typeText(date, QStringLiteral("2024"));

    QTest::mouseClick(m_window->button, Qt::LeftButton);

    // The refusal has to stop the click itself, or the button's command would run on a date
    // without month and day.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(exited.count(), 0);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{refusalShown()});

    // Once the entry is complete the click goes through, after the field
    // has been left: the field's exit handler runs before the command.
    QStringList order;
    connect(date, &MaskEdit::exited, this, [&order] { order << QStringLiteral("exited"); });
    connect(m_window->button, &QPushButton::clicked, this,
            [&order] { order << QStringLiteral("clicked"); });
    // The refusal box has come and gone since, so the window is made active again before typing
    // goes on behind "2024".
    QVERIFY(GuiTest::showActive(&m_window->widget));
    GuiTest::typeText(date, QStringLiteral("0215"));
    QTest::mouseClick(m_window->button, Qt::LeftButton);
    // One list for both signals checks their order and also that each came exactly once.
    QCOMPARE(order, (QStringList{"exited", "clicked"}));
}

ORVANTA_TEST_MAIN(TestMaskEdit)
#include "tst_MaskEdit.moc"
