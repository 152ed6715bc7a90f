// The serial line failing while the program runs, on the real main window and
// its "Wyświetl dyżur": the board's side hung up in the middle of a job, the
// port held by another program, the device missing. Every lost frame brings
// its own error box, the job still ends, and once the port is back the next
// job arrives whole.
//
// The program's port is a symbolic link (urzadzenie in apteka.ini) to a
// pseudo-terminal, as a udev link names a USB serial adapter: the test
// removes the link to unplug the board and points it at a new pty to plug it
// back in.

#include "../support/BoardFrames.h"
#include "../support/Pty.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "sending/Transmission.h"
#include "ui/sending/BoardSender.h"
#include "ui/MainWindow.h"
#include "ui/duties/SlotEdit.h"

#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>
#include <QtTest>

#include <cerrno>
#include <functional>

using GuiTest::Program;

namespace {

constexpr int kSpeedup = 50; // the 1000 ms pace takes 20 ms
constexpr int kFrames = 4;   // two pharmacies of two lines, all four slots filled

QString openError(int code)
{
    return QStringLiteral("Unable to open com port (error code: %1)").arg(code);
}

// The frame numbers of the whole data frames in `bytes`.
QList<int> frameNumbers(const QByteArray &bytes)
{
    QList<int> numbers;
    for (const QByteArray &frame : splitFrames(bytes)) {
        if (frame.size() > kFrameHeaderLength && frame.endsWith(kFrameEnd)
            && frame.startsWith(QByteArray::fromHex("FAFBFCFDFE")))
            numbers << int(static_cast<unsigned char>(frame[kFrameHeaderLength - 1]));
    }
    return numbers;
}

struct Board
{
    QString link;             // what the program opens
    std::unique_ptr<Pty> pty; // the board behind it, if plugged in
    std::unique_ptr<QSerialPort> holder;

    bool plugIn()
    {
        pty = std::make_unique<Pty>();
        QFile::remove(link);
        return pty->isValid() && QFile::link(pty->slavePath(), link);
    }
    void unplug()
    {
        QFile::remove(link);
        if (pty)
            pty->closeMaster();
    }
    // Another program opens the port by the same name (its lock file is
    // named after it; root is not kept out by the terminal's exclusive mode).
    bool hold()
    {
        holder = std::make_unique<QSerialPort>(link);
        return holder->open(QIODevice::ReadWrite);
    }
    void release() { holder.reset(); }

    // The board's side hangs up: the link then leads nowhere.
    bool hangUp()
    {
        pty->closeMaster();
        return true;
    }
};

// One fault: what breaks the port (before the job or after `breakAfter`
// frames of it), the error every lost frame brings, and what mends it.
struct Fault
{
    const char *name;
    int breakAfter; // frames sent before the fault; 0: broken from the start
    std::function<bool(Board &)> breakPort;
    QString error;  // empty: any port error (a hang-up may fail a frame's open or its write)
    // What the box says under the error; %1 is the device the program tried.
    QString advice;
    std::function<bool(Board &)> mend;
};

const QList<Fault> &faults()
{
    static const QList<Fault> list = {
        {"hung up in the middle of a job", 2,
         [](Board &b) { return b.hangUp(); }, QString(), QString(),
         [](Board &b) { return b.plugIn(); }},
        {"held by another program", 1, [](Board &b) { return b.hold(); }, openError(EBUSY),
         QStringLiteral("Port jest zajęty przez inny program."),
         [](Board &b) { b.release(); return true; }},
        {"device missing", 0, [](Board &b) { b.unplug(); return true; }, openError(ENOENT),
         QStringLiteral("Nie ma portu %1. Sprawdź kabel lub przejściówkę USB i ustawienie portu."),
         [](Board &b) { return b.plugIn(); }},
    };
    return list;
}

} // namespace

class TestSerialFaults : public QObject
{
    Q_OBJECT

private slots:
    void lostFramesAreReportedAndTheNextJobSucceeds_data();
    void lostFramesAreReportedAndTheNextJobSucceeds();
};

void TestSerialFaults::lostFramesAreReportedAndTheNextJobSucceeds_data()
{
    QTest::addColumn<int>("fault");
    for (int i = 0; i < faults().size(); ++i)
        QTest::newRow(faults()[i].name) << i;
}

void TestSerialFaults::lostFramesAreReportedAndTheNextJobSucceeds()
{
    QFETCH(int, fault);
    const Fault &f = faults()[fault];

    Program program(QDateTime(QDate(2024, 2, 15), QTime(12, 0)), kSpeedup);
    // Serial lock files are named after the port: a name of this process's
    // own, so that another run of this test elsewhere never shares one.
    Board board{program.path(QStringLiteral("board-%1").arg(QCoreApplication::applicationPid())),
                nullptr, nullptr};
    if (!board.plugIn())
        QSKIP("no pseudo-terminal");
    program.writeIni("[wyswietlacz]\r\nurzadzenie=" + board.link.toLocal8Bit() + "\r\n");
    MainWindow &window = program.start();
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    for (int k = 1; k <= kFrames; ++k)
        window.lineSlot(k)->setText(QStringLiteral("APTEKA %1").arg(k));

    // The first job: the fault strikes before it or after some frames.
    if (f.breakAfter == 0)
        QVERIFY(f.breakPort(board));
    bool broken = f.breakAfter == 0;
    QByteArray arrived;
    QMetaObject::Connection watch = connect(
        &window.boardSender().transmission(), &Transmission::progressChanged, &window, [&](int) {
            // Called as frame nextLine starts; the frames before it are out.
            if (!broken && window.boardSender().transmission().job().nextLine - 1 >= f.breakAfter) {
                arrived += board.pty->readAtLeast(qsizetype(f.breakAfter) * 27);
                broken = f.breakPort(board);
            }
        });
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    disconnect(watch);
    QVERIFY(broken);
    QVERIFY(!window.boardSender().transmission().isRunning());

    const QStringList errors = GuiTest::closeErrorBoxes();
    if (board.pty->isValid())
        arrived += board.pty->read();
    const QList<int> sent = frameNumbers(arrived);
    QVERIFY2(sent.size() <= f.breakAfter + 1, qPrintable(QString::number(sent.size())));
    // One box for the job, however many frames it lost.
    QCOMPARE(errors.size(), 1);
    const QString &error = errors.front();
    static const QRegularExpression counted(QStringLiteral("^Nie wysłano na tablicę (\\d+) z 4 linii dyżuru\\.\n"));
    const QRegularExpressionMatch lost = counted.match(error);
    QVERIFY2(lost.hasMatch(), qPrintable(error));
    // Every frame either arrived whole or is counted as lost.
    QCOMPARE(sent.size() + lost.captured(1).toInt(), kFrames);
    if (f.error.isEmpty()) {
        QVERIFY2(error.contains(QLatin1String("\nKomunikat systemu: ")), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("(error code: ")), qPrintable(error));
    } else {
        QCOMPARE(error, lost.captured(0) + f.advice.arg(board.link) + QStringLiteral("\nKomunikat systemu: ")
                            + f.error + u'.');
    }
    QVERIFY(window.isVisible());

    // The port is back: the next job goes out whole, without an error.
    QVERIFY(f.mend(board));
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    const QByteArray again = board.pty->readAtLeast(kFrames * 27);
    QCOMPARE(frameNumbers(again), QList<int>({1, 2, 3, 4}));
}

ORVANTA_TEST_MAIN(TestSerialFaults)
#include "tst_SerialFaults.moc"
