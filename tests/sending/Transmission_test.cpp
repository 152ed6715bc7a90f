#include "sending/Transmission.h"

#include "board/SerialBoardPort.h"
#include "model/files/Cp1250.h"
#include "support/BoardFrames.h"
#include "support/EventLoopGap.h"
#include "support/ManualClock.h"
#include "support/Pty.h"
#include "support/SlowBoardPort.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSerialPort>
#include <cerrno>
#endif

namespace {

#ifdef Q_OS_WIN
constexpr int kNoSuchPort = ERROR_FILE_NOT_FOUND;
#else
constexpr int kNoSuchPort = ENOENT;
#endif

// What a transmission did, from its signals and its timer.
struct Recorder
{
    explicit Recorder(Transmission &transmission)
    {
        QObject::connect(&transmission, &Transmission::progressChanged,
                         [this](int percent) { progress.append(percent); });
        QObject::connect(&transmission, &Transmission::frameFailed,
                         [this](const QString &message) { failures.append(message); });
        QObject::connect(&transmission, &Transmission::finished, [this] { ++finished; });
        // Every timeout of the pace timer. On a loaded machine a frame can
        // outlast a short test pace; the ticks that come meanwhile only wait
        // for it, so a job of L frames takes L + 1 ticks at least, and exactly
        // that many when every frame is out within its pace.
        QObject::connect(transmission.findChild<QTimer *>(QStringLiteral("paceTimer")),
                         &QTimer::timeout, [this] { ++ticks; });
    }

    void clear()
    {
        progress.clear();
        failures.clear();
        finished = ticks = 0;
    }

    QList<int> progress;
    QStringList failures;
    int finished = 0;
    int ticks = 0;
};

// A transmission through the real serial port to a pseudo-terminal, with
// program time running `speedup` times faster.
class TransmissionOnPtyTest : public testing::Test
{
protected:
    static constexpr int kSpeedup = 50; // 1000 ms paces become 20 ms

    void SetUp() override
    {
        if (!pty.isValid())
            GTEST_SKIP() << "no pseudo-terminal";
        settings.PortDevice = pty.slavePath();
    }

    void fillJob(quint8 lineCount, bool dataHeader, quint8 sendOwnDuty,
                 const QList<QByteArray> &lines)
    {
        SendJob &job = transmission.job();
        for (int k = 1; k <= 16; ++k)
            job.setLine(k, k <= lines.size() ? lines[k - 1] : QByteArray());
        job.lineCount = lineCount;
        job.nextLine = 1;
        job.dataHeader = dataHeader;
        job.ownDuty = sendOwnDuty;
    }

    // Runs the job to its end; false when it did not end in time.
    bool run(int paceMs = 1000, int timeoutMs = 10000)
    {
        const int before = recorder.finished;
        if (!transmission.start(paceMs))
            return false;
        return QTest::qWaitFor([&] { return recorder.finished > before; }, timeoutMs);
    }

    QByteArray expectedFrame(quint8 boardKind, bool dataHeader, quint8 sendOwnDuty,
                             quint8 frameNumber) const
    {
        return BuildFrame(transmission.job().lines, boardKind,
                          dataHeader ? FrameHeaderKind::Data : FrameHeaderKind::Initialisation,
                          sendOwnDuty, frameNumber);
    }

    static QString openError(int code)
    {
#ifdef Q_OS_WIN
        return QStringLiteral("Unable to open com port (win error code: %1)").arg(code);
#else
        return QStringLiteral("Unable to open com port (error code: %1)").arg(code);
#endif
    }

