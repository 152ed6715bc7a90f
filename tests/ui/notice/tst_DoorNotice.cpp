// The notice for the door and what it needs, through the main window: the
// pharmacies' telephones kept beside lista.apt as the pharmacy commands,
// the schedule files and a restart go, the duty hours of the settings dialog,
// and the notice and the printed schedule that show them.

#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/NoticePharmacies.h"
#include "common/PdfText.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/settings/DutyHours.h"
#include "model/settings/IniFile.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/ScheduleLayout.h"
#include "support/FixtureDuty.h"
#include "ui/controls/ConfirmDialog.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/pharmacies/NameDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimeEdit>
#include <QtTest>

namespace {

// The daily send counts as made today, so that it stays out of the way: the
// two-line board, two lines and two pharmacies a duty.
const QByteArray kIni = "[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nostatni=2027-05-03\r\n"
                        "[wyswietlacz]\r\nprzesuwany=0\r\n";

// Pads the name as the program keeps it, the first line filled out before the second. The rows of
// telefony.txt below spell the same key by hand: the 14 characters of "APTEKA CENTRUM" and six
// spaces, then "RYNEK 1".
const QByteArray kCentre = padded("APTEKA CENTRUM", "RYNEK 1");

// Reads the numbers from telefony.txt on the disk, not from the window, so a comparison with the
// result shows what has really been written at that moment. A load that fails is only logged, and
// the caller gets the object as the load left it.
PharmacyTelephones telephonesIn(const GuiTest::Program &program)
{
    PharmacyTelephones telephones;
    const FileResult loaded = loadTelephones(program.path(QStringLiteral("telefony.txt")), telephones);
    if (!loaded.ok())
        qWarning().noquote() << loaded.text();
    return telephones;
}

// Types over the whole text of a field.
void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // Without the selection the typed text would be added to the old one at the cursor.
    field->selectAll();
    GuiTest::typeText(field, text);
}

