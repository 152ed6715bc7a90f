// How the printed tables (the schedule, the notice's days ahead) share a
// page's width among their columns: each as wide as its contents ask, the
// columns that must not wrap (dates, telephones) before those that may.
#include "common/TestMain.h"
#include "ui/printing/PrintTable.h"

#include <QtTest>

using Widths = std::vector<qreal>;
using Needs = std::vector<ColumnNeed>;
// Lets the test tables carry these vectors: addColumn and QFETCH pass each value through Qt's
// metatype system, which needs both types declared before use.
Q_DECLARE_METATYPE(Widths)
Q_DECLARE_METATYPE(Needs)

class TestPrintTable : public QObject
{
    Q_OBJECT

private slots:
    void columnsTakeWhatTheirContentsAsk_data();
    void columnsTakeWhatTheirContentsAsk();
    void shortWordsStayWithTheNext_data();
    void shortWordsStayWithTheNext();
};

void TestPrintTable::columnsTakeWhatTheirContentsAsk_data()
{
    QTest::addColumn<Needs>("needs"); // minimum and natural of each column
    QTest::addColumn<qreal>("width");
    // A column with stretch 0 does not give way while the others can; an empty list means that no
    // column stretches.
    QTest::addColumn<Widths>("stretch");
    QTest::addColumn<Widths>("widths");

    QTest::newRow("all fit: the rest to the stretching column")
        << Needs{{10, 20}, {10, 30}} << qreal(100) << Widths{0, 1} << Widths{20, 80};
    // The natural widths take 50 of 100; the other 50 is split 20:30, so 20 + 20 = 40 and 30 + 30
    // = 60.
    QTest::newRow("all fit, none stretches: the rest by natural width")
        << Needs{{10, 20}, {10, 30}} << qreal(100) << Widths{} << Widths{40, 60};
    QTest::newRow("too wide: the period keeps its width, the pharmacies wrap")
        << Needs{{10, 40}, {20, 100}} << qreal(100) << Widths{0, 1} << Widths{40, 60};
    // The first column keeps 40, leaving 110, an even share of 55 each. The second wants only 30,
    // so what it leaves goes to the third: 110 - 30 = 80.
    QTest::newRow("too wide: the address that wants little stays whole, the hours wrap")
        << Needs{{10, 40}, {20, 30}, {20, 100}} << qreal(150) << Widths{0, 1, 0.5} << Widths{40, 30, 80};
    // After the first column's 40, 80 is left for two columns that want 100 each, hence 40 each.
    QTest::newRow("too wide: neither gets all it wants, each an even share")
        << Needs{{10, 40}, {20, 100}, {20, 100}} << qreal(120) << Widths{0, 1, 1} << Widths{40, 40, 40};
    // Keeping the first column at 80 would leave 10, under the second's minimum of 20. So both
    // start from their minimums (50 together) and the remaining 40 is split by natural less
    // minimum, 50:80, giving about 45.4 and 44.6.
    QTest::newRow("too wide even so: shared by what each would take")
        << Needs{{30, 80}, {20, 100}} << qreal(90) << Widths{0, 1}
        << Widths{30 + 40 * 50 / 130.0, 20 + 40 * 80 / 130.0};
    // The minimums add up to 120, so each is scaled by 100/120: 60 becomes 50.
    QTest::newRow("not even the minimums fit: shrunk alike")
        << Needs{{60, 80}, {60, 70}} << qreal(100) << Widths{0, 1} << Widths{50, 50};
}

void TestPrintTable::columnsTakeWhatTheirContentsAsk()
{
    QFETCH(Needs, needs);
    QFETCH(qreal, width);
    QFETCH(Widths, stretch);
    QFETCH(Widths, widths);

    const Widths got = columnWidths(needs, width, stretch);
    // A wrong count ends the test here, before the loop indexes both lists by the same c.
    QCOMPARE(got.size(), widths.size());
    for (std::size_t c = 0; c < got.size(); ++c)
        QVERIFY2(qAbs(got[c] - widths[c]) < 1e-6, qPrintable(QStringLiteral("column %1: %2, not %3")
                                                                 .arg(c)
                                                                 .arg(got[c])
                                                                 .arg(widths[c])));
}

void TestPrintTable::shortWordsStayWithTheNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bound"); // "~" stands for a no-break space

    QTest::newRow("street abbreviation") << QStringLiteral("UL. ŻEROMSKIEGO 5/7")
                                         << QStringLiteral("UL.~ŻEROMSKIEGO 5/7");
    QTest::newRow("saint's name") << QStringLiteral("APTEKA ŚW. ŁUKASZA") << QStringLiteral("APTEKA ŚW.~ŁUKASZA");
    QTest::newRow("one-letter word") << QStringLiteral("APTEKA DBAM O ZDROWIE")
                                     << QStringLiteral("APTEKA DBAM O~ZDROWIE");
    // Only the space after "PL." is bound; "12" is short too, but the space after it stays an
    // ordinary one.
    QTest::newRow("house numbers and long words stay breakable")
        << QStringLiteral("PL. WOLNOŚCI 12 A") << QStringLiteral("PL.~WOLNOŚCI 12 A");
    QTest::newRow("a word with a dot but longer") << QStringLiteral("OSIEDLE. NOWE") << QStringLiteral("OSIEDLE. NOWE");
    // With no word after it, the trailing space is left as it was.
    QTest::newRow("a short word at the end") << QStringLiteral("UL. ") << QStringLiteral("UL. ");
}

void TestPrintTable::shortWordsStayWithTheNext()
{
    QFETCH(QString, text);
    QFETCH(QString, bound);
    QString got = shortWordsBound(text);
    // Makes the no-break space visible, since in a failure message it would look like an ordinary
    // one.
    got.replace(QChar(0x00A0), QLatin1Char('~'));
    QCOMPARE(got, bound);
}

ORVANTA_TEST_MAIN(TestPrintTable)
#include "tst_PrintTable.moc"
