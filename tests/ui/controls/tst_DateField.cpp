// The date fields of "Ułóż harmonogram" and of the printed schedule's days:
// a date typed with dots lands as typed however the field was entered
// (Tab, a click, Backspace, the clipboard), and a text that is no date is
// marked and refused by the dialog's command instead of becoming some other
// date.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "ui/controls/ErrorBox.h"
#include "ui/schedule/PrintRangeDialog.h"
#include "ui/schedule/RotaDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QDate kShownFirst(2026, 12, 17);
const QDate kShownLast(2027, 12, 16);
const QString kNotADate = QStringLiteral("To nie jest data (DD.MM.RRRR)");

// One of the two dialogs, opened on kShownFirst..kShownLast.
struct Dialog
{
    std::unique_ptr<ModalDialog> window;
    QString acceptButton;

    explicit Dialog(const QString &kind)
    {
        if (kind == QLatin1String("rota")) {
            auto *rota = new RotaDialog;
            rota->setPharmacies({QByteArray("APTEKA POD LWEM"), QByteArray("APTEKA CENTRUM")});
            rota->setDates(kShownFirst, kShownLast);
            window.reset(rota);
            acceptButton = QStringLiteral("composeButton");
        } else {
            auto *print = new PrintRangeDialog;
            print->setRange({kShownFirst, kShownLast});
            window.reset(print);
            acceptButton = QStringLiteral("acceptButton");
        }
    }
};

// Shows the print range dialog on kShownFirst..kShownLast and types `typed`
// into "Od dnia", come into with Tab; null when the dialog or the field is
// missing.
QDateEdit *typeIntoFrom(PrintRangeDialog &dialog, const QString &typed)
{
    dialog.setRange({kShownFirst, kShownLast});
    auto *from = dialog.findChild<QDateEdit *>(QStringLiteral("fromDateEdit"));
    if (!GuiTest::showActive(&dialog) || !from)
        return nullptr;
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(from, typed);
    return from;
}

// How the pharmacist gets into the field before typing: Tab, the focus then
// Ctrl+A, a click, the focus then End and Backspace enough to empty it, a
// click then Ctrl+V.
enum class Way { Tab, SelectAll, Click, Backspace, Paste };

} // namespace

Q_DECLARE_METATYPE(Way)

class TestDateField : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void typedDate_data();
    void typedDate();
    void enterTakesTheTypedDate_data();
    void enterTakesTheTypedDate();
    void arrowsStepThePartUnderTheCursor_data();
    void arrowsStepThePartUnderTheCursor();
    void calendarDateClearsTheMark();
};

void TestDateField::cleanup()
{
    GuiTest::closeErrorBoxes();
}

void TestDateField::typedDate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected"); // invalid: the field says it is not a date

    struct Field
    {
        const char *kind;
        const char *name;
    };
    const Field fields[] = {
        {"rota", "firstDateEdit"}, {"rota", "lastDateEdit"}, {"print", "fromDateEdit"}, {"print", "toDateEdit"}};
    for (const Field &f : fields) {
        const auto row = [&](const char *what) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(f.kind, f.name, what)))
                     << QString::fromLatin1(f.kind) << QString::fromLatin1(f.name));
        };
        *row("Tab, DD.MM.RRRR") << Way::Tab << "04.01.2027" << QDate(2027, 1, 4);
        *row("select all, DD.MM.RRRR") << Way::SelectAll << "04.01.2027" << QDate(2027, 1, 4);
        *row("click, DD.MM.RRRR") << Way::Click << "15.03.2027" << QDate(2027, 3, 15);
        *row("Backspace, DD.MM.RRRR") << Way::Backspace << "04.01.2027" << QDate(2027, 1, 4);
        *row("click, paste D.M.RRRR") << Way::Paste << "4.1.2027" << QDate(2027, 1, 4);
        *row("Tab, D.M.RRRR") << Way::Tab << "4.1.2027" << QDate(2027, 1, 4);
        *row("click, D.M.RRRR") << Way::Click << "9.11.2027" << QDate(2027, 11, 9);
        *row("Backspace, D.MM.RRRR") << Way::Backspace << "4.10.2027" << QDate(2027, 10, 4);
        *row("Tab, 31.02.2027") << Way::Tab << "31.02.2027" << QDate();
        *row("click, 4.13.2027") << Way::Click << "4.13.2027" << QDate();
        *row("Tab, 29.02.2027") << Way::Tab << "29.02.2027" << QDate();
        *row("click, paste 4.1.27") << Way::Paste << "4.1.27" << QDate();
        *row("Backspace, nothing") << Way::Backspace << "" << QDate();
    }
}