    Pty pty;
    SerialBoardPort port;
    ManualClock clock{QDateTime(QDate(2024, 2, 15), QTime(7, 0)), kSpeedup};
    LinkSettings settings{0, 0, QString()};
    Transmission transmission{port, clock, [this] { return settings; }};
    Recorder recorder{transmission};
};

// Sixteen lines: frames 1..16 in order, frame numbers 10 (LF) and 13 (CR)
// arriving as they are, the own-duty flag in the data header, progress by
// whole-number percent, and the end on tick 17.
TEST_F(TransmissionOnPtyTest, SendsEveryLineAsOneFrameInOrder)
{
    QList<QByteArray> lines;
    for (int k = 1; k <= 16; ++k)
        lines.append(k % 3 == 0 ? QByteArray() : "APTEKA NR " + QByteArray::number(k));
    fillJob(16, true, 1, lines);

    ASSERT_TRUE(run());
    const QList<QByteArray> frames = splitFrames(pty.readAtLeast(16 * 27));
    ASSERT_EQ(frames.size(), 16);
    for (int f = 1; f <= 16; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(frames[f - 1].toHex(' ').toStdString(),
                  expectedFrame(0, true, 1, quint8(f)).toHex(' ').toStdString());
        EXPECT_EQ(frames[f - 1].mid(4, 2), QByteArray("\xFF") + char(f));
    }
    EXPECT_EQ(recorder.progress,
              QList<int>({6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100}));
    EXPECT_GE(recorder.ticks, 17);
    EXPECT_EQ(recorder.finished, 1);
    EXPECT_TRUE(recorder.failures.isEmpty());
    EXPECT_FALSE(transmission.isRunning());
    EXPECT_EQ(transmission.job().nextLine, 17);
}

// The scrolling board's frames carry a whole pair each; the initialisation
// header carries no own-duty flag.
TEST_F(TransmissionOnPtyTest, ScrollingBoardSendsPairsWithTheInitialisationHeader)
{
    settings.BoardKind = 1;
    fillJob(2, false, 1, {"APTEKA", "NR 1", Cp1250::fromUnicode(QStringLiteral("ŻAK")), ""});

    ASSERT_TRUE(run(2500));
    const QList<QByteArray> frames = splitFrames(pty.readAtLeast(2 * 7));
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].toHex().toUpper(), "EEEEEEEEEE01415054454B414E522074EE");
    EXPECT_EQ(frames[1].toHex(' ').toStdString(),
              expectedFrame(1, false, 1, 2).toHex(' ').toStdString());
    EXPECT_EQ(recorder.progress, QList<int>({50, 100}));
    EXPECT_GE(recorder.ticks, 3);
}

TEST_F(TransmissionOnPtyTest, NothingToSendNeverOpensThePort)
{
    fillJob(0, true, 0, {"APTEKA", "NR 1"});

    ASSERT_TRUE(run());
    QTest::qWait(50); // a frame would have had the time to arrive
    EXPECT_TRUE(pty.read().isEmpty());
    EXPECT_EQ(pty.slaveOpens(), 0);
    EXPECT_EQ(recorder.ticks, 1);
    EXPECT_TRUE(recorder.progress.isEmpty());
    EXPECT_TRUE(recorder.failures.isEmpty());
}

// One report a frame, the job still ends on tick L + 1.
TEST_F(TransmissionOnPtyTest, PortThatCannotBeOpenedFailsEveryFrame)
{
    const struct
    {
        quint8 portNumber;
        QString portDevice;
    } cases[] = {{0, QString()}, {9, QString()}, {1, pty.slavePath() + "-missing"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.portNumber) << " " << c.portDevice.toStdString());
        settings.PortNumber = c.portNumber;
        settings.PortDevice = c.portDevice;
        recorder.clear();
        fillJob(4, true, 0, {"A", "B", "C", "D"});

        ASSERT_TRUE(run());
        EXPECT_EQ(recorder.failures, QStringList(4, openError(kNoSuchPort)));
        EXPECT_GE(recorder.ticks, 5);
        EXPECT_EQ(recorder.progress, QList<int>({25, 50, 75, 100}));
    }
    EXPECT_TRUE(pty.read().isEmpty());
}

