// The printed schedule's PDF with the details the window gives it: each
// pharmacy's telephone beside it, the duty hours below the pharmacies, the
// holidays under the weekday; and without them, the schedule as before.
#include "../support/FixtureDuty.h"
#include "common/NoticePharmacies.h"
#include "common/PdfPage.h"
#include "common/PdfText.h"
#include "common/TestMain.h"
#include "model/schedule/PrintedSchedule.h"
#include "ui/schedule/SchedulePrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same layout places the names on the records and is handed to printedSchedule(), so both
// agree on which lines belong to which pharmacy.
constexpr ScheduleLayout kLayout{2, 2, 0};

// A duty a day from 26 to 28 May 2027; Corpus Christi is the 27th.
void fill(DutyList &list)
{
    // The holiday is the only day with two pharmacies, and it falls on a Thursday, so the printout
    // must choose its hours by the holiday and not by the weekday.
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

// No window is needed here: a DutyList and PrintDetails go through printedSchedule() into
// SchedulePrinter, whose bytes are saved to a temporary file because the text is extracted from a
// file. The tests share no state beyond the constant layout.
class TestSchedulePrintDetails : public QObject
{
    Q_OBJECT

private slots:
    void pdfTellsTelephonesHoursAndHolidays_data();
    void pdfTellsTelephonesHoursAndHolidays();
    void columnsFitTheirContentAndNamesReadWhole();
};

void TestSchedulePrintDetails::pdfTellsTelephonesHoursAndHolidays_data()
{
    QTest::addColumn<bool>("withDetails");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // Each expected text runs across the columns of one duty, so it also fixes their order. Hours
    // that end earlier than they begin, 20:00 to 8:00, are told as ending the next day; 10:00 to
    // 18:00 are not. The absent "tel. +" shows that a number given without a country code gets no
    // plus sign.
    QTest::newRow("with telephones and hours")
        << true
        << QStringList{QStringLiteral("26.05.2027 środa APTEKA ŻŹRÓDŁO, PL. WOLNOŚCI 3 godziny: 20:00–8:00 "
                                      "następnego dnia"),
                       QStringLiteral("27.05.2027 czwartek Boże Ciało APTEKA POD LWEM, UL. DŁUGA 5, tel. 58 301 "
                                      "22 33 APTEKA ŻŹRÓDŁO, PL. WOLNOŚCI 3 godziny: 10:00–18:00"),
                       QStringLiteral("28.05.2027 piątek APTEKA POD LWEM, UL. DŁUGA 5, tel. 58 301 22 33 godziny: "
                                      "20:00–8:00 następnego dnia")}
        << QStringList{QStringLiteral("tel. +")};
    // The holiday's name is still expected: it does not depend on the details.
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
    // Without details the same call gets a default PrintDetails, which must print neither
    // telephones nor hours.
    if (withDetails) {
        details.pharmacyNames = {kLion, kSpring};
        // Only one of the two known pharmacies gets a number, so the other must print with no
        // "tel." after its address.
        details.telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
        // The first pair is expected on the Wednesday and the Friday, the third on the holiday.
        // The empty middle one is not needed by these three days.
        details.hours = {{QTime(20, 0), QTime(8, 0)}, {}, {QTime(10, 0), QTime(18, 0)}};
    }
    // Both ends belong to the range: the duties of the 26th and the 28th are expected in the text.
    const PrintRange range{QDate(2027, 5, 26), QDate(2027, 5, 28)};
    const QByteArray pdf =
        SchedulePrinter(printedSchedule(list, kLayout, 1, range, details), printRangeText(range)).pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("harmonogram.pdf")));
    // Comparing the written count with the size catches a short write, which would otherwise look
    // like a fault of the PDF.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    // Closing flushes the bytes; the extraction reads the file by its name and might find it
    // incomplete otherwise.
    file.close();

    const QString text = GuiTest::pdfText(file.fileName());
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));
    for (const QString &line : absent)
        QVERIFY2(!text.contains(line), qPrintable(line + QStringLiteral(" in: ") + text));
}

