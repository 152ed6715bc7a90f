// A county's rota as it is published in a sheet, imported through the
// window: title rows and blank rows above the header are shown as skipped,
// a weekday column titled otherwise than "dzień" stays off the board, and a
// row whose first pharmacy is a weekday is an error that Enter does not add.
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "model/files/Cp1250.h"
#include "support/FixtureDuty.h"
#include "ui/MainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

namespace {

const QByteArray kSheetsIni = "[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nostatni=2024-02-15\r\n"
                              "[wyswietlacz]\r\nprzesuwany=0\r\n";

// What the preview shows of each row: its number, its date and its state.
QStringList sheetRowStates(QWidget *preview)
{
    const QAbstractItemModel *model = preview->findChild<QTableView *>("previewTable")->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << QStringLiteral("%1 %2: %3")
                    .arg(model->index(r, 0).data().toString(), model->index(r, 1).data().toString(),
                         model->index(r, model->columnCount() - 1).data().toString());
    return rows;
}

} // namespace

class TestScheduleImportSheets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void countySheetGoesInWithoutTitlesAndWeekdays();
};

void TestScheduleImportSheets::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
}

void TestScheduleImportSheets::countySheetGoesInWithoutTitlesAndWeekdays()
{
    GuiTest::Program program;
    program.writeIni(kSheetsIni);
    program.writePharmacies({padded("APTEKA POD LWEM", "UL. D\xA3UGA 5"), padded("APTEKA CENTRALNA", "RYNEK 1")});
    MainWindow &window = program.start();
    program.writeFile(QStringLiteral("powiat.csv"),
                      QStringLiteral("Harmonogram dyżurów aptek na rok 2024;;;;;;;;;;;\r\n"
                                     ";;;\r\n"
                                     "Data;Dzień tyg.;Apteka;Apteka\r\n"
                                     "01.03.2024;PIĄTEK;Apteka pod Lwem;Apteka Centralna\r\n"
                                     "02.03.2024;SOBOTA;Apteka Centralna;\r\n"
                                     "03.03.2024;NIEDZIELA;Niedziela;Apteka pod Lwem\r\n")
                          .toUtf8());

    bool missed = false;
    QStringList states;
    int columns = 0;
    QString summary;
    bool importIsDefault = false;
    GuiTest::answerFileDialog(program.path(QStringLiteral("powiat.csv")), &missed);
    GuiTest::answerModal(
        QStringLiteral("ScheduleImportDialog"),
        [&](QWidget *preview) {
            states = sheetRowStates(preview);
            columns = preview->findChild<QTableView *>("previewTable")->model()->columnCount();
            summary = preview->findChild<QLabel *>("summaryLabel")->text();
            importIsDefault = preview->findChild<QPushButton *>("importButton")->isDefault();
            QTest::keyClick(preview->findChild<QTableView *>("previewTable"), Qt::Key_Return);
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("importScheduleAction")));
    QVERIFY(!missed);

    QCOMPARE(states, (QStringList{
                         QStringLiteral("1 Harmonogram dyżurów aptek na rok 2024: pominięty: tytuł tabeli"),
                         QStringLiteral("3 Data: nagłówek"),
                         QStringLiteral("4 2024-03-01: nowy"),
                         QStringLiteral("5 2024-03-02: nowy"),
                         QStringLiteral("6 03.03.2024: wiersz 6: w miejscu apteki 1 jest dzień tygodnia „Niedziela”; "
                                        "kolumnę dni tygodnia zatytułuj „dzień”"),
                     }));
    // Row, date, weekday, the header's three columns and the state: the
    // title's empty cells make no columns.
    QCOMPARE(columns, 7);
    QCOMPARE(summary, QStringLiteral("Wierszy: 3. Nowe: 2, zastąpią istniejące: 0, pominięte: 0, "
                                     "puste (niedodane): 0, z błędem: 1."));
    QVERIFY(importIsDefault);

    // Enter added the two good rows, with no weekday on a line.
    const DutyList &list = window.dutyList();
    QCOMPARE(list.keys(), (std::vector<QString>{"2024-03-01", "2024-03-02"}));
    QCOMPARE(list.record(0).line(1), QByteArray("APTEKA POD LWEM"));
    QCOMPARE(list.record(0).line(3), QByteArray("APTEKA CENTRALNA"));
    QCOMPARE(list.record(1).line(1), QByteArray("APTEKA CENTRALNA"));
    QCOMPARE(list.record(1).line(3), QByteArray());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Dodano 2 dyżury — zapisz listę (Ctrl+S)"));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

ORVANTA_TEST_MAIN(TestScheduleImportSheets)
#include "tst_ScheduleImportSheets.moc"
