// The printed schedule's PDF with the details the window gives it: each
// pharmacy's telephone beside it, the duty hours below the pharmacies, the
// holidays under the weekday; and without them, the schedule as before.
#include "../support/FixtureDuty.h"
#include "common/NoticePharmacies.h"
#include "common/PdfText.h"
#include "common/TestMain.h"
#include "model/schedule/PrintedSchedule.h"
#include "ui/schedule/SchedulePrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr ScheduleLayout kLayout{2, 2, 0};

// A duty a day from 26 to 28 May 2027; Corpus Christi is the 27th.
void fill(DutyList &list)
{
    DutyRecord wednesday = makeDuty(2027, 5, 26);
    kLayout.dropName(wednesday, 1, kSpring);
    DutyRecord corpusChristi = makeDuty(2027, 5, 27);
    kLayout.dropName(corpusChristi, 1, kLion);
    kLayout.dropName(corpusChristi, 2, kSpring);
    DutyRecord friday = makeDuty(2027, 5, 28);
    kLayout.dropName(friday, 1, kLion);
    list.assign({wednesday, corpusChristi, friday});
}

} // namespace

class TestSchedulePrintDetails : public QObject
{
    Q_OBJECT

private slots:
    void pdfTellsTelephonesHoursAndHolidays_data();
    void pdfTellsTelephonesHoursAndHolidays();
};

void TestSchedulePrintDetails::pdfTellsTelephonesHoursAndHolidays_data()
{
    QTest::addColumn<bool>("withDetails");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("with telephones and hours")
        << true
        << QStringList{QStringLiteral("26.05.2027 środa APTEKA ŻŹRÓDŁO, PL. WOLNOŚCI 3 godziny: 20:00–8:00 "
                                      "następnego dnia"),
                       QStringLiteral("27.05.2027 czwartek Boże Ciało APTEKA POD LWEM, UL. DŁUGA 5, tel. 58 301 "
                                      "22 33 APTEKA ŻŹRÓDŁO, PL. WOLNOŚCI 3 godziny: 10:00–18:00"),
                       QStringLiteral("28.05.2027 piątek APTEKA POD LWEM, UL. DŁUGA 5, tel. 58 301 22 33 godziny: "
                                      "20:00–8:00 następnego dnia")}
        << QStringList{QStringLiteral("tel. +")};
    QTest::newRow("without")
        << false
        << QStringList{QStringLiteral("27.05.2027 czwartek Boże Ciało APTEKA POD LWEM, UL. DŁUGA 5 APTEKA ŻŹRÓDŁO")}
        << QStringList{QStringLiteral("tel."), QStringLiteral("godziny")};
}

void TestSchedulePrintDetails::pdfTellsTelephonesHoursAndHolidays()
{
    QFETCH(bool, withDetails);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    DutyList list;
    fill(list);
    PrintDetails details;
    if (withDetails) {
        details.pharmacyNames = {kLion, kSpring};
        details.telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
        details.hours = {{QTime(20, 0), QTime(8, 0)}, {}, {QTime(10, 0), QTime(18, 0)}};
    }
    const PrintRange range{QDate(2027, 5, 26), QDate(2027, 5, 28)};
    const QByteArray pdf =
        SchedulePrinter(printedSchedule(list, kLayout, 1, range, details), printRangeText(range)).pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("harmonogram.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();

    const QString text = GuiTest::pdfText(file.fileName());
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));
    for (const QString &line : absent)
        QVERIFY2(!text.contains(line), qPrintable(line + QStringLiteral(" in: ") + text));
}

ORVANTA_TEST_MAIN(TestSchedulePrintDetails)
#include "tst_SchedulePrintDetails.moc"
