// How the printed tables (the schedule, the notice's days ahead) share a
// page's width among their columns: each as wide as its contents ask, the
// columns that must not wrap (dates, telephones) before those that may.
#include "common/TestMain.h"
#include "ui/PrintTable.h"

#include <QtTest>

using Widths = std::vector<qreal>;
using Needs = std::vector<ColumnNeed>;
Q_DECLARE_METATYPE(Widths)
Q_DECLARE_METATYPE(Needs)

class TestPrintTable : public QObject
{
    Q_OBJECT

private slots:
    void columnsTakeWhatTheirContentsAsk_data();
    void columnsTakeWhatTheirContentsAsk();
};

void TestPrintTable::columnsTakeWhatTheirContentsAsk_data()
{
    QTest::addColumn<Needs>("needs"); // minimum and natural of each column
    QTest::addColumn<qreal>("width");
    QTest::addColumn<Widths>("stretch");
    QTest::addColumn<Widths>("widths");

    QTest::newRow("all fit: the rest to the stretching column")
        << Needs{{10, 20}, {10, 30}} << qreal(100) << Widths{0, 1} << Widths{20, 80};
    QTest::newRow("all fit, none stretches: the rest by natural width")
        << Needs{{10, 20}, {10, 30}} << qreal(100) << Widths{} << Widths{40, 60};
    QTest::newRow("too wide: the period keeps its width, the pharmacies wrap")
        << Needs{{10, 40}, {20, 100}} << qreal(100) << Widths{0, 1} << Widths{40, 60};
    QTest::newRow("too wide even so: shared by what each would take")
        << Needs{{30, 80}, {20, 100}} << qreal(90) << Widths{0, 1}
        << Widths{30 + 40 * 50 / 130.0, 20 + 40 * 80 / 130.0};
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
    QCOMPARE(got.size(), widths.size());
    for (std::size_t c = 0; c < got.size(); ++c)
        QVERIFY2(qAbs(got[c] - widths[c]) < 1e-6, qPrintable(QStringLiteral("column %1: %2, not %3")
                                                                 .arg(c)
                                                                 .arg(got[c])
                                                                 .arg(widths[c])));
}

ORVANTA_TEST_MAIN(TestPrintTable)
#include "tst_PrintTable.moc"
