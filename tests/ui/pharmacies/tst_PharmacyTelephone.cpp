// The "Telefon" field of the add and edit pharmacy dialogs: what typing and
// pasting leave in it, what the dialog answers with, where it sits in the
// focus chain, and which number a changed name keeps in telefony.txt.
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "support/FixtureDuty.h"
#include "ui/MainWindow.h"
#include "ui/controls/ListBox.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// The result is held as the base NameDialog, so one test body drives both dialogs through the same
// accessors. Each kind other than "add" yields the edit dialog; the tables below pass just "add"
// and "edit".
std::unique_ptr<NameDialog> makeDialog(const QString &kind)
{
    if (kind == QLatin1String("add"))
        return std::make_unique<AddPharmacyDialog>();
    return std::make_unique<EditPharmacyDialog>();
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name plus `_data` and runs it once per
// row, so the names must change together. The class has no fields: each run builds its own dialog
// or program as a local, and nothing carries over between rows.
class TestPharmacyTelephone : public QObject
{
    Q_OBJECT

private slots:
    void typingKeepsOnlyATelephone_data();
    void typingKeepsOnlyATelephone();
    void pasteOfAnotherTextIsRefused_data();
    void pasteOfAnotherTextIsRefused();
    void dialogAnswersWithTheTelephone_data();
    void dialogAnswersWithTheTelephone();
    void changedNameKeepsTheRightNumber_data();
    void changedNameKeepsTheRightNumber();
};

void TestPharmacyTelephone::typingKeepsOnlyATelephone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // Typing is judged key by key: a refused character is skipped and the next ones still arrive,
    // so "58 3o1 22a33" loses just the "o" and the "a" and leaves "58 31 2233". In the length row
    // ten digits, a blank and nine digits make twenty characters; the rest is ignored.
    const QList<std::array<const char *, 3>> cases = {
        {"all allowed characters", "+48 58/301-22 33", "+48 58/301-22 33"},
        {"letters refused", "58 3o1 22a33", "58 31 2233"},
        {"Polish letters and punctuation refused", "ł58.301,22(33)", "583012233"},
        {"twenty characters at most", "1234567890 1234567890 12", "1234567890 123456789"},
        {"empty stays empty", "", ""},
    };
    // The kind goes into the row name to keep names distinct between the two dialogs. The texts
    // hold UTF-8, hence fromUtf8 for the row with "ł".
    for (const QString &kind : {QStringLiteral("add"), QStringLiteral("edit")})
        for (const auto &[name, typed, kept] : cases)
            QTest::addRow("%s: %s", qPrintable(kind), name)
                << kind << QString::fromUtf8(typed) << QString::fromUtf8(kept);
}

void TestPharmacyTelephone::typingKeepsOnlyATelephone()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    const auto dialog = makeDialog(kind);
    QLineEdit *field = dialog->findChild<QLineEdit *>(QStringLiteral("telephoneEdit"));
    QVERIFY(field);
    QCOMPARE(field, dialog->telephoneEdit());
    // A plain line edit is expected here, unlike the name lines, which turn what is typed into
    // capitals.
    QVERIFY(!qobject_cast<UpperCaseEdit *>(field));
    GuiTest::typeText(field, typed);
    QCOMPARE(field->text(), kept);
    // Whatever the field lets through must also pass the model's own check. The row that types
    // nothing requires that check to accept an empty text too.
    QVERIFY(isValidTelephone(field->text()));
}

void TestPharmacyTelephone::pasteOfAnotherTextIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // Each paste lands after "58 ", which the test types first, so the kept text starts with those
    // three characters.
    for (const QString &kind : {QStringLiteral("add"), QStringLiteral("edit")}) {
        QTest::addRow("%s: a number", qPrintable(kind)) << kind << QStringLiteral("22 33") << QStringLiteral("58 22 33");
        // Unlike typing, a paste is taken or refused as a whole: one letter in "tel. 22 33" keeps
        // its digits out as well.
        QTest::addRow("%s: a text with a letter", qPrintable(kind))
            << kind << QStringLiteral("tel. 22 33") << QStringLiteral("58 ");
        // Excess length does not refuse a paste. Three characters are there already, so 17 of the
        // 18 pasted digits fit into twenty and the final 8 is lost.
        QTest::addRow("%s: too long, cut to fit", qPrintable(kind))
            << kind << QStringLiteral("123456789012345678") << QStringLiteral("58 12345678901234567");
    }
}

