// "Początek dyżuru" as a Polish user types into it: a date typed or pasted
// day first lands as that date in the field's year-first form, however the
// entry ends (leaving the field, Enter, Ins); an unfinished one is refused as
// incomplete; "Dodaj do listy" asks before storing a duty more than five
// years away; and a duty the list holds under a day that does not exist can
// still be shown, replaced and deleted.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "ui/MainWindow.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MaskEdit.h"
#include "ui/duties/DutyEditor.h"
#include "ui/duties/SlotEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// How the typed date is taken.
enum class StartDateEnd { LeaveTheField, Enter, Insert };

} // namespace

Q_DECLARE_METATYPE(StartDateEnd)

class TestStartDate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dayFirstDateLandsAsThatDate_data();
    void dayFirstDateLandsAsThatDate();
    void unfinishedDayFirstDateIsRefusedAsIncomplete();
    void pastedDayFirstDateLandsAsThatDate_data();
    void pastedDayFirstDateLandsAsThatDate();
    void farDateIsAskedAbout_data();
    void farDateIsAskedAbout();
    void dutyOfADayThatDoesNotExistKeepsWorking();

private:
    // Starts the program on 2024-02-15 (its date field shows that day).
    MainWindow &start(const std::vector<DutyRecord> &duties = {});
    MaskEdit *dateField() const;
    // Types `typed` into the date field from its start, as after a click.
    void typeIntoDate(const QString &typed) const;

    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
};

MainWindow &TestStartDate::start(const std::vector<DutyRecord> &duties)
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeDuties(duties);
    m_window = &m_program->start();
    return *m_window;
}

void TestStartDate::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

MaskEdit *TestStartDate::dateField() const
{
    return m_window->findChild<MaskEdit *>(QStringLiteral("startDateEdit"));
}

void TestStartDate::typeIntoDate(const QString &typed) const
{
    MaskEdit *date = dateField();
    date->setFocus();
    date->setCursorPosition(0);
    GuiTest::typeText(date, typed);
}

void TestStartDate::dayFirstDateLandsAsThatDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<StartDateEnd>("end");
    QTest::addColumn<QString>("date");

    const std::pair<const char *, StartDateEnd> ends[] = {
        {"left", StartDateEnd::LeaveTheField}, {"Enter", StartDateEnd::Enter}, {"Ins", StartDateEnd::Insert}};
    for (const auto &[how, end] : ends) {
        QTest::addRow("DD.MM.RRRR, %s", how) << "04.01.2027" << end << "2027-01-04";
        QTest::addRow("D.M.RRRR, %s", how) << "4.1.2027" << end << "2027-01-04";
        QTest::addRow("D.MM.RRRR, %s", how) << "9.11.2027" << end << "2027-11-09";
        QTest::addRow("the keypad's comma, %s", how) << "4,1,2027" << end << "2027-01-04";
        QTest::addRow("a day April lacks, %s", how) << "31.4.2027" << end << "2027-04-30";
        QTest::addRow("RRRR.MM.DD, %s", how) << "2027.01.04" << end << "2027-01-04";
    }
}

// Once typed, the date is what the user meant, in the field and in the list;
// no error is shown.
void TestStartDate::dayFirstDateLandsAsThatDate()
{
    QFETCH(QString, typed);
    QFETCH(StartDateEnd, end);
    QFETCH(QString, date);

    MainWindow &window = start();
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    typeIntoDate(typed);
    switch (end) {
    case StartDateEnd::LeaveTheField:
        QTest::mouseClick(window.lineSlot(2), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window.lineSlot(2));
        break;
    case StartDateEnd::Enter:
        QTest::keyClick(dateField(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dateField());
        break;
    case StartDateEnd::Insert:
        QTest::keyClick(dateField(), Qt::Key_Insert);
        QCOMPARE(keysOf(window.dutyList()), QStringList{date});
        break;
    }
    QCOMPARE(dateField()->maskedText(), date);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    // Escape after Enter goes back to the date taken, not to the old one.
    QTest::keyClick(dateField(), Qt::Key_Escape);
    QCOMPARE(dateField()->maskedText(), date);
}

// A day and a month with the year still to come is incomplete: the field
// refuses to be left, as with any incomplete entry, and Escape brings back
// the date it had.
void TestStartDate::unfinishedDayFirstDateIsRefusedAsIncomplete()
{
    MainWindow &window = start();
    typeIntoDate(QStringLiteral("04.01."));
    QCOMPARE(dateField()->maskedText(), QStringLiteral("    -01-04"));
    QTest::mouseClick(window.lineSlot(1), Qt::LeftButton);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{MaskEdit::refusalMessage() + u'.'});
    QCOMPARE(QApplication::focusWidget(), dateField());
    QTest::keyClick(dateField(), Qt::Key_Return);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{MaskEdit::refusalMessage() + u'.'});
    QTest::keyClick(dateField(), Qt::Key_Escape);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-15"));
    QCOMPARE(window.dutyList().count(), 0);
}

