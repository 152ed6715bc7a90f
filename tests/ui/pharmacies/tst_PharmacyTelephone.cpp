// The "Telefon" field of the add and edit pharmacy dialogs: what typing and
// pasting leave in it, what the dialog answers with, and where it sits in
// the focus chain.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<NameDialog> makeDialog(const QString &kind)
{
    if (kind == QLatin1String("add"))
        return std::make_unique<AddPharmacyDialog>();
    return std::make_unique<EditPharmacyDialog>();
}

} // namespace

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
};

void TestPharmacyTelephone::typingKeepsOnlyATelephone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QList<std::array<const char *, 3>> cases = {
        {"all allowed characters", "+48 58/301-22 33", "+48 58/301-22 33"},
        {"letters refused", "58 3o1 22a33", "58 31 2233"},
        {"Polish letters and punctuation refused", "ł58.301,22(33)", "583012233"},
        {"twenty characters at most", "1234567890 1234567890 12", "1234567890 123456789"},
        {"empty stays empty", "", ""},
    };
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
    QVERIFY(!qobject_cast<UpperCaseEdit *>(field));
    GuiTest::typeText(field, typed);
    QCOMPARE(field->text(), kept);
    QVERIFY(isValidTelephone(field->text()));
}

void TestPharmacyTelephone::pasteOfAnotherTextIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    for (const QString &kind : {QStringLiteral("add"), QStringLiteral("edit")}) {
        QTest::addRow("%s: a number", qPrintable(kind)) << kind << QStringLiteral("22 33") << QStringLiteral("58 22 33");
        QTest::addRow("%s: a text with a letter", qPrintable(kind))
            << kind << QStringLiteral("tel. 22 33") << QStringLiteral("58 ");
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

    for (const auto &[kind, ok] : {std::pair{"add", "addButton"}, std::pair{"edit", "changeButton"}}) {
        QTest::addRow("%s: typed into an empty field", kind)
            << kind << ok << QString() << QStringLiteral("58 301 22 33") << QStringLiteral("58 301 22 33");
        QTest::addRow("%s: blanks at the ends dropped", kind)
            << kind << ok << QString() << QStringLiteral("  112 ") << QStringLiteral("112");
        QTest::addRow("%s: the number shown kept", kind)
            << kind << ok << QStringLiteral("+48 58 111") << QString() << QStringLiteral("+48 58 111");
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
    QCOMPARE(dialog->telephone(), telephone);
}

ORVANTA_TEST_MAIN(TestPharmacyTelephone)
#include "tst_PharmacyTelephone.moc"
