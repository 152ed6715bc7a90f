// The notice for the door as a PDF: real text that names each pharmacy on
// duty with its address, telephone and the day's hours, a holiday by name,
// and the days ahead.
#include "common/PdfText.h"
#include "common/TestMain.h"
#include "ui/notice/NoticePrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestNoticePrint : public QObject
{
    Q_OBJECT

private slots:
    void pdfHoldsTheNoticeAsText();
};

void TestNoticePrint::pdfHoldsTheNoticeAsText()
{
    NoticeDay corpusChristi{QDate(2027, 5, 27), QStringLiteral("Boże Ciało"), true,
                            QStringLiteral("8:00–8:00 następnego dnia"),
                            {{QStringLiteral("APTEKA POD LWEM"), QStringLiteral("UL. DŁUGA 5"),
                              QStringLiteral("58 301 22 33")},
                             {QStringLiteral("APTEKA ŹRÓDŁO"), QString(), QString()}},
                            false};
    NoticeDay friday{QDate(2027, 5, 28), QStringLiteral("piątek"), false,
                     QStringLiteral("20:00–8:00 następnego dnia"),
                     {{QStringLiteral("APTEKA NOWA"), QStringLiteral("UL. KRÓTKA 2"), QStringLiteral("+48 58 111")}},
                     false};
    NoticeDay saturday{QDate(2027, 5, 29), QStringLiteral("sobota"), false, QString(), {}, false};

    const QByteArray pdf = NoticePrinter({corpusChristi, friday, saturday}).pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("informacja.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();

    const QString text = GuiTest::pdfText(file.fileName());
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    for (const QString &expected : {
             QStringLiteral("Apteka dyżurna"),
             QStringLiteral("Boże Ciało, 27.05.2027"),
             QStringLiteral("APTEKA POD LWEM UL. DŁUGA 5 tel. 58 301 22 33 Dyżur: 8:00–8:00 następnego dnia"),
             QStringLiteral("APTEKA ŹRÓDŁO Dyżur: 8:00–8:00 następnego dnia"),
             QStringLiteral("W kolejnych dniach"),
             QStringLiteral("piątek, 28.05.2027 (20:00–8:00 następnego dnia): APTEKA NOWA, UL. KRÓTKA 2, tel. +48 58 111"),
             QStringLiteral("sobota, 29.05.2027: brak dyżuru na liście"),
         })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
}

ORVANTA_TEST_MAIN(TestNoticePrint)
#include "tst_NoticePrint.moc"
