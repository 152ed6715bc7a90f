// lista.apt follows every change of the pharmacy list at once, as
// telefony.txt does, so that a crash or a power cut loses nothing done that
// day; a lista.apt that could not be read at start-up is never written over.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/MainWindow.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/UpperCaseEdit.h"
#include "ui/pharmacies/NameDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// One line per pharmacy on the two-line board; the daily send out of the way.
const QByteArray kListSavedIni = "[apteki]\r\ntryb=1\r\n[dyzur]\r\nostatni=2024-02-15\r\n";

// Answers the next name dialog with `name` in its first field, then `button`.
void answerNameDialog(const QString &name, const QString &button)
{
    GuiTest::answerNextModal([name, button](QWidget *modal) {
        auto *dialog = qobject_cast<NameDialog *>(modal);
        if (!dialog)
            return;
        dialog->firstLineEdit()->setFocus();
        dialog->firstLineEdit()->selectAll();
        GuiTest::typeText(dialog->firstLineEdit(), name);
        GuiTest::click(modal, button);
    });
}

QByteArray padTo20(const char *name)
{
    return QByteArray(name).leftJustified(20, ' ');
}

// The names in the program's lista.apt, without the spaces that pad them.
QList<QByteArray> listedNames(const GuiTest::Program &program)
{
    QList<QByteArray> names;
    for (const QByteArray &line : program.read(QStringLiteral("lista.apt")).split('\n'))
        if (!line.trimmed().isEmpty())
            names << line.trimmed();
    return names;
}

} // namespace

class TestPharmacyListSaved : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void everyChangeIsWrittenAtOnce();
    void listNotReadAtStartUpIsNeverWrittenOver();

private:
    std::unique_ptr<GuiTest::Program> m_program;
};

void TestPharmacyListSaved::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
}

void TestPharmacyListSaved::everyChangeIsWrittenAtOnce()
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(kListSavedIni);
    m_program->writePharmacies({padTo20("APTEKA POD LWEM")});
    MainWindow &window = m_program->start();
    auto *list = window.findChild<ListBox *>(QStringLiteral("pharmacyList"));
    QVERIFY(list);

    answerNameDialog(QStringLiteral("APTEKA CENTRUM"), QStringLiteral("addButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("addPharmacyButton")));
    QTRY_COMPARE(m_program->read(QStringLiteral("lista.apt")),
                 padTo20("APTEKA CENTRUM") + "\r\n" + padTo20("APTEKA POD LWEM") + "\r\n");

    // A rename is one write of the new list.
    list->setItemIndex(0);
    answerNameDialog(QStringLiteral("APTEKA ZDROWIE"), QStringLiteral("changeButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("editPharmacyButton")));
    QTRY_COMPARE(listedNames(*m_program), (QList<QByteArray>{"APTEKA POD LWEM", "APTEKA ZDROWIE"}));

    list->setItemIndex(0);
    GuiTest::answerNextModal([](QWidget *modal) { GuiTest::click(modal, QStringLiteral("yesButton")); });
    QVERIFY(GuiTest::click(&window, QStringLiteral("deletePharmacyButton")));
    QTRY_COMPARE(listedNames(*m_program), QList<QByteArray>{"APTEKA ZDROWIE"});
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(QDir(m_program->path(QString())).entryList({QStringLiteral("lista.apt*")}, QDir::Files),
             QStringList{QStringLiteral("lista.apt")});
}

// A folder where lista.apt should be: start-up says the list could not be
// read; a pharmacy added then is kept in the window, the change says that the
// file is not written over, and the folder stays.
void TestPharmacyListSaved::listNotReadAtStartUpIsNeverWrittenOver()
{
    m_program = std::make_unique<GuiTest::Program>();
    m_program->writeIni(kListSavedIni);
    QVERIFY(QDir(m_program->path(QString())).mkdir(QStringLiteral("lista.apt")));
    MainWindow &window = m_program->start();
    QCOMPARE(GuiTest::closeErrorBoxes().size(), 1);

    answerNameDialog(QStringLiteral("APTEKA CENTRUM"), QStringLiteral("addButton"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("addPharmacyButton")));
    QStringList errors;
    QTRY_VERIFY((errors += GuiTest::closeErrorBoxes(), !errors.isEmpty()));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().startsWith(QStringLiteral("Lista aptek nie została zapisana: plik ")),
             qPrintable(errors.front()));
    QVERIFY(QFileInfo(m_program->path(QStringLiteral("lista.apt"))).isDir());
    QVERIFY(window.pharmacyList().count() > 0);
}

ORVANTA_TEST_MAIN(TestPharmacyListSaved)
#include "tst_PharmacyListSaved.moc"