void TestStartDate::pastedDayFirstDateLandsAsThatDate_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("Ctrl+V") << false;
    QTest::newRow("the field's menu") << true;
}

void TestStartDate::pastedDayFirstDateLandsAsThatDate()
{
    QFETCH(bool, fromTheMenu);

    MainWindow &window = start();
    QApplication::clipboard()->setText(QStringLiteral(" 4.1.2027 "));
    MaskEdit *date = dateField();
    date->setFocus();
    date->selectAll();
    if (fromTheMenu) {
        bool pasted = false;
        QTimer::singleShot(50, date, [&pasted] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *paste = menu ? menu->findChild<QAction *>(QStringLiteral("pasteAction")) : nullptr;
            if (paste) {
                paste->trigger();
                pasted = true;
            }
            if (menu)
                menu->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), date->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(date, &menuEvent);
        QVERIFY(pasted);
    } else {
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(date->maskedText(), QStringLiteral("2027-01-04"));
    QTest::mouseClick(window.lineSlot(1), Qt::LeftButton);
    QCOMPARE(date->maskedText(), QStringLiteral("2027-01-04"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestStartDate::farDateIsAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");

    QTest::newRow("ten years on, Tak") << "2034-02-15" << "2034-02-15" << "yesButton" << true;
    QTest::newRow("ten years on, Nie") << "2034-02-15" << "2034-02-15" << "noButton" << true;
    QTest::newRow("ten years back, Nie") << "14.2.2014" << "2014-02-14" << "noButton" << true;
    QTest::newRow("five years on") << "15.02.2029" << "2029-02-15" << "" << false;
}

// Today is 2024-02-15: a year mistyped by a digit or two is caught before it
// becomes a duty nobody will see.
void TestStartDate::farDateIsAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, answer);
    QFETCH(bool, asked);

    MainWindow &window = start();
    typeIntoDate(typed);
    GuiTest::Confirmation question;
    if (asked)
        GuiTest::answerConfirmation(question, answer);
    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));

    QCOMPARE(question.shown, asked);
    const bool stored = !asked || answer == QLatin1String("yesButton");
    QCOMPARE(keysOf(window.dutyList()), stored ? QStringList{key} : QStringList{});
    QCOMPARE(window.isListSaved(), !stored);
    if (asked) {
        QCOMPARE(question.caption, QStringLiteral("Potwierdź datę dyżuru"));
        QCOMPARE(question.field, key);
        QVERIFY2(question.unreadable.isEmpty(), qPrintable(question.unreadable));
    }
}

// A list written before the field fitted days to their month may hold one
// dated February 31: shown, it keeps its date through the field (entered and
// left unchanged), and it can be replaced and deleted. The month arrow makes
// no such date any more.
void TestStartDate::dutyOfADayThatDoesNotExistKeepsWorking()
{
    MainWindow &window = start({makeDuty(2024, 2, 10, "PIERWSZA"), makeDuty(2024, 2, 31, "STARA")});
    auto *list = window.findChild<ListBox *>(QStringLiteral("dutyList"));
    QVERIFY(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-31"));
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("STARA"));

    dateField()->setFocus(Qt::TabFocusReason);
    window.lineSlot(1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-31"));

    window.lineSlot(1)->setText(QStringLiteral("NOWA"));
    GuiTest::Confirmation replace;
    GuiTest::answerConfirmation(replace, QStringLiteral("yesButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));
    QCOMPARE(replace.caption, QStringLiteral("Potwierdź zamianę dyżuru"));
    QCOMPARE(replace.field, QStringLiteral("2024-02-31"));
    QCOMPARE(keysOf(window.dutyList()), (QStringList{"2024-02-10", "2024-02-31"}));
    QCOMPARE(window.dutyList().record(1).line(1), QByteArray("NOWA"));

    GuiTest::Confirmation remove;
    GuiTest::answerConfirmation(remove, QStringLiteral("yesButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("deleteDutyButton")));
    QCOMPARE(remove.field, QStringLiteral("2024-02-31"));
    QCOMPARE(keysOf(window.dutyList()), QStringList{"2024-02-10"});

    dateField()->setText(QStringLiteral("2024-01-31"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("monthUpButton")));
    QCOMPARE(dateField()->maskedText(), QStringLiteral("2024-02-29"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

ORVANTA_TEST_MAIN(TestStartDate)
#include "tst_StartDate.moc"
