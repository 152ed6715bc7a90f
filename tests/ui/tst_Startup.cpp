// The main window's start-up, its display of today's duty, the send-time
// field, and closing: what the pharmacist finds after starting the program,
// and that no list file is lost or overwritten by a list that was never
// loaded from it.

#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "model/duties/DutyListFile.h"
#include "model/settings/IniFile.h"
#include "model/pharmacies/PharmacyList.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/ModalDialog.h"
#include "ui/duties/SlotEdit.h"

#include "support/FileSizeLimit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>


using GuiTest::Program;

namespace {

// The fields are found by their object names, so a field renamed in the window has to be renamed
// here too. The text comes with its separators, as in "2024-02-15".
QString dateText(const MainWindow &window)
{
    return window.findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->maskedText();
}

QString timeText(const MainWindow &window)
{
    return window.findChild<MaskEdit *>(QStringLiteral("sendTimeEdit"))->maskedText();
}

// The row in the list box, counted from 0, or -1 when no duty is selected.
int selectedDuty(const MainWindow &window)
{
    return window.findChild<ListBox *>(QStringLiteral("dutyList"))->itemIndex();
}

// The keys in the list's own order, copied into a QStringList so that a test can compare them with
// a plain list of dates and so check the order as well.
QStringList keys(const MainWindow &window)
{
    const auto &all = window.dutyList().keys();
    return QStringList(all.begin(), all.end());
}

// Slots are numbered from 1 to 16, enough for eight pharmacies of two lines. The count does not
// say which slots are enabled; layoutFollowsTheSettings() checks that they are the first ones.
int enabledSlots(const MainWindow &window)
{
    int count = 0;
    for (int k = 1; k <= 16; ++k)
        count += window.lineSlot(k)->isEnabled() ? 1 : 0;
    return count;
}

// Answers the next modal dialog by clicking its button `name`.
void answerWith(const QString &name)
{
    // The answer is set up before the step that opens the dialog, because that step does not
    // return until the dialog is closed. The name is captured by value, since the lambda runs
    // after this function has returned.
    GuiTest::answerNextModal([name](QWidget *modal) {
        auto *button = modal->findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    });
}

// Deletes the first duty of the list as the user does: selected, then
// "Usuń Dyżur" answered "Tak".
void deleteFirstDuty(MainWindow &window)
{
    window.findChild<ListBox *>(QStringLiteral("dutyList"))->setItemIndex(0);
    answerWith(QStringLiteral("yesButton"));
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("deleteDutyAction")));
}

// On 2024-02-15, the day the default Program runs on, the second duty has begun and the third has
// not. The first line of each names its month, so the slot's text tells which duty is shown.
std::vector<DutyRecord> threeDuties()
{
    return {makeDuty(2024, 1, 1, "STYCZEN"), makeDuty(2024, 2, 1, "LUTY"),
            makeDuty(2024, 3, 1, "MARZEC")};
}

} // namespace

// Runs the real main window over a folder of its own for each test. A test writes the settings and
// list files through Program, starts the window, acts on it as a user would, and then compares
// both the window and the files left in the folder. The order matters: files are written before
// start(), error boxes are collected after it, and the answer to a dialog is set up before the
// action that opens it. Each function ending in _data supplies the rows for the test of the same
// name.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one, so a box left
    // open is not counted among the errors of the next.
    void cleanup() { GuiTest::closeErrorBoxes(); }

    void showsTheDutyThatAppliesToday_data();
    void showsTheDutyThatAppliesToday();
    void withoutAnyFilesStartsEmptyAndCreatesTheSettings();
    void prunesDutiesLongBeforeTodayAndAsksToSave();
    void scrollingBoardForcesTwoLinesPerPharmacy();
    void layoutFollowsTheSettings_data();
    void layoutFollowsTheSettings();
    void showsTheStoredSendTime_data();
    void showsTheStoredSendTime();
    void invalidSendTimeIsReportedAndTheRestStillStarts();
    void sendTimeFieldStoresWhatIsTyped_data();
    void sendTimeFieldStoresWhatIsTyped();
    void showingADutyTakesItsOwnDutyFlag();
    void clearingEmptiesDisabledSlotsAndKeepsTheMark();

    void closePromptAnswers_data();
    void closePromptAnswers();
    void shutdownStoresSendTimeAndPharmacyList();
    void missingPharmacyListIsCreatedEmptyAtShutdown();
    void unreadablePharmacyListIsNeverOverwritten();
    void damagedDutyFileIsKeptAsideAndTheWorkGoesOn();
    void earlierCopyOfADamagedListIsNotOverwritten();
    void damagedDutyFileThatCannotBeCopiedIsNeverOverwritten();
    void cutShortListStartedThreeTimesIsCopiedAsideOnce();
    void cutShortDutyIsNamedAndItsWholeLinesKept_data();
    void cutShortDutyIsNamedAndItsWholeLinesKept();
    void statusBarTellsWhichPastDutiesWereDropped();
    void failedSaveKeepsTheWindowOpen();
};