// The date lands as typed, in the field and in what the dialog answers; a
// text that is no date is marked, and the dialog's command refuses it and
// goes back to the field.
void TestDateField::typedDate()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(Way, way);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);

    Dialog dialog(kind);
    QVERIFY(GuiTest::showActive(dialog.window.get()));
    GUI_FIND(QDateEdit, edit, dialog.window.get(), field);
    GUI_FIND(QPushButton, cancel, dialog.window.get(), QStringLiteral("cancelButton"));
    const QDate before = edit->date();

    switch (way) {
    case Way::Tab:
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, typed);
        break;
    case Way::SelectAll:
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        break;
    case Way::Click:
    case Way::Paste:
        cancel->setFocus();
        QTest::mouseClick(edit->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
        QTRY_VERIFY(edit->hasFocus());
        QCoreApplication::processEvents();
        if (way == Way::Click) {
            QTest::keyClicks(edit, typed);
        } else {
            QApplication::clipboard()->setText(typed);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        break;
    case Way::Backspace:
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        break;
    }

    if (expected.isValid()) {
        QCOMPARE(edit->date(), expected);
        cancel->setFocus(); // leaving the field writes the date out in full
        QCOMPARE(edit->findChild<QLineEdit *>()->text(), expected.toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(GuiTest::click(dialog.window.get(), dialog.acceptButton));
        QVERIFY(!GuiTest::closeErrorBoxes().contains(kNotADate + QLatin1Char('.')));
        return;
    }
    QCOMPARE(edit->toolTip(), kNotADate);
    QCOMPARE(edit->date(), before);
    cancel->setFocus(); // leaving the field keeps the text as typed
    QCOMPARE(edit->findChild<QLineEdit *>()->text(), typed);
    QCOMPARE(edit->toolTip(), kNotADate);
    QVERIFY(GuiTest::click(dialog.window.get(), dialog.acceptButton));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{kNotADate + QLatin1Char('.')});
    QVERIFY(dialog.window->isVisible());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->findChild<QLineEdit *>()->selectedText(), typed);
}

void TestDateField::enterTakesTheTypedDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("04.01.2027") << "04.01.2027" << true;
    QTest::newRow("4.1.2027") << "4.1.2027" << true;
    QTest::newRow("31.02.2027") << "31.02.2027" << false;
}

// Enter in a date field is the dialog's OK: with the date as typed, or the
// refusal when it is no date.
void TestDateField::enterTakesTheTypedDate()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    PrintRangeDialog dialog;
    QDateEdit *from = typeIntoFrom(dialog, typed);
    QVERIFY(from);
    QTest::keyClick(from, Qt::Key_Return);
    if (accepted) {
        QCOMPARE(dialog.result(), int(mrOk));
        QCOMPARE(dialog.range().from, QDate(2027, 1, 4));
        QCOMPARE(dialog.range().to, kShownLast);
        QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    } else {
        QVERIFY(dialog.isVisible());
        QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{kNotADate + QLatin1Char('.')});
    }
}

void TestDateField::arrowsStepThePartUnderTheCursor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("part"); // "day", "month" or "year"
    QTest::addColumn<QDate>("stepped"); // after Up

    QTest::newRow("D.M.RRRR, the year") << "4.1.2027" << 7 << "year" << QDate(2028, 1, 4);
    QTest::newRow("D.M.RRRR, the day") << "4.1.2027" << 0 << "day" << QDate(2027, 1, 5);
    QTest::newRow("D.M.RRRR, the month") << "4.1.2027" << 3 << "month" << QDate(2027, 2, 4);
    QTest::newRow("RRRR.MM.DD, the day") << "2027.01.04" << 10 << "day" << QDate(2027, 1, 5);
    QTest::newRow("RRRR.MM.DD, the year") << "2027.01.04" << 2 << "year" << QDate(2028, 1, 4);
    QTest::newRow("RRRR-MM-DD, the month") << "2027-01-04" << 6 << "month" << QDate(2027, 2, 4);
    QTest::newRow("RRRR-MM-DD, the day") << "2027-01-04" << 9 << "day" << QDate(2027, 1, 5);
    QTest::newRow("DD/MM/RRRR, the day") << "13/01/2027" << 1 << "day" << QDate(2027, 1, 14);
    QTest::newRow("MM/DD/RRRR, the day") << "01/13/2027" << 4 << "day" << QDate(2027, 1, 14);
    QTest::newRow("MM/DD/RRRR, the month") << "01/13/2027" << 0 << "month" << QDate(2027, 2, 13);
}

// Up steps the day, the month or the year under the cursor, in whatever form
// the date was typed; the field then writes the date DD.MM.RRRR with the
// cursor in that part, so that Down steps the same part back.
void TestDateField::arrowsStepThePartUnderTheCursor()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, part);
    QFETCH(QDate, stepped);

    PrintRangeDialog dialog;
    QDateEdit *from = typeIntoFrom(dialog, typed);
    QVERIFY(from);
    auto *text = from->findChild<QLineEdit *>();
    const QDate before = from->date();
    text->setCursorPosition(cursor);
    QTest::keyClick(from, Qt::Key_Up);
    QCOMPARE(from->date(), stepped);
    QCOMPARE(text->text(), stepped.toString(QStringLiteral("dd.MM.yyyy")));
    const int at = text->cursorPosition();
    QCOMPARE(at, part == QLatin1String("day") ? 0 : part == QLatin1String("month") ? 3 : 6);
    QTest::keyClick(from, Qt::Key_Down);
    QCOMPARE(from->date(), before);
}

// A date picked while the text is no date takes the mark away, even the date
// the field held already.
void TestDateField::calendarDateClearsTheMark()
{
    PrintRangeDialog dialog;
    QDateEdit *from = typeIntoFrom(dialog, QStringLiteral("31.02"));
    QVERIFY(from);
    QCOMPARE(from->toolTip(), kNotADate);
    from->setDate(kShownFirst); // as the calendar sets it
    from->repaint();
    QCOMPARE(from->findChild<QLineEdit *>()->text(), QStringLiteral("17.12.2026"));
    QVERIFY(from->toolTip().isEmpty());
    QVERIFY(GuiTest::click(&dialog, QStringLiteral("acceptButton")));
    QCOMPARE(dialog.result(), int(mrOk));
}

ORVANTA_TEST_MAIN(TestDateField)
#include "tst_DateField.moc"