// Another program holding the port, and the board's side hanging up, are
// made through the pty in the test's hands: Linux only (Wine lets a second
// program open a COM port that one holds exclusively).
#ifndef Q_OS_WIN
TEST_F(TransmissionOnPtyTest, PortHeldByAnotherProgramFailsUntilReleased)
{
    fillJob(2, true, 0, {"APTEKA", "NR 1"});
    QSerialPort holder(pty.slavePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));

    ASSERT_TRUE(run());
    EXPECT_EQ(recorder.failures, QStringList(2, openError(EBUSY)));
    EXPECT_TRUE(pty.read().isEmpty());

    holder.close();
    recorder.failures.clear();
    fillJob(2, true, 0, {"APTEKA", "NR 1"});
    ASSERT_TRUE(run());
    EXPECT_TRUE(recorder.failures.isEmpty());
    EXPECT_EQ(splitFrames(pty.readAtLeast(2 * 27)).size(), 2);
}

// The board's side hangs up after the first frame: the remaining frames fail
// one by one, and the job still ends.
TEST_F(TransmissionOnPtyTest, OtherSideClosedDuringAJob)
{
    clock.setSpeedup(10); // 100 ms between frames: time to hang up in between
    fillJob(6, true, 0, {"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(transmission.start(1000));
    ASSERT_EQ(splitFrames(pty.readAtLeast(27)).size(), 1);
    pty.closeMaster();

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.finished == 1; }, 10000));
    // Frames 2 to 6 fail; frame 1 too when the hang-up came before its bytes
    // had been confirmed to have left.
    EXPECT_GE(recorder.failures.size(), 5);
    EXPECT_LE(recorder.failures.size(), 6);
    for (const QString &failure : recorder.failures)
        EXPECT_TRUE(failure.startsWith("Unable to open com port (error code: ")
                    || failure.startsWith("WriteFile function failed (error code: "))
            << failure.toStdString();
    EXPECT_GE(recorder.ticks, 7);
    EXPECT_FALSE(transmission.isRunning());
}
#endif

// The pace is the pace timer's interval (a quarter of the asked 1000 ms here,
// the clock running four times faster); every frame goes out at its own tick
// and never before it, and the job ends at a tick after the last frame. How
// close to their planned times the frames start is measured by the benchmarks.
TEST_F(TransmissionOnPtyTest, FramesGoOutOneATickAtThePace)
{
    clock.setSpeedup(4);
    fillJob(3, true, 0, {"A", "B", "C"});
    const auto *paceTimer = transmission.findChild<QTimer *>(QStringLiteral("paceTimer"));
    ASSERT_NE(paceTimer, nullptr);

    ASSERT_TRUE(transmission.start(1000));
    EXPECT_TRUE(paceTimer->isActive());
    EXPECT_EQ(paceTimer->interval(), 250);
    QList<int> ticksAtArrival; // the pace timer's ticks so far when a frame has arrived
    QByteArray line;
    QElapsedTimer elapsed;
    elapsed.start();
    while (recorder.finished == 0 && elapsed.elapsed() < 10000) {
        QTest::qWait(1);
        for (qsizetype n = line.count(kFrameEnd), all = (line += pty.read()).count(kFrameEnd);
             n < all; ++n)
            ticksAtArrival.append(recorder.ticks);
    }
    line += pty.read();

    ASSERT_EQ(recorder.finished, 1);
    EXPECT_EQ(splitFrames(line).size(), 3);
    ASSERT_EQ(ticksAtArrival.size(), 3);
    for (int f = 1; f <= 3; ++f)
        EXPECT_GE(ticksAtArrival[f - 1], f) << "frame " << f << " went out before its tick";
    EXPECT_GE(recorder.ticks, 4);
    EXPECT_FALSE(paceTimer->isActive());
}

// Frames that take longer than the pace.
class TransmissionOnSlowPortTest : public testing::Test
{
protected:
    SlowBoardPort port{500, {2}};
    ManualClock clock{QDateTime(QDate(2024, 2, 15), QTime(7, 0)), 5}; // 200 ms
    LinkSettings settings{0, 1, QString()};
    Transmission transmission{port, clock, [this] { return settings; }};
    Recorder recorder{transmission};
};