void TestStartup::showsTheDutyThatAppliesToday_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("exactDateOnly");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("line1");

    // With zgodny=0 the latest duty begun by today applies: on 15 February that is the one of 1
    // February, at index 1.
    QTest::newRow("from its date on") << "2024-02-15" << 0 << 1 << "2024-02-01" << "LUTY";
    // With zgodny=1 only a duty of today's own date counts. None matches here, so nothing is
    // selected, the date field holds today and the first line is empty.
    QTest::newRow("only on its date, none today") << "2024-02-15" << 1 << -1 << "2024-02-15" << "";
    QTest::newRow("only on its date, today") << "2024-03-01" << 1 << 2 << "2024-03-01" << "MARZEC";
    // No duty has begun yet, so the first one is shown rather than none.
    QTest::newRow("all in the future") << "2023-12-31" << 0 << 0 << "2024-01-01" << "STYCZEN";
}

void TestStartup::showsTheDutyThatAppliesToday()
{
    QFETCH(QString, today);
    QFETCH(int, exactDateOnly);
    QFETCH(int, selected);
    QFETCH(QString, date);
    QFETCH(QString, line1);

    // The day comes from the row and not from the computer's clock, so the result is the same
    // whenever the test runs.
    Program program(QDateTime(QDate::fromString(today, Qt::ISODate), QTime(10, 0)));
    program.writeIni("[dyzur]\r\nzgodny=" + QByteArray::number(exactDateOnly) + "\r\n");
    program.writeDuties(threeDuties());
    MainWindow &window = program.start();

    QCOMPARE(selectedDuty(window), selected);
    QCOMPARE(dateText(window), date);
    QCOMPARE(window.lineSlot(1)->text(), line1);
    // Choosing a duty at start-up is no change to the list, so closing would have nothing to ask
    // about.
    QVERIFY(window.isListSaved());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestStartup::withoutAnyFilesStartsEmptyAndCreatesTheSettings()
{
    Program program;
    MainWindow &window = program.start();

    QVERIFY2(GuiTest::closeErrorBoxes().isEmpty(), "a new installation is no error");
    QCOMPARE(window.dutyList().count(), 0);
    QCOMPARE(window.pharmacyList().count(), 0);
    QCOMPARE(selectedDuty(window), -1);
    QCOMPARE(dateText(window), QStringLiteral("2024-02-15"));
    QCOMPARE(timeText(window), QStringLiteral("07:00"));
    QCOMPARE(enabledSlots(window), 4); // two pharmacies of two lines
    QVERIFY(window.isListSaved());
    // The whole file is compared, so a further key written at start-up would fail here as well.
    QCOMPARE(program.read(QStringLiteral("apteka.ini")),
             QByteArray("[apteki]\r\ntryb=2\r\nilosc=2\r\n"));

    // The hints as set at start-up: the pharmacy list shows its own, the
    // duty list and the labels none; the menu mark is off.
    auto *pharmacies = window.findChild<QWidget *>(QStringLiteral("pharmacyList"));
    QVERIFY(Hint::isShown(pharmacies));
    for (const char *name : {"dutyList", "dutyPharmaciesLabel", "dutyListLabel", "startDateLabel",
                             "pharmacyListLabel"})
        QVERIFY2(!Hint::isShown(window.findChild<QWidget *>(QString::fromLatin1(name))), name);
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("showHintsAction"))->isChecked());
}

void TestStartup::prunesDutiesLongBeforeTodayAndAsksToSave()
{
    Program program(QDateTime(QDate(2024, 12, 31), QTime(8, 0)));
    program.writeIni("[dyzur]\r\nzgodny=0\r\n");
    std::vector<DutyRecord> duties;
    for (int i = 0; i < 25; ++i)
        duties.push_back(makeDuty(2024, 1 + i / 28 * 1, 1 + i % 28)); // January 1-25
    program.writeDuties(duties);
    const QByteArray fileBefore = program.read(QStringLiteral("lista.dyz"));
    MainWindow &window = program.start();

    // The duty that applies, of 25 January, stays together with the ten before it: 15 to 25
    // January are 11 duties, and the first 14 are dropped.
    QCOMPARE(window.dutyList().count(), 11);
    QCOMPARE(window.dutyList().key(0), QStringLiteral("2024-01-15"));
    QCOMPARE(selectedDuty(window), 10);
    QCOMPARE(dateText(window), QStringLiteral("2024-01-25"));
    // Dropping past duties counts as a change to the list, although the user has done nothing yet.
    QVERIFY(!window.isListSaved());
    QCOMPARE(program.read(QStringLiteral("lista.dyz")), fileBefore); // only a save changes it

    answerWith(QStringLiteral("noButton")); // "Nie"
    QVERIFY(program.close());
    QCOMPARE(program.read(QStringLiteral("lista.dyz")), fileBefore);
}

