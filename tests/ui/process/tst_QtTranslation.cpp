// Qt's own texts in the program's dialogs come in Polish.
#include "common/TestMain.h"
#include "ui/process/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

// Compares the texts of standard buttons made before and after Qt's translation is installed in
// the running application.
class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void standardButtonsArePolish();
};

void TestQtTranslation::standardButtonsArePolish()
{
    // Made before the installation, so "Cancel" shows that the Polish below comes from
    // installQtTranslation.
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    QVERIFY(installQtTranslation(*qApp));
    // A new box, made after the installation, so its buttons get their texts with the translation
    // in place.
    QDialogButtonBox polish(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QCOMPARE(polish.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
    QCOMPARE(polish.button(QDialogButtonBox::Close)->text(), QStringLiteral("Zamknij"));
}

ORVANTA_TEST_MAIN(TestQtTranslation)
#include "tst_QtTranslation.moc"