// A tick that comes while a frame is on the line waits for it: no overlap, no
// frame skipped, the end only after the last frame. The event loop keeps
// running all the while, and a failed frame does not stop the job.
TEST_F(TransmissionOnSlowPortTest, TicksWaitForTheFrameOnTheLine)
{
    SendJob &job = transmission.job();
    job.setLine(1, "A");
    job.setLine(2, "B");
    job.setLine(3, "C");
    job.lineCount = 3;
    job.nextLine = 1;
    job.dataHeader = true;

    EventLoopGap gap;
    QElapsedTimer elapsed;
    elapsed.start();

    ASSERT_TRUE(transmission.start(1000));
    EXPECT_TRUE(transmission.isRunning());
    EXPECT_FALSE(transmission.start(1000)); // one job at a time
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.finished == 1; }, 10000));
    const qint64 endMs = elapsed.elapsed();
    gap.stop();

    ASSERT_EQ(port.frames.size(), 3);
    EXPECT_FALSE(port.overlapped());
    for (int f = 1; f <= 3; ++f)
        EXPECT_EQ(quint8(port.frames[f - 1].bytes.at(5)), f);
    EXPECT_GE(endMs, port.frames.last().endMs - 50); // clocks started apart
    EXPECT_EQ(recorder.failures, QStringList({"Frame 2 failed"}));
    EXPECT_EQ(recorder.progress, QList<int>({33, 66, 100}));
    EXPECT_FALSE(transmission.isRunning());
    // Three frames of half a second each: a loop held during the frames would
    // have ticked a few times at most.
    EXPECT_GT(gap.ticks(), 20);
}

// A frame counts only once its write has reported: the frame on the line is
// still among those not reported, with the ones after it.
TEST_F(TransmissionOnSlowPortTest, FrameOnTheLineIsNotReportedYet)
{
    SendJob &job = transmission.job();
    job.setLine(1, "A");
    job.setLine(2, "B");
    job.setLine(3, "C");
    job.lineCount = 3;
    job.nextLine = 1;

    ASSERT_TRUE(transmission.start(1000));
    EXPECT_EQ(transmission.framesNotReported(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return port.frames.size() == 2; }, 10000));
    ASSERT_EQ(port.frames[1].endMs, -1); // frame 2 is on the line
    EXPECT_EQ(transmission.framesNotReported(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.finished == 1; }, 10000));
    EXPECT_EQ(transmission.framesNotReported(), 0); // frame 2 failed: reported all the same
}

// The settings are read on every frame: a change made while a job runs
// applies to the next frame.
TEST(TransmissionSettingsTest, ReadOnEveryFrame)
{
    SlowBoardPort port(1);
    ManualClock clock(QDateTime(QDate(2024, 2, 15), QTime(7, 0)), 100);
    int reads = 0;
    Transmission transmission(port, clock, [&reads] {
        ++reads;
        return LinkSettings{quint8(reads == 2 ? 1 : 0), 0,
                            QStringLiteral("port-%1").arg(reads)};
    });
    bool finished = false;
    QObject::connect(&transmission, &Transmission::finished, [&] { finished = true; });
    SendJob &job = transmission.job();
    job.lineCount = 3;
    job.nextLine = 1;
    job.dataHeader = true;

    ASSERT_TRUE(transmission.start(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    ASSERT_EQ(port.frames.size(), 3);
    EXPECT_EQ(port.frames[0].device, "port-1");
    EXPECT_EQ(port.frames[1].device, "port-2");
    EXPECT_EQ(port.frames[2].device, "port-3");
    EXPECT_EQ(port.frames[0].bytes.size(), 27); // two-line board
    EXPECT_EQ(port.frames[1].bytes.size(), 7);  // scrolling board, empty pair
}

} // namespace