void TestStartup::scrollingBoardForcesTwoLinesPerPharmacy()
{
    Program program;
    // One line per pharmacy is asked for together with the scrolling board. Start-up raises tryb
    // from 1 to 2, which gives 3 x 2 = 6 slots, and writes the new value back to the settings
    // file, as the last check shows.
    program.writeIni("[apteki]\r\ntryb=1\r\nilosc=3\r\n[wyswietlacz]\r\nprzesuwany=1\r\n");
    MainWindow &window = program.start();

    auto *oneLine = window.findChild<QAction *>(QStringLiteral("oneLinePerPharmacyAction"));
    auto *twoLines = window.findChild<QAction *>(QStringLiteral("twoLinesPerPharmacyAction"));
    QVERIFY(!oneLine->isEnabled());
    QVERIFY(twoLines->isChecked());
    QVERIFY(window.findChild<QAction *>(QStringLiteral("threePharmaciesAction"))->isChecked());
    QCOMPARE(window.settings().LinesPerPharmacy, 2);
    QCOMPARE(enabledSlots(window), 6);
    QCOMPARE(program.iniValue("apteki", "tryb"), QStringLiteral("2"));
}

void TestStartup::layoutFollowsTheSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("enabled");
    // With one line each, three pharmacies get four enabled slots and not three; with two lines
    // the count is the plain product, as in 3 x 2 = 6.
    QTest::newRow("3 of 1 line") << QByteArray("tryb=1\r\nilosc=3") << 4;
    QTest::newRow("3 of 2 lines") << QByteArray("tryb=2\r\nilosc=3") << 6;
    QTest::newRow("8 of 2 lines") << QByteArray("tryb=2\r\nilosc=8") << 16;
    // Nine pharmacies of two lines would need 18 slots, more than the 16 there are, and then none
    // is enabled.
    QTest::newRow("9 of 2 lines") << QByteArray("tryb=2\r\nilosc=9") << 0;
}

void TestStartup::layoutFollowsTheSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, enabled);
    Program program;
    program.writeIni("[apteki]\r\n" + ini + "\r\n");
    MainWindow &window = program.start();
    QCOMPARE(enabledSlots(window), enabled);
    // Together with the count above, this proves that the enabled slots are the first ones,
    // without gaps.
    for (int k = 1; k <= enabled; ++k)
        QVERIFY(window.lineSlot(k)->isEnabled());
}

void TestStartup::showsTheStoredSendTime_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("shown");
    QTest::newRow("7:05") << QByteArray("godzina=7\r\nminuta=5") << "07:05";
    QTest::newRow("23:59") << QByteArray("godzina=23\r\nminuta=59") << "23:59";
    // The hour's place holds two digits, so of 100 only "10" is shown. The test expects no error
    // box for it, unlike the hour of 24 in the next test.
    QTest::newRow("hour of 100 shows its first two digits") << QByteArray("godzina=100") << "10:00";
}

void TestStartup::showsTheStoredSendTime()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, shown);
    Program program;
    program.writeIni("[dyzur]\r\n" + ini + "\r\n");
    MainWindow &window = program.start();
    QCOMPARE(timeText(window), shown);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestStartup::invalidSendTimeIsReportedAndTheRestStillStarts()
{
    Program program;
    // Hours run from 0 to 23, so 24 is just past the end. No minute is written; the message and
    // the field both show it as 00.
    program.writeIni("[dyzur]\r\ngodzina=24\r\nzgodny=0\r\n");
    program.writeDuties(threeDuties());
    MainWindow &window = program.start();

    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{"'24:00' is not a valid time."});
    // Shown clamped, and everything after it done: date, layout, today's duty.
    QCOMPARE(timeText(window), QStringLiteral("23:00"));
    // The second duty applies on 2024-02-15 because zgodny=0 was written beside the bad hour, so
    // one bad value does not spoil the rest of the section.
    QCOMPARE(selectedDuty(window), 1);
    QCOMPARE(enabledSlots(window), 4);
    // So shutdown stores the clamped time, not 00:00.
    QVERIFY(program.close());
    QCOMPARE(program.iniValue("dyzur", "godzina"), QStringLiteral("23"));
    QCOMPARE(program.iniValue("dyzur", "minuta"), QStringLiteral("0"));
}

void TestStartup::sendTimeFieldStoresWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    // The blank takes the tens of the hour, and the mask supplies the colon. The field then shows
    // 07:05, while the settings store plain numbers without leading zeros.
    QTest::newRow("blank, 7, colon, 0, 5") << " 705" << "07:05" << "7" << "5";
    // Hour and minute are each brought down to their own highest value, 23 and 59.
    QTest::newRow("99:99") << "9999" << "23:59" << "23" << "59";
    QTest::newRow("12:30") << "1230" << "12:30" << "12" << "30";
}