void TestPharmacyTelephone::pasteOfAnotherTextIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    const auto dialog = makeDialog(kind);
    QLineEdit *field = dialog->telephoneEdit();
    GuiTest::typeText(field, QStringLiteral("58 "));
    QApplication::clipboard()->setText(pasted);
    field->paste();
    QCOMPARE(field->text(), kept);
}

void TestPharmacyTelephone::dialogAnswersWithTheTelephone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("okButton");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("telephone");

    // The two dialogs differ in the object name of the confirming button, so it travels with the
    // kind.
    for (const auto &[kind, ok] : {std::pair{"add", "addButton"}, std::pair{"edit", "changeButton"}}) {
        QTest::addRow("%s: typed into an empty field", kind)
            << kind << ok << QString() << QStringLiteral("58 301 22 33") << QStringLiteral("58 301 22 33");
        QTest::addRow("%s: blanks at the ends dropped", kind)
            << kind << ok << QString() << QStringLiteral("  112 ") << QStringLiteral("112");
        // An empty `typed` means the field is left as setTelephone() filled it.
        QTest::addRow("%s: the number shown kept", kind)
            << kind << ok << QStringLiteral("+48 58 111") << QString() << QStringLiteral("+48 58 111");
        // "\b" is a marker, not text to type: the test answers it by selecting the whole number
        // and pressing Backspace.
        QTest::addRow("%s: the number shown cleared", kind)
            << kind << ok << QStringLiteral("+48 58 111") << QStringLiteral("\b") << QString();
    }
}

// The field follows the second name line in the focus chain; Tab from there
// reaches it, and "Dodaj" / "Zmień" answer with the number in it.
void TestPharmacyTelephone::dialogAnswersWithTheTelephone()
{
    QFETCH(QString, kind);
    QFETCH(QString, okButton);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, telephone);

    const auto dialog = makeDialog(kind);
    QCOMPARE(dialog->secondLineEdit()->nextInFocusChain(), dialog->telephoneEdit());
    dialog->setTelephone(before);
    QCOMPARE(dialog->telephoneEdit()->text(), before);
    // The answer has to be prepared before exec(), which does not return until the dialog is
    // closed. Capturing by reference works because the locals outlive that call.
    GuiTest::answerNextModal([&](QWidget *modal) {
        dialog->secondLineEdit()->setFocus();
        QTest::keyClick(dialog->secondLineEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->telephoneEdit());
        if (typed == QLatin1String("\b")) {
            dialog->telephoneEdit()->selectAll();
            QTest::keyClick(dialog->telephoneEdit(), Qt::Key_Backspace);
        } else {
            GuiTest::typeText(dialog->telephoneEdit(), typed);
        }
        QVERIFY(GuiTest::click(modal, okButton));
    });
    QCOMPARE(dialog->exec(), int(mrOk));
    // Read after the dialog has closed; `dialog` still owns it, so its answer remains available.
    QCOMPARE(dialog->telephone(), telephone);
}

namespace {

// Two pharmacies of one street; renaming the first line of A to "APTEKA B"
// gives B's name.
const QByteArray kTelephoneA = padded("APTEKA A", "UL. POLNA 1");
const QByteArray kTelephoneB = padded("APTEKA B", "UL. POLNA 1");
// C is never put in the pharmacy list below, so its number can come from telefony.txt alone.
const QByteArray kTelephoneC = padded("APTEKA C", "UL. POLNA 1");

// One line of telefony.txt: the full padded name, a tab, the number, CR LF. The name must be the
// whole two-line one, since A, B and C are told apart by it.
QByteArray telephoneLine(const QByteArray &name, const char *number)
{
    return name + '\t' + number + "\r\n";
}

} // namespace