// Opens pharmacy `index` for a change and answers the dialog with these
// fields (a null text leaves a field as it is).
void changePharmacy(MainWindow &window, int index, const QString &first, const QString &telephone)
{
    // The command acts on the selected row, so the row has to be chosen first. `index` is the
    // position on the list, which is why callers must know the order of the names.
    window.findChild<ListBox *>(QStringLiteral("pharmacyList"))->setItemIndex(index);
    bool missed = false;
    // The answer is set up before the command is triggered: the dialog is modal, and a line placed
    // after trigger() would be reached only once the dialog is closed. A check that fails inside
    // the lambda leaves just the lambda, not the test.
    GuiTest::answerModal(
        QStringLiteral("EditPharmacyDialog"),
        [&](QWidget *modal) {
            auto *dialog = static_cast<NameDialog *>(modal);
            // Null and empty differ here: QString() skips the field, while an empty but non-null
            // text is still passed to retype(). The rename test counts on it, giving a new name
            // and no telephone, so that the number has to follow by itself.
            if (!first.isNull())
                retype(dialog->firstLineEdit(), first);
            if (!telephone.isNull())
                retype(dialog->telephoneEdit(), telephone);
            QVERIFY(GuiTest::click(modal, QStringLiteral("changeButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("editPharmacyAction")));
    QVERIFY(!missed);
}

// A duty of Lion and Spring on 3 May 2027 (a holiday, a Monday).
std::vector<DutyRecord> mayDuties()
{
    // Has to fit the two lines and two pharmacies a duty that kIni sets, since the program reads
    // back the record built here.
    const ScheduleLayout layout{2, 2, 0};
    DutyRecord duty = makeDuty(2027, 5, 3);
    layout.dropName(duty, 1, kLion);
    layout.dropName(duty, 2, kSpring);
    return {duty};
}

// Starts `program` with the May duty, Lion's telephone and these hours.
MainWindow &startMay(GuiTest::Program &program, const QByteArray &hours)
{
    // `hours` holds only the key lines, each ending in \r\n; the section's header is added here. A
    // key left out means that kind of day has no hours.
    program.writeIni(kIni + "[godziny]\r\n" + hours);
    program.writePharmacies({kLion, kSpring});
    program.writeDuties(mayDuties());
    // A row is the padded name, a tab and the number. This file is in UTF-8, where Ł takes two
    // bytes, while the names in the program are in code page 1250, where it takes one. Spring gets
    // no row, so only Lion has a telephone.
    program.writeFile(QStringLiteral("telefony.txt"), "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 301\r\n");
    return program.start();
}

} // namespace

// Each test builds its own program with its own date and fixture files, so the tests share no
// members. What could still pass from one to the next are dialog answers and error boxes, and
// cleanup() removes those.
class TestDoorNotice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void telephoneAloneLeavesTheNameFileAsItWas();
    void telephonesFollowThePharmacies();
    void scheduleFilesCarryTheTelephones();
    void settingsDialogWritesTheDutyHours();
    void noticeShowsTheHolidayHours();
    void printedScheduleShowsTelephonesAndHours();
};

// Qt Test runs this after each test, a failed one too. An answer left waiting by a dialog that
// never opened would otherwise be given to a dialog of the next test.
void TestDoorNotice::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
}

void TestDoorNotice::telephoneAloneLeavesTheNameFileAsItWas()
{
    GuiTest::Program program(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    program.writeIni(kIni);
    program.writePharmacies({kCentre, kLion});
    // Read before the program starts, so that a rewrite during the start would show as a
    // difference too.
    const QByteArray names = program.read(QStringLiteral("lista.apt"));
    MainWindow &window = program.start();

    // Row 1 is Lion, the second name written above. The null first line leaves the name alone.
    changePharmacy(window, 1, QString(), QStringLiteral("58 301 22 33"));
    QCOMPARE(telephonesIn(program).telephone(kLion), QStringLiteral("58 301 22 33"));
    // Closed before the comparison, so that whatever is saved on exit counts as well.
    QVERIFY(program.close());
    QCOMPARE(program.read(QStringLiteral("lista.apt")), names);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// Added with its number, renamed with it, deleted without it; a number in
// the file for a pharmacy no longer on the list stays; all of it survives a
// restart.
void TestDoorNotice::telephonesFollowThePharmacies()
{
    GuiTest::Program program(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    program.writeIni(kIni);
    program.writePharmacies({kCentre, kLion});
    // The middle row belongs to a pharmacy that is not on the list. It has no second line and so
    // no padding, and is looked up below as plain "APTEKA DAWNA".
    program.writeFile(QStringLiteral("telefony.txt"),
                      "APTEKA CENTRUM      RYNEK 1\t22 100\r\nAPTEKA DAWNA\t22 999\r\n"
                      "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 301\r\n");
    MainWindow &window = program.start();

    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("AddPharmacyDialog"),
        [&](QWidget *modal) {
            auto *dialog = static_cast<NameDialog *>(modal);
            // A new pharmacy starts with no number, not with that of the row selected on the list.
            QCOMPARE(dialog->telephoneEdit()->text(), QString());
            retype(dialog->firstLineEdit(), QStringLiteral("APTEKA ŻŹRÓDŁO"));
            retype(dialog->secondLineEdit(), QStringLiteral("PL. WOLNOŚCI 3"));
            retype(dialog->telephoneEdit(), QStringLiteral("+48 600-100/200"));
            QVERIFY(GuiTest::click(modal, QStringLiteral("addButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("addPharmacyAction")));
    QVERIFY(!missed);
    // The lookup goes by kSpring's bytes, so it succeeds only if the typed Polish letters were
    // converted to the same code page. The plus, the spaces, the dash and the slash of the number
    // are kept as typed.
    QCOMPARE(telephonesIn(program).telephone(kSpring), QStringLiteral("+48 600-100/200"));

    // Renamed: the number goes with the new name.
    const int lion = 1;
    changePharmacy(window, lion, QStringLiteral("APTEKA POD ORŁEM"), QString());
    // The literal is split after \xA3 because E is a hexadecimal digit: joined, the escape would
    // read on as \xA3E. "D\xA3UGA" needs no split, as U is not one.
    const QByteArray eagle = padded("APTEKA POD OR\xA3" "EM", "UL. D\xA3UGA 5");
    QCOMPARE(telephonesIn(program).telephone(eagle), QStringLiteral("58 301"));
    // The old name must have lost the number; a copy under both names would pass the check above
    // but not this one.
    QCOMPARE(telephonesIn(program).telephone(kLion), QString());

    // Deleted: its number goes.
    window.findChild<ListBox *>(QStringLiteral("pharmacyList"))->setItemIndex(0); // Centrum
    GuiTest::answerModal(QStringLiteral("ConfirmDialog"), [](QWidget *modal) {
        QVERIFY(GuiTest::click(modal, QStringLiteral("yesButton")));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("deletePharmacyAction")));
    // Tried again until the number is gone, so the check does not depend on the file being written
    // by the time trigger() returns.
    QTRY_COMPARE(telephonesIn(program).telephone(kCentre), QString());

    QVERIFY(program.close());
    // Read after the close, so these are the numbers that the next start will find.
    const PharmacyTelephones kept = telephonesIn(program);
    QCOMPARE(kept.telephone("APTEKA DAWNA"), QStringLiteral("22 999"));
    QCOMPARE(kept.telephone(eagle), QStringLiteral("58 301"));

    // A restart shows the number in the dialog of the pharmacy.
    program.start();
    QString shown;
    // Cancel closes the dialog without a change, so looking at the number does not write it again.
    GuiTest::answerModal(QStringLiteral("EditPharmacyDialog"), [&](QWidget *modal) {
        shown = static_cast<NameDialog *>(modal)->telephoneEdit()->text();
        QVERIFY(GuiTest::click(modal, QStringLiteral("cancelButton")));
    });
    // The window is taken from the program again, because `window` belongs to the run that has
    // been closed. Spring's row is looked up by name instead of being assumed from the order in
    // which it was added.
    const std::vector<QByteArray> &names = program.window().pharmacyList().names();
    const int spring = int(std::find(names.begin(), names.end(), kSpring) - names.begin());
    program.window().findChild<ListBox *>(QStringLiteral("pharmacyList"))->setItemIndex(spring);
    QVERIFY(GuiTest::trigger(&program.window(), QStringLiteral("editPharmacyAction")));
    QTRY_COMPARE(shown, QStringLiteral("+48 600-100/200"));

    // The list's hint names the pharmacy under the pointer with its number.
    ListBox *list = program.window().findChild<ListBox *>(QStringLiteral("pharmacyList"));
    // The viewport receives the mouse in an item view, and visualRect() is given in its
    // coordinates, so the centre of the row needs no conversion.
    QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(spring, 0)).center());
    QCOMPARE(Hint::text(list), Cp1250::toUnicode(kSpring) + QStringLiteral(", tel. +48 600-100/200"));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// Exported with the numbers, imported into a list without them: the numbers
// come with the duties.
void TestDoorNotice::scheduleFilesCarryTheTelephones()
{
    GuiTest::Program from(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    from.writeIni(kIni);
    from.writePharmacies({kLion, kSpring});
    from.writeDuties(mayDuties());
    from.writeFile(QStringLiteral("telefony.txt"), "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 301\r\n");
    MainWindow &fromWindow = from.start();
    const QString csv = from.path(QStringLiteral("harmonogram.csv"));
    bool missed = false;
    GuiTest::answerFileDialog(csv, &missed);
    QVERIFY(GuiTest::trigger(&fromWindow, QStringLiteral("exportScheduleAction")));
    QVERIFY(!missed);
    QVERIFY(QFileInfo::exists(csv));

    // The receiving program knows both names but has no duties and no telefony.txt, so a duty or a
    // number found in it later can only have come from the CSV file.
    GuiTest::Program to(QDateTime(QDate(2027, 5, 1), QTime(12, 0)));
    to.writeIni(kIni);
    to.writePharmacies({kLion, kSpring});
    MainWindow &toWindow = to.start();
    // The answers are set up in the order the dialogs come: first the file to open, then the
    // preview of the import.
    GuiTest::answerFileDialog(csv, &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [](QWidget *preview) { QVERIFY(GuiTest::click(preview, QStringLiteral("importButton"))); },
        &missed);
    QVERIFY(GuiTest::trigger(&toWindow, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);
    QCOMPARE(toWindow.dutyList().count(), 1);
    QCOMPARE(telephonesIn(to).telephone(kLion), QStringLiteral("58 301"));
    // Spring had no number in the exporting program, so none may appear here.
    QCOMPARE(telephonesIn(to).telephone(kSpring), QString());
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

void TestDoorNotice::settingsDialogWritesTheDutyHours()
{
    GuiTest::Program program(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    // Only Saturday has hours, which gives three cases in one save: Saturday is kept as it was,
    // the weekday is newly set, and Sundays and holidays stay without hours.
    program.writeIni(kIni + "[godziny]\r\nsobota=15:00-8:00\r\n");
    MainWindow &window = program.start();

    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("SettingsDialog"),
        [&](QWidget *dialog) {
            // Preset from the file.
            QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("saturdayNoneCheck"))->isChecked());
            QCOMPARE(dialog->findChild<QTimeEdit *>(QStringLiteral("saturdayFromEdit"))->time(), QTime(15, 0));
            // The file has no weekday hours, so the box for "none" is cleared before the times are
            // filled in.
            dialog->findChild<QCheckBox *>(QStringLiteral("weekdayNoneCheck"))->setChecked(false);
            dialog->findChild<QTimeEdit *>(QStringLiteral("weekdayFromEdit"))->setTime(QTime(19, 0));
            dialog->findChild<QTimeEdit *>(QStringLiteral("weekdayToEdit"))->setTime(QTime(23, 0));
            QVERIFY(GuiTest::click(dialog, QStringLiteral("saveButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    QVERIFY(!missed);
    const DutyHours hours = readDutyHours(program.ini());
    QCOMPARE(hours.weekday, (DutyHoursRange{QTime(19, 0), QTime(23, 0)}));
    // An end earlier than the start is a valid range: the duty runs past midnight, from 15:00 to
    // 8:00 the next day.
    QCOMPARE(hours.saturday, (DutyHoursRange{QTime(15, 0), QTime(8, 0)}));
    QVERIFY(!hours.sundayOrHoliday.isSet());
    // The five keys of the dialog are written as before.
    QCOMPARE(program.iniValue("wyswietlacz", "przesuwany"), QStringLiteral("0"));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// Ctrl+Shift+I opens the notice on today's date; on 3 May it takes the
// holiday's hours.
void TestDoorNotice::noticeShowsTheHolidayHours()
{
    GuiTest::Program program(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    // 3 May 2027 is both a Monday and a holiday, so either range could apply. The two differ in
    // their start, 20:00 against 8:00, which lets the text of the PDF tell which was taken.
    MainWindow &window = startMay(program, "robocze=20:00-8:00\r\nswieta=8:00-8:00\r\n");

    const QString pdf = program.path(QStringLiteral("drzwi.pdf"));
    bool missed = false;
    QDate shown;
    GuiTest::answerModal(
        QStringLiteral("NoticeDialog"),
        [&](QWidget *dialog) {
            shown = dialog->findChild<QDateEdit *>(QStringLiteral("noticeDateEdit"))->date();
            // The file dialog opens from inside the notice dialog, so its answer is set up here,
            // right before the click that brings it up.
            GuiTest::answerFileDialog(pdf, &missed);
            QVERIFY(GuiTest::click(dialog, QStringLiteral("savePdfButton")));
            // The file must be there before the dialog is closed and the test goes on to read it.
            QTRY_VERIFY(QFileInfo::exists(pdf));
            QVERIFY(GuiTest::click(dialog, QStringLiteral("closeButton")));
        },
        &missed);
    // The keys are sent to a duty's text field, so the shortcut has to work while the user is
    // typing there.
    QTest::keyClick(window.findChild<QWidget *>(QStringLiteral("lineSlot1")), Qt::Key_I,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!missed);
    QCOMPARE(shown, QDate(2027, 5, 3));

    const QString text = GuiTest::pdfText(pdf);
    // A null text means the tool is missing. An empty one does not skip: it goes on and fails the
    // checks below. What was checked before this line counts either way.
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    // The settings file writes the hours with a hyphen, the notice with an en dash, so the
    // expected text is not a copy of the setting.
    for (const QString &expected : {QStringLiteral("APTEKA POD LWEM"), QStringLiteral("UL. DŁUGA 5"),
                                    QStringLiteral("tel. 58 301"), QStringLiteral("APTEKA ŻŹRÓDŁO"),
                                    QStringLiteral("8:00–8:00")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    // The day's own part, before the days ahead, has no weekday hours.
    QVERIFY2(!text.section(QStringLiteral("W kolejnych dniach"), 0, 0).contains(QStringLiteral("20:00")),
             qPrintable(text));
}

void TestDoorNotice::printedScheduleShowsTelephonesAndHours()
{
    GuiTest::Program program(QDateTime(QDate(2027, 5, 3), QTime(12, 0)));
    MainWindow &window = startMay(program, "swieta=8:00-8:00\r\n");

    const QString pdf = program.path(QStringLiteral("harmonogram.pdf"));
    bool missed = false;
    // The range dialog is accepted as it opens, with no dates changed; the answer for the file
    // dialog that follows it is set up next.
    GuiTest::answerModal(
        QStringLiteral("PrintRangeDialog"),
        [](QWidget *dialog) { QVERIFY(GuiTest::click(dialog, QStringLiteral("acceptButton"))); }, &missed);
    GuiTest::answerFileDialog(pdf, &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("saveSchedulePdfAction")));
    QVERIFY(!missed);
    const QString text = GuiTest::pdfText(pdf);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    // Lion's number, the holiday hours and the holiday's name come from three sources:
    // telefony.txt, the settings and the program's own calendar.
    for (const QString &expected :
         {QStringLiteral("tel. 58 301"), QStringLiteral("8:00–8:00"), QStringLiteral("Święto Konstytucji")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
}

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it;
// without that its meta-object would be missing when linking.
ORVANTA_TEST_MAIN(TestDoorNotice)
#include "tst_DoorNotice.moc"