void TestStartup::sendTimeFieldStoresWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, hour);
    QFETCH(QString, minute);

    Program program;
    MainWindow &window = program.start();
    auto *field = window.findChild<MaskEdit *>(QStringLiteral("sendTimeEdit"));
    field->setFocus();
    // The window system may give the focus a little later, and keys typed before that would be
    // lost.
    QTRY_VERIFY(field->hasFocus());
    // Typing starts at the first place of the mask, so the first character of the row is the tens
    // of the hour.
    field->home(false);
    GuiTest::typeText(field, typed);
    window.lineSlot(1)->setFocus(); // leaving the field stores the time
    QTRY_COMPARE(timeText(window), shown);
    // The time has to reach both the settings in memory and the file, without waiting for the
    // program to close.
    QCOMPARE(window.settings().SendHour, hour.toInt());
    QCOMPARE(program.iniValue("dyzur", "godzina"), hour);
    QCOMPARE(program.iniValue("dyzur", "minuta"), minute);
}

void TestStartup::showingADutyTakesItsOwnDutyFlag()
{
    Program program;
    program.writeIni("[dyzur]\r\nzgodny=0\r\n");
    // The text is stored in Windows-1250, where AF is Ż and A3 is Ł. The literal is split after A3
    // because the A of "ASNY" is a hexadecimal digit too and would be read as part of the escape.
    DutyRecord own = makeDuty(2024, 2, 1, "DY\xAFUR W\xA3" "ASNY");
    own.OwnDuty = 1;
    own.setLine(9, "BEYOND THE LAYOUT");
    program.writeDuties({makeDuty(2024, 1, 1, "ZWYKLY"), own});
    MainWindow &window = program.start();
    auto *ownDuty = window.findChild<QPushButton *>(QStringLiteral("ownDutyButton"));

    QCOMPARE(selectedDuty(window), 1);
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(1));
    // The button is off while an own duty is shown and on again for an ordinary one, as the click
    // further down proves.
    QVERIFY(!ownDuty->isEnabled());
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("DYŻUR WŁASNY"));
    // Disabled slots show it too.
    QCOMPARE(window.lineSlot(9)->text(), QStringLiteral("BEYOND THE LAYOUT"));
    QVERIFY(!window.lineSlot(9)->isEnabled());

    auto *list = window.findChild<ListBox *>(QStringLiteral("dutyList"));
    // An item view takes its mouse events through its viewport, so the click goes there, to the
    // middle of the first row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(dateText(window), QStringLiteral("2024-01-01"));
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(0));
    QVERIFY(ownDuty->isEnabled());
    // The first duty has no ninth line, so the text of the duty shown before must be gone from the
    // disabled slot.
    QCOMPARE(window.lineSlot(9)->text(), QString());

    // Moving the selection with the keyboard shows the duty too.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(dateText(window), QStringLiteral("2024-02-01"));
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(1));
}

void TestStartup::clearingEmptiesDisabledSlotsAndKeepsTheMark()
{
    Program program;
    MainWindow &window = program.start();
    QVERIFY(GuiTest::click(&window, QStringLiteral("ownDutyButton"))); // an own duty
    // All sixteen slots are filled although only four are enabled, so the check after clearing
    // also covers the twelve the user cannot type in.
    for (int k = 1; k <= 16; ++k)
        window.lineSlot(k)->setText(QStringLiteral("LINE %1").arg(k));
    // The mark is set by hand, after the texts, so that what is found at the end can only be the
    // work of the clearing.
    window.dutyEditor().setChangedDutyMark(true);

    QVERIFY(GuiTest::trigger(&window, QStringLiteral("clearDutyAction")));
    for (int k = 1; k <= 16; ++k)
        QVERIFY(window.lineSlot(k)->text().isEmpty());
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(0));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("ownDutyButton"))->isEnabled());
    QVERIFY(window.dutyEditor().hasChangedDutyMark());
}

void TestStartup::closePromptAnswers_data()
{
    QTest::addColumn<QString>("answer"); // a button, or "Escape"
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    // Closing and saving are separate answers: "Tak" does both, "Nie" only closes, and the other
    // two do neither.
    QTest::newRow("Tak saves and closes") << "yesButton" << true << true;
    QTest::newRow("Nie closes unsaved") << "noButton" << true << false;
    QTest::newRow("Anuluj keeps the window") << "cancelButton" << false << false;
    QTest::newRow("Escape keeps the window") << "Escape" << false << false;
}