// Only the first line is retyped; the street stays, so typing "APTEKA B" over A gives exactly
// kTelephoneB.
void TestPharmacyTelephone::changedNameKeepsTheRightNumber_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("firstLine");  // typed over A's first line
    QTest::addColumn<bool>("clearNumber");   // the number shown is cleared
    QTest::addColumn<QStringList>("numbers"); // of A, B and C afterwards

    QTest::newRow("onto a listed name with a number, field empty")
        << telephoneLine(kTelephoneB, "22 200") << QStringLiteral("APTEKA B") << false
        << QStringList{QString(), QStringLiteral("22 200"), QString()};
    QTest::newRow("onto a name whose number only the file keeps, field empty")
        << telephoneLine(kTelephoneC, "33 300") << QStringLiteral("APTEKA C") << false
        << QStringList{QString(), QString(), QStringLiteral("33 300")};
    // Both names have a number at first. A's "11 100" replaces B's "22 200", and A is left with
    // none.
    QTest::newRow("the number shown goes with the new name")
        << telephoneLine(kTelephoneA, "11 100") + telephoneLine(kTelephoneB, "22 200") << QStringLiteral("APTEKA B")
        << false << QStringList{QString(), QStringLiteral("11 100"), QString()};
    QTest::newRow("the number shown cleared: the new name keeps its own")
        << telephoneLine(kTelephoneA, "11 100") + telephoneLine(kTelephoneB, "22 200") << QStringLiteral("APTEKA B")
        << true << QStringList{QString(), QStringLiteral("22 200"), QString()};
    // With the name unchanged, an emptied field does delete the number; compare the row above,
    // where the new name's number survives.
    QTest::newRow("the number shown cleared, the name kept")
        << telephoneLine(kTelephoneA, "11 100") << QStringLiteral("APTEKA A") << true
        << QStringList{QString(), QString(), QString()};
    QTest::newRow("renamed with its number onto a name without one")
        << telephoneLine(kTelephoneA, "11 100") << QStringLiteral("APTEKA C") << false
        << QStringList{QString(), QString(), QStringLiteral("11 100")};
}

// "Zmień" with the "Telefon" field left empty keeps the number the new name
// has, as "Dodaj" does; a number the dialog showed goes with the name.
void TestPharmacyTelephone::changedNameKeepsTheRightNumber()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, firstLine);
    QFETCH(bool, clearNumber);
    QFETCH(QStringList, numbers);

    GuiTest::Program program;
    program.writeIni("[apteki]\r\ntryb=2\r\n[dyzur]\r\nostatni=2024-02-15\r\n[wyswietlacz]\r\nprzesuwany=0\r\n");
    program.writePharmacies({kTelephoneA, kTelephoneB});
    // All the files must be in place before start(), so that the program comes up with this list
    // and these numbers.
    program.writeFile(QStringLiteral("telefony.txt"), file);
    MainWindow &window = program.start();
    window.findChild<ListBox *>(QStringLiteral("pharmacyList"))->setItemIndex(0); // A
    bool missed = false;
    // Set up before the action is triggered, because the edit dialog is modal. The cast to
    // NameDialog relies on the dialog name given here.
    GuiTest::answerModal(
        QStringLiteral("EditPharmacyDialog"),
        [&](QWidget *modal) {
            auto *dialog = static_cast<NameDialog *>(modal);
            dialog->firstLineEdit()->setFocus();
            dialog->firstLineEdit()->selectAll();
            GuiTest::typeText(dialog->firstLineEdit(), firstLine);
            // When false, the field keeps what the dialog itself put there: A's number, or nothing
            // if A has none.
            if (clearNumber)
                dialog->telephoneEdit()->clear();
            QVERIFY(GuiTest::click(modal, QStringLiteral("changeButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("editPharmacyAction")));
    QVERIFY(!missed);

    // The numbers are loaded afresh from the file, so the comparison covers what was saved and not
    // just what the window holds.
    PharmacyTelephones saved;
    QVERIFY(loadTelephones(program.path(QStringLiteral("telefony.txt")), saved).ok());
    // A name without an entry must come back as an empty text, which is what QString() in the rows
    // stands for.
    QCOMPARE((QStringList{saved.telephone(kTelephoneA), saved.telephone(kTelephoneB), saved.telephone(kTelephoneC)}),
             numbers);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

ORVANTA_TEST_MAIN(TestPharmacyTelephone)
#include "tst_PharmacyTelephone.moc"
