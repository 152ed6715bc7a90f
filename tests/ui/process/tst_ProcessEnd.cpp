// The program's end: its exit status and everything it wrote reach whoever
// started it, also when worker threads finished just before.
#include "common/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

class TestProcessEnd : public QObject
{
    Q_OBJECT

private slots:
    void statusAndOutputSurviveTheEnd();
};

void TestProcessEnd::statusAndOutputSurviveTheEnd()
{
    const QString probe = QDir(QCoreApplication::applicationDirPath()).filePath(
        QStringLiteral("process_end_probe"));
    // A few runs: an end that loses the output or the status only now and
    // then shows too.
    for (int run = 0; run < 5; ++run) {
        QProcess process;
        process.start(probe, {});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        QVERIFY2(process.waitForFinished(30000), "the probe did not end within 30 s");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 7);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("written before the end"));
    }
}

ORVANTA_TEST_MAIN(TestProcessEnd)
#include "tst_ProcessEnd.moc"