void TestStartup::closePromptAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    Program program;
    program.writeDuties({makeDuty(2024, 1, 1, "A"), makeDuty(2024, 2, 1, "B")});
    MainWindow &window = program.start();
    // The deletion leaves the list unsaved, which is what makes closing ask. It uses up its own
    // "yesButton" answer, so the answer for the closing question is set up after it.
    deleteFirstDuty(window);

    GuiTest::answerNextModal([answer](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("SaveChangesDialog"));
        if (answer == QLatin1String("Escape"))
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->findChild<QPushButton *>(answer)->click();
    });
    QCOMPARE(program.close(), closes);
    QCOMPARE(window.isVisible(), !closes);
    // A duty takes 352 bytes in the file. The two written make 704, and one is left after a save.
    QCOMPARE(program.read(QStringLiteral("lista.dyz")).size(), saved ? 352 : 704);
    // Compared with closes and not with saved: after "Nie" the window counts the list as saved
    // although the file still holds both duties, so the question is settled and does not come
    // again.
    QCOMPARE(window.isListSaved(), closes);
}

void TestStartup::shutdownStoresSendTimeAndPharmacyList()
{
    Program program;
    program.writeIni("[dyzur]\r\ngodzina=6\r\nminuta=45\r\n; a comment kept\r\n");
    program.writePharmacies({"ZIELONA", "APTEKA POD LWEM"});
    MainWindow &window = program.start();
    QCOMPARE(window.pharmacyList().count(), 2);
    QVERIFY(program.close());

    // The names were written with ZIELONA first and come back in alphabetical order, so the list
    // is sorted before it is stored.
    QCOMPARE(program.read(QStringLiteral("lista.apt")), QByteArray("APTEKA POD LWEM\r\nZIELONA\r\n"));
    QCOMPARE(program.iniValue("dyzur", "godzina"), QStringLiteral("6"));
    QCOMPARE(program.iniValue("dyzur", "minuta"), QStringLiteral("45"));
    // The settings are changed within the existing file, so a line the program has no use for
    // survives the new send time.
    QVERIFY(program.read(QStringLiteral("apteka.ini")).contains("; a comment kept\r\n"));
}

void TestStartup::missingPharmacyListIsCreatedEmptyAtShutdown()
{
    Program program;
    program.start();
    QVERIFY(program.close());
    // An empty result is expected from the file, so its existence is checked separately.
    QVERIFY(QFile::exists(program.path(QStringLiteral("lista.apt"))));
    QCOMPARE(program.read(QStringLiteral("lista.apt")), QByteArray());
}

void TestStartup::unreadablePharmacyListIsNeverOverwritten()
{
    Program program;
    program.writeDuties(threeDuties());
    // A folder where the file should be cannot be read as a list, whoever runs the test.
    QVERIFY(QDir(program.path(QString())).mkdir(QStringLiteral("lista.apt")));
    MainWindow &window = program.start();

    const QStringList errors = GuiTest::closeErrorBoxes();
    // Just one box: the failed pharmacy list is reported once, and the duty list beside it loads
    // without a word.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().startsWith(QStringLiteral("Cannot open file ")), qPrintable(errors.front()));
    // Under the error: which file, and why.
    QVERIFY2(errors.front().contains(QStringLiteral("\nLista aptek (lista.apt) w folderze ")), qPrintable(errors.front()));
    QVERIFY2(errors.front().endsWith(QStringLiteral(": w miejscu pliku jest folder. Przenieś go albo zmień jego nazwę.")),
             qPrintable(errors.front()));
    // The other steps still ran.
    QCOMPARE(window.dutyList().count(), 3);
    QCOMPARE(dateText(window), QStringLiteral("2024-02-15"));
    QCOMPARE(enabledSlots(window), 4);

    QString shutdownMessage;
    // Closing brings a message box of its own. Its text is kept in a local variable, which
    // outlives the dialog because close() returns only after it. If no box came, the text would
    // stay empty and the check below would fail.
    GuiTest::answerNextModal([&shutdownMessage](QWidget *modal) {
        shutdownMessage = static_cast<QMessageBox *>(modal)->text();
        static_cast<QMessageBox *>(modal)->accept();
    });
    QVERIFY(program.close());
    QVERIFY(shutdownMessage.contains(QStringLiteral("lista.apt")));
    QVERIFY(QFileInfo(program.path(QStringLiteral("lista.apt"))).isDir());
}

namespace {

// Two whole duties and a piece of a third: what a copy cut off or a failing
// disk leaves.
QByteArray damagedDutyFile()
{
    // The file is 2 x 352 + 10 = 714 bytes long, and ten bytes are too few for even the date of a
    // third duty. February is written before January, so the tests also see the duties put in
    // order of date.
    return dutyFileOf({makeDuty(2024, 2, 1, "A"), makeDuty(2024, 1, 1, "B")}) + QByteArray(10, 'x');
}

// The start-up message about a damaged list kept aside as `copy`.
QString keptAsideMessage(const Program &program, const QString &copy)
{
    // Both paths go in with one arg() call, which replaces the two places together. Text
    // resembling a placeholder inside the first path is therefore left alone.
    return QStringLiteral("Read beyond end of file.\nLista dyżurów (%1) kończy się niepełnym dyżurem. "
                          "Wczytano 2 pełne dyżury, niepełny koniec pliku pominięto. Cały plik "
                          "skopiowano bez zmian do %2; zapisanie listy zastąpi uszkodzony plik.")
        .arg(QDir::toNativeSeparators(program.path(QStringLiteral("lista.dyz"))),
             QDir::toNativeSeparators(program.path(copy)));
}

} // namespace

