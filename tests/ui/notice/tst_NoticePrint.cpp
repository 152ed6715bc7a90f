// The notice for the door as a PDF: real text that names each pharmacy on
// duty with its address, telephone and the day's hours, a holiday by name,
// and the days ahead; read from two metres (the duty pharmacy's part fills
// the upper half in large type) and at arm's length (the days ahead fill the
// rest); telephones never broken; days without a duty left out. The page is
// drawn (pdftoppm) and its letters measured.
#include "common/PdfPage.h"
#include "common/PdfText.h"
#include "common/TestMain.h"
#include "ui/notice/NoticePrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qreal kMm = 72 / 25.4; // points in a millimetre
constexpr int kDpi = 100;

const QString kHoliday = QStringLiteral("8:00–8:00 następnego dnia");
const QString kNight = QStringLiteral("20:00–8:00 następnego dnia");

NoticeDay noticeDay(QDate date, const QString &name, const QString &hours, std::vector<NoticePharmacy> pharmacies)
{
    return NoticeDay{date, name, false, hours, std::move(pharmacies), false};
}

// Corpus Christi 2027 and the six days after it; Saturday has no duty.
std::vector<NoticeDay> corpusChristiWeek()
{
    NoticeDay corpusChristi =
        noticeDay(QDate(2027, 5, 27), QStringLiteral("Boże Ciało"), kHoliday,
                  {{QStringLiteral("APTEKA POD LWEM"), QStringLiteral("UL. DŁUGA 5"), QStringLiteral("32 611 40 50")}});
    corpusChristi.holiday = true;
    return {corpusChristi,
            noticeDay(QDate(2027, 5, 28), QStringLiteral("piątek"), kNight,
                      {{QStringLiteral("APTEKA NOWA"), QStringLiteral("UL. KRÓTKA 2"),
                        QStringLiteral("+48 32 611 40 50")}}),
            noticeDay(QDate(2027, 5, 29), QStringLiteral("sobota"), kNight, {}),
            noticeDay(QDate(2027, 5, 30), QStringLiteral("niedziela"), kHoliday,
                      {{QStringLiteral("APTEKA DBAM O ZDROWIE"), QString(), QStringLiteral("32 611 05 05")}}),
            noticeDay(QDate(2027, 5, 31), QStringLiteral("poniedziałek"), kNight,
                      {{QStringLiteral("APTEKA ŹRÓDŁO"), QStringLiteral("PL. WOLNOŚCI 3"),
                        QStringLiteral("58 301 22 33")}}),
            noticeDay(QDate(2027, 6, 1), QStringLiteral("wtorek"), kNight,
                      {{QStringLiteral("APTEKA CENTRUM"), QStringLiteral("RYNEK 1"), QString()}}),
            noticeDay(QDate(2027, 6, 2), QStringLiteral("środa"), kNight,
                      {{QStringLiteral("APTEKA POD LWEM"), QStringLiteral("UL. DŁUGA 5"),
                        QStringLiteral("32 611 40 50")}})};
}

// A week of two pharmacies a night, whose table of days ahead is too wide
// at 12 pt for every name and address to stay on one line.
std::vector<NoticeDay> crowdedWeek()
{
    const std::vector<NoticePharmacy> pair{
        {QStringLiteral("APTEKA ŚW. ŁUKASZA"), QStringLiteral("UL. ŻEROMSKIEGO 5/7"), QStringLiteral("+48 600 100 200")},
        {QStringLiteral("APTEKA POD ORŁEM"), QStringLiteral("UL. KRÓTKA 3"), QStringLiteral("58 301 22 33")}};
    std::vector<NoticeDay> days;
    for (int i = 0; i < 7; ++i)
        days.push_back(noticeDay(QDate(2027, 1, 11).addDays(i), QStringLiteral("dzień"), kNight, pair));
    return days;
}

// The word of `page` that contains `text` and lies between `top` and
// `bottom` (points); an empty word when none does.
GuiTest::PdfWord wordWith(const GuiTest::PdfPageWords &page, const QString &text, qreal top, qreal bottom)
{
    for (const GuiTest::PdfWord &word : page.words)
        if (word.text.contains(text) && word.box.top() >= top && word.box.bottom() <= bottom)
            return word;
    return {};
}

} // namespace

class TestNoticePrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfHoldsTheNoticeAsText();
    void readFromTheDoorAndAtArmsLength();
    void aloneTheDutyPharmacyFillsThePage();
    void aStreetStaysWithItsAbbreviation();

private:
    // Writes the notice of `days` as a PDF and returns its path.
    QString writePdf(const std::vector<NoticeDay> &days);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNoticePrint::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

QString TestNoticePrint::writePdf(const std::vector<NoticeDay> &days)
{
    const QByteArray pdf = NoticePrinter(days).pdf();
    if (!pdf.startsWith("%PDF-"))
        return {};
    QFile file(m_dir->filePath(QStringLiteral("informacja.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return file.fileName();
}

void TestNoticePrint::pdfHoldsTheNoticeAsText()
{
    const QString path = writePdf(corpusChristiWeek());
    QVERIFY(!path.isEmpty());
    const QString text = GuiTest::pdfText(path);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    for (const QString &expected : {
             QStringLiteral("Apteka dyżurna"),
             QStringLiteral("Boże Ciało, 27.05.2027"),
             QStringLiteral("APTEKA POD LWEM UL. DŁUGA 5 tel. 32 611 40 50"),
             QStringLiteral("Godziny dyżuru: 8:00–8:00 następnego dnia"),
             QStringLiteral("W kolejnych dniach"),
             QStringLiteral("Telefon"),
             QStringLiteral("piątek"),
             QStringLiteral("28.05.2027"),
             QStringLiteral("APTEKA DBAM O ZDROWIE"),
             QStringLiteral("PL. WOLNOŚCI 3"),
         })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    // A day without a duty is left out: the door says nothing of it.
    for (const QString &absent : {QStringLiteral("29.05.2027"), QStringLiteral("brak dyżuru"),
                                  QStringLiteral("Brak dyżuru")})
        QVERIFY2(!text.contains(absent), qPrintable(absent + QStringLiteral(" in: ") + text));

    // A telephone is never split over two lines.
    const QStringList lines = GuiTest::pdfLines(path);
    for (const QString &telephone : {QStringLiteral("tel. 32 611 40 50"), QStringLiteral("+48 32 611 40 50"),
                                     QStringLiteral("32 611 05 05"), QStringLiteral("58 301 22 33")}) {
        bool whole = false;
        for (const QString &line : lines)
            whole = whole || line.contains(telephone);
        QVERIFY2(whole, qPrintable(telephone + QStringLiteral(" split in: ") + lines.join(u'|')));
    }
}

// From two metres through the door: the duty pharmacy's telephone in
// letters at least 8 mm high (about a 250th of the distance), its part
// filling the upper half; at arm's length below: the days ahead in letters
// of at least 2.8 mm (12 pt), filling the page to its foot.
void TestNoticePrint::readFromTheDoorAndAtArmsLength()
{
    const QString path = writePdf(corpusChristiWeek());
    QVERIFY(!path.isEmpty());
    const QList<GuiTest::PdfPageWords> pages = GuiTest::pdfWords(path);
    const QImage image = GuiTest::pdfPageImage(path, 1, kDpi);
    if (pages.isEmpty() || image.isNull())
        QSKIP("pdftotext or pdftoppm (poppler-utils) is not installed: the page is not measured");
    QCOMPARE(pages.size(), 1);
    const GuiTest::PdfPageWords &page = pages.front();
    const qreal half = page.size.height() / 2;

    const GuiTest::PdfWord telephone = wordWith(page, QStringLiteral("611"), 0, half);
    QVERIFY2(!telephone.text.isEmpty(), "no telephone in the upper half");
    const qreal telephoneHeight = GuiTest::inkHeight(image, kDpi, telephone.box);
    QVERIFY2(telephoneHeight >= 8 * kMm, qPrintable(QString::number(telephoneHeight / kMm) + " mm"));
    const GuiTest::PdfWord name = wordWith(page, QStringLiteral("LWEM"), 0, half);
    QVERIFY(!name.text.isEmpty());
    QVERIFY2(GuiTest::inkHeight(image, kDpi, name.box) >= 8 * kMm, "the name is smaller than 8 mm");

    // The upper part fills the upper half and stays in it.
    const GuiTest::PdfWord hours = wordWith(page, QStringLiteral("Godziny"), 0, half);
    QVERIFY2(!hours.text.isEmpty(), "the duty hours are not in the upper half");
    QVERIFY2(hours.box.bottom() >= 0.4 * page.size.height(),
             qPrintable(QString::number(hours.box.bottom() / page.size.height())));
    const GuiTest::PdfWord ahead = wordWith(page, QStringLiteral("kolejnych"), half, page.size.height());
    QVERIFY2(!ahead.text.isEmpty(), "the days ahead do not begin in the lower half");

    // The days ahead: large enough at arm's length, down to the page's foot.
    for (const QString &date : {QStringLiteral("28.05.2027"), QStringLiteral("02.06.2027")}) {
        const GuiTest::PdfWord word = wordWith(page, date, half, page.size.height());
        QVERIFY2(!word.text.isEmpty(), qPrintable(date));
        const qreal height = GuiTest::inkHeight(image, kDpi, word.box);
        QVERIFY2(height >= 2.8 * kMm, qPrintable(date + QStringLiteral(": %1 mm").arg(height / kMm)));
    }
    const qreal used = GuiTest::inkBottom(image);
    QVERIFY2(used >= 0.8, qPrintable(QString::number(used)));
}

// Without the days ahead, the duty pharmacy takes the whole page.
void TestNoticePrint::aloneTheDutyPharmacyFillsThePage()
{
    const QString path = writePdf({corpusChristiWeek().front()});
    QVERIFY(!path.isEmpty());
    const QList<GuiTest::PdfPageWords> pages = GuiTest::pdfWords(path);
    const QImage image = GuiTest::pdfPageImage(path, 1, kDpi);
    if (pages.isEmpty() || image.isNull())
        QSKIP("pdftotext or pdftoppm (poppler-utils) is not installed: the page is not measured");
    const GuiTest::PdfWord telephone = wordWith(pages.front(), QStringLiteral("611"), 0, pages.front().size.height());
    QVERIFY(!telephone.text.isEmpty());
    QVERIFY(GuiTest::inkHeight(image, kDpi, telephone.box) >= 8 * kMm);
    QVERIFY2(GuiTest::inkBottom(image) >= 0.8, qPrintable(QString::number(GuiTest::inkBottom(image))));
}

// A crowded table wraps an address after its street's name, never between
// "UL." and the name.
void TestNoticePrint::aStreetStaysWithItsAbbreviation()
{
    const QString path = writePdf(crowdedWeek());
    QVERIFY(!path.isEmpty());
    const QList<GuiTest::PdfPageWords> pages = GuiTest::pdfWords(path);
    if (pages.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the page is not read");
    const GuiTest::PdfPageWords &page = pages.front();
    const GuiTest::PdfWord ahead = wordWith(page, QStringLiteral("kolejnych"), 0, page.size.height());
    QVERIFY(!ahead.text.isEmpty());
    int streets = 0;
    for (const GuiTest::PdfWord &street : page.words) {
        if (!street.text.contains(QStringLiteral("ŻEROMSKIEGO")) || street.box.top() < ahead.box.top())
            continue;
        ++streets;
        // "UL." on the street name's line, just before it.
        bool besideIt = street.text.contains(QStringLiteral("UL."));
        for (const GuiTest::PdfWord &word : page.words)
            besideIt = besideIt
                || (word.text == QStringLiteral("UL.") && qAbs(word.box.top() - street.box.top()) < 1
                    && word.box.right() <= street.box.left());
        QVERIFY2(besideIt, qPrintable(QStringLiteral("\"UL.\" apart from the street at %1 pt").arg(street.box.top())));
    }
    QCOMPARE(streets, 6);
}

ORVANTA_TEST_MAIN(TestNoticePrint)
#include "tst_NoticePrint.moc"