// Changed: the period column took a third of the page while the pharmacies
// wrapped, and an imported name split over two lines printed as "APTEKA
// DBAM O, ZDROWIE". The period column is as wide as its dates; a pharmacy
// with its address and telephone reads on one line, its telephone never
// broken; a comma only before an address.
void TestSchedulePrintDetails::columnsFitTheirContentAndNamesReadWhole()
{
    DutyList list;
    DutyRecord first = makeDuty(2027, 5, 24);
    kLayout.dropName(first, 1, kLion);
    // The second pharmacy's lines are set directly, to get a name split in two with its end where
    // an address would stand.
    first.setLine(3, "APTEKA DBAM O");
    first.setLine(4, "ZDROWIE");
    DutyRecord second = makeDuty(2027, 5, 31);
    kLayout.dropName(second, 1, kSpring);
    list.assign({first, second});
    PrintDetails details;
    // The split name is not among these, so the printout has to join its two lines without finding
    // it here.
    details.pharmacyNames = {kLion, kSpring};
    details.telephones.setTelephone(kLion, QStringLiteral("+48 32 611 40 50"));
    details.telephones.setTelephone(kSpring, QStringLiteral("32 611 05 05"));
    const PrintRange range{QDate(2027, 5, 24), QDate(2027, 6, 6)};
    const QByteArray pdf =
        SchedulePrinter(printedSchedule(list, kLayout, 0, range, details), printRangeText(range)).pdf();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("harmonogram.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();

    // Lines show what stayed unbroken, and words with their boxes show where the columns lie; the
    // test needs both.
    const QStringList lines = GuiTest::pdfLines(file.fileName());
    const QList<GuiTest::PdfPageWords> pages = GuiTest::pdfWords(file.fileName());
    if (lines.isEmpty() || pages.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    // Looks within single lines, so a text that wraps is not found even though all its words are
    // on the page.
    const auto onOneLine = [&lines](const QString &text) {
        for (const QString &line : lines)
            if (line.contains(text))
                return true;
        return false;
    };
    for (const QString &whole : {QStringLiteral("APTEKA POD LWEM, UL. DŁUGA 5, tel. +48 32 611 40 50"),
                                 QStringLiteral("APTEKA DBAM O ZDROWIE"),
                                 QStringLiteral("APTEKA ŻŹRÓDŁO, PL. WOLNOŚCI 3, tel. 32 611 05 05")})
        QVERIFY2(onOneLine(whole), qPrintable(whole + QStringLiteral(" not on one line: ") + lines.join(u'|')));
    // The first part of the split name must not be followed by the comma that sets off an address.
    QVERIFY(!onOneLine(QStringLiteral("DBAM O,")));

    // The period column ends a little after its widest dates.
    const GuiTest::PdfPageWords &page = pages.front();
    // Stays negative if the weekday heading is not found, which the check after the loop reports
    // before any distance is measured.
    qreal weekdayLeft = -1;
    for (const GuiTest::PdfWord &word : page.words)
        if (word.text == QStringLiteral("Dzień"))
            weekdayLeft = word.box.left();
    QVERIFY(weekdayLeft > 0);
    qreal periodRight = 0;
    // Takes the furthest right edge among the dates that end left of the weekday column; dates
    // elsewhere on the page, further right, do not count.
    for (const GuiTest::PdfWord &word : page.words)
        if (word.box.right() < weekdayLeft && word.text.contains(QLatin1String(".2027")))
            periodRight = std::max(periodRight, word.box.right());
    // PDF lengths are in points, 72 to the inch of 25.4 mm, so the 5 mm allowed below are about
    // 14.2 points.
    const qreal mm = 72 / 25.4;
    // A periodRight of 0 means that no date was found, and is refused by itself.
    QVERIFY2(periodRight > 0 && weekdayLeft - periodRight < 5 * mm,
             qPrintable(QStringLiteral("%1 mm of room after the dates").arg((weekdayLeft - periodRight) / mm)));
}

ORVANTA_TEST_MAIN(TestSchedulePrintDetails)
#include "tst_SchedulePrintDetails.moc"