// A duty list cut short is copied aside whole, and from then on the list is
// an ordinary one that has changed: a duty added afterwards is saved with
// the whole duties read, and closing after the save asks nothing.
void TestStartup::damagedDutyFileIsKeptAsideAndTheWorkGoesOn()
{
    Program program;
    const QByteArray bytes = damagedDutyFile();
    program.writeFile(QStringLiteral("lista.dyz"), bytes);
    MainWindow &window = program.start();

    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{keptAsideMessage(program, "lista.dyz.uszkodzony")});
    QCOMPARE(program.read(QStringLiteral("lista.dyz.uszkodzony")), bytes);
    // The file held February first; the list is in order of date.
    QCOMPARE(keys(window), (QStringList{"2024-01-01", "2024-02-01"}));
    QVERIFY(!window.isListSaved()); // the next save replaces the damaged file

    window.lineSlot(1)->setText(QStringLiteral("NOWA"));
    window.findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->setText(QStringLiteral("2024-03-01"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("addDutyButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("saveListButton")));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());

    std::vector<DutyRecord> saved;
    // The saved file is read back with the program's own loader, whose ok() shows that no
    // incomplete duty is left at the end.
    QVERIFY(loadDutyList(program.path(QStringLiteral("lista.dyz")), saved).ok());
    QCOMPARE(saved.size(), size_t(3));
    QCOMPARE(saved[0].line(1), QByteArray("B"));
    QCOMPARE(saved[1].line(1), QByteArray("A"));
    QCOMPARE(saved[2].line(1), QByteArray("NOWA"));
    // The save replaced the damaged file but left the copy byte for byte as it was.
    QCOMPARE(program.read(QStringLiteral("lista.dyz.uszkodzony")), bytes);
    QVERIFY(program.close()); // saved: no question
}

// An earlier copy is never overwritten: the next one takes the next name.
void TestStartup::earlierCopyOfADamagedListIsNotOverwritten()
{
    Program program;
    program.writeFile(QStringLiteral("lista.dyz.uszkodzony"), "an earlier copy");
    const QByteArray bytes = damagedDutyFile();
    program.writeFile(QStringLiteral("lista.dyz"), bytes);
    program.start();

    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{keptAsideMessage(program, "lista.dyz.uszkodzony-2")});
    QCOMPARE(program.read(QStringLiteral("lista.dyz.uszkodzony")), QByteArray("an earlier copy"));
    QCOMPARE(program.read(QStringLiteral("lista.dyz.uszkodzony-2")), bytes);
}

// Without a copy the damaged file is the only place its last bytes are in:
// the list is then never written over in this run.
void TestStartup::damagedDutyFileThatCannotBeCopiedIsNeverOverwritten()
{
#ifdef Q_OS_WIN
    QSKIP("a file size limit: Linux only");
#else
    Program program;
    const QByteArray bytes = damagedDutyFile();
    program.writeFile(QStringLiteral("lista.dyz"), bytes);
    // Writes beyond 300 bytes fail, as on a full disk: the settings file
    // still fits, a copy of the list does not.
    MainWindow *started = nullptr;
    {
        // The limit holds only while the program starts and ends with this block. The refusals to
        // save further down therefore come from the program's own decision and not from a disk
        // that is still full. The window is kept through a pointer because it is needed after the
        // block.
        const FileSizeLimit full(300);
        QVERIFY(full.isSet());
        started = &program.start();
    }
    MainWindow &window = *started;

    // The send log, opened as the window is shown, meets the same full disk
    // and says so in a box of its own.
    QStringList errors = GuiTest::closeErrorBoxes();
    const qsizetype logErrors = errors.removeIf(
        [](const QString &error) { return error.startsWith(QStringLiteral("Nie można otworzyć dziennika")); });
    // The log's box may come or not, so it is taken out first, and the duty list's message must
    // then be the only one left.
    QVERIFY(logErrors <= 1);
    QVERIFY2(errors.size() == 1, qPrintable(errors.join(u'|')));
    // Only the beginning is compared, since the message goes on after this text.
    QVERIFY2(errors.front().startsWith(QStringLiteral(
                 "Read beyond end of file.\nLista dyżurów (%1) kończy się niepełnym dyżurem. Wczytano 2 "
                 "pełne dyżury, niepełny koniec pliku pominięto. Kopii uszkodzonego pliku nie udało "
                 "się zrobić, więc program nie zapisze listy aż do następnego uruchomienia. ")
                                                  .arg(QDir::toNativeSeparators(
                                                      program.path(QStringLiteral("lista.dyz"))))),
             qPrintable(errors.front()));
    QCOMPARE(keys(window), (QStringList{"2024-01-01", "2024-02-01"}));
    QVERIFY(!window.isListSaved());
    // A copy that failed halfway must not stay behind: the pattern would also find a piece of it
    // under any name beginning with lista.dyz.
    QCOMPARE(QDir(program.path(QString())).entryList({QStringLiteral("lista.dyz*")}, QDir::Files),
             QStringList{"lista.dyz"});

    QVERIFY(GuiTest::click(&window, QStringLiteral("saveListButton"))); // "Zapisz listę"
    const QStringList refused = GuiTest::closeErrorBoxes();
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.front().contains(QStringLiteral("lista.dyz")), qPrintable(refused.front()));
    // There is room for the file again by now, and still its bytes are the same.
    QCOMPARE(program.read(QStringLiteral("lista.dyz")), bytes);

    // "Tak" cannot save either, so the window stays open; "Nie" then closes.
    answerWith(QStringLiteral("yesButton"));
    QVERIFY(!program.close());
    GuiTest::closeErrorBoxes();
    answerWith(QStringLiteral("noButton"));
    QVERIFY(program.close());
    QCOMPARE(program.read(QStringLiteral("lista.dyz")), bytes);
#endif
}

// Closing after the copy asks the usual question; "Tak" saves the whole
// duties, so the next starts find a whole list: one copy, one message.
void TestStartup::cutShortListStartedThreeTimesIsCopiedAsideOnce()
{
    Program program;
    const QByteArray bytes = damagedDutyFile();
    program.writeFile(QStringLiteral("lista.dyz"), bytes);
    program.start();
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{keptAsideMessage(program, "lista.dyz.uszkodzony")});
    // The flag proves that the question came; without it, a window that closed silently would pass
    // this part too.
    bool asked = false;
    GuiTest::answerNextModal([&asked](QWidget *modal) {
        asked = true;
        GuiTest::click(modal, QStringLiteral("yesButton"));
    });
    QVERIFY(program.close());
    QVERIFY(asked);

    // Each round starts the same Program again over the same folder, after the window before it
    // has been closed, so it finds what that run left behind.
    for (int start = 2; start <= 3; ++start) {
        MainWindow &window = program.start();
        QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
        QCOMPARE(keys(window), (QStringList{"2024-01-01", "2024-02-01"}));
        QVERIFY(window.isListSaved());
        QVERIFY(program.close()); // nothing changed: no question
    }
    QCOMPARE(QDir(program.path(QString())).entryList({QStringLiteral("lista.dyz*")}, QDir::Files),
             (QStringList{"lista.dyz", "lista.dyz.uszkodzony"}));
    QCOMPARE(program.read(QStringLiteral("lista.dyz.uszkodzony")), bytes);
    // Two whole records: the ten stray bytes are now only in the copy.
    QCOMPARE(program.read(QStringLiteral("lista.dyz")).size(), 2 * DutyRecordSize);
}

void TestStartup::cutShortDutyIsNamedAndItsWholeLinesKept_data()
{
    QTest::addColumn<int>("pieceLength");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("lines"); // of 2027-12-31 in the list; none: not kept

    // The piece is the start of a duty of 31.12.2027 whose lines are
    // "PIERWSZA", "DRUGA", "TRZECIA": line k's length byte is at
    // 13 + 21 (k - 1), line 2's text ends at 40, line 3's at 63.
    QTest::newRow("no whole date") << 11 << QStringLiteral("niepełny koniec pliku pominięto.") << QStringList();
    QTest::newRow("a date, no whole line")
        << 20
        << QStringLiteral("niepełny ostatni dyżur z dnia 31.12.2027 pominięto (nie ma w nim żadnego całego "
                          "wiersza).")
        << QStringList();
    // With 62 bytes only the last letter of "TRZECIA" is missing. A line cut anywhere is given up
    // whole, so the third slot is expected empty and not with "TRZECI".
    QTest::newRow("a date and two whole lines")
        << 62
        << QStringLiteral("niepełny ostatni dyżur z dnia 31.12.2027 zachowano na liście z uratowanymi "
                          "wierszami 1–2 (pozostałe wiersze są puste); sprawdź go przed zapisaniem listy.")
        << QStringList{"PIERWSZA", "DRUGA", ""};
}

// The message names the duty the piece at the end began, and a duty with
// whole lines is kept with them; the user decides by saving or not.
void TestStartup::cutShortDutyIsNamedAndItsWholeLinesKept()
{
    QFETCH(int, pieceLength);
    QFETCH(QString, told);
    QFETCH(QStringList, lines);
    DutyRecord last = makeDuty(2027, 12, 31, "PIERWSZA");
    last.setLine(2, "DRUGA");
    last.setLine(3, "TRZECIA");
    Program program;
    program.writeFile(QStringLiteral("lista.dyz"),
                      dutyFileOf({makeDuty(2024, 2, 1, "A"), makeDuty(2024, 1, 1, "B")})
                          + encodeDutyRecord(last).first(pieceLength));
    MainWindow &window = program.start();

    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("Wczytano 2 pełne dyżury, ") + told + u' '),
             qPrintable(errors.front()));
    QStringList expectedKeys{"2024-01-01", "2024-02-01"};
    // No lines in the row means that the duty is not kept. A kept one comes last, at index 2,
    // because 2027 is later than both others.
    if (!lines.isEmpty())
        expectedKeys << QStringLiteral("2027-12-31");
    QCOMPARE(keys(window), expectedKeys);
    QVERIFY(!window.isListSaved());
    if (!lines.isEmpty()) {
        window.findChild<ListBox *>(QStringLiteral("dutyList"))->setItemIndex(2);
        // The index is set from code here, so the duty is shown by a call of its own; a click or a
        // key in the list does that by itself.
        window.dutyEditor().showSelectedDuty();
        for (int k = 1; k <= lines.size(); ++k)
            QCOMPARE(window.lineSlot(k)->text(), lines.at(k - 1));
    }

    answerWith(QStringLiteral("yesButton")); // "Tak": the list as shown
    QVERIFY(program.close());
    std::vector<DutyRecord> saved;
    QVERIFY(loadDutyList(program.path(QStringLiteral("lista.dyz")), saved).ok());
    // The saved file has to hold just what the list showed: three duties when the piece was kept,
    // two when it was not.
    QCOMPARE(int(saved.size()), int(expectedKeys.size()));
    if (!lines.isEmpty()) {
        QCOMPARE(saved.back().Year, 2027);
        QCOMPARE(saved.back().line(2), QByteArray("DRUGA"));
        // The cut line is stored empty, so the saved duty is a whole record with nothing of the
        // damaged text in it.
        QCOMPARE(saved.back().line(3), QByteArray());
    }
}

// Start-up drops duties long past from the list; the status bar says how
// many and which, since the question at closing comes with no change seen.
void TestStartup::statusBarTellsWhichPastDutiesWereDropped()
{
    Program program;
    program.writeIni("[dyzur]\r\nzgodny=0\r\n"); // a duty holds from its date on
    std::vector<DutyRecord> duties;
    // Of the fourteen, the last one applies and the ten before it stay with it, so 14 - 11 = 3 are
    // dropped, those of 1 to 3 February.
    for (int day = 1; day <= 14; ++day) // today, 2024-02-15, is after them all
        duties.push_back(makeDuty(2024, 2, day, "DYZUR"));
    program.writeDuties(duties);
    MainWindow &window = program.start();
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Z listy usunięto 3 dawne dyżury (od 2024-02-01 do 2024-02-03); zapisanie listy "
                            "usunie je także z pliku."));
    QCOMPARE(keys(window).front(), QStringLiteral("2024-02-04"));
    QVERIFY(!window.isListSaved());
    // The note does not hide what the send status says.
    const auto *sendStatus = window.findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
    QVERIFY(sendStatus);
    // The send status may be filled in only after the window has started, so the check waits for
    // it before asking whether it can be seen.
    QTRY_VERIFY(!sendStatus->text().isEmpty());
    QVERIFY(sendStatus->isVisible());

    // A second program with its own folder and only three duties has nothing to drop, so its
    // status bar must stay empty.
    Program untouched;
    untouched.writeIni("[dyzur]\r\nzgodny=0\r\n");
    untouched.writeDuties(threeDuties());
    QCOMPARE(untouched.start().statusBar()->currentMessage(), QString());
}

void TestStartup::failedSaveKeepsTheWindowOpen()
{
    Program program;
    program.writeDuties(threeDuties());
    MainWindow &window = program.start();
    // Without a change there would be no question at closing and no save to fail.
    deleteFirstDuty(window);
    // The list file's place is taken by a folder after start-up: saving fails.
    QVERIFY(QFile::remove(program.path(QStringLiteral("lista.dyz"))));
    QVERIFY(QDir(program.path(QString())).mkdir(QStringLiteral("lista.dyz")));

    answerWith(QStringLiteral("yesButton")); // "Tak"
    QVERIFY(!program.close());
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("lista.dyz")), qPrintable(errors.front()));
    QVERIFY2(errors.front().endsWith(QStringLiteral(": w miejscu pliku jest folder. Przenieś go albo zmień jego nazwę.")),
             qPrintable(errors.front()));
    // A failed save leaves the list marked as changed, so the next attempt to close asks again and
    // the deletion is not lost unnoticed.
    QVERIFY(!window.isListSaved());
    QVERIFY(window.isVisible());
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
ORVANTA_TEST_MAIN(TestStartup)
#include "tst_Startup.moc"
