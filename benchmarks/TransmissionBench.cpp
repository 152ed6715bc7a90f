// A sixteen-line job on a slow port at the real pace (1000 ms a frame, half a
// second on the line each): the longest stall of the event loop while it runs
// and how far each frame's start lies from its planned time, interval x frame
// number. Once through the transmission alone on a port that takes as long as
// the 600-baud line, once through the main window's "Wyświetl dyżur" with its
// progress dialog and the real serial port on a pseudo-terminal.
#include "support/EventLoopGap.h"
#include "support/Pty.h"
#include "support/SlowBoardPort.h"

#include "sending/Transmission.h"
#include "ui/sending/BoardSender.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/duties/SlotEdit.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPaceMs = 1000;
constexpr int kLines = 16;
// 27 bytes of 11 bits at 600 baud.
constexpr int kFrameOnLineMs = 495;

struct Pacing
{
    double stallMs = 0;
    double worstLateMs = 0; // largest |start - planned| of a frame
    double meanLateMs = 0;
};

Pacing pacing(const QList<qint64> &startsMs, qint64 longestGapMs)
{
    Pacing p;
    p.stallMs = double(longestGapMs);
    for (int f = 1; f <= startsMs.size(); ++f) {
        const double late = double(startsMs[f - 1] - qint64(f) * kPaceMs);
        p.worstLateMs = std::max(p.worstLateMs, std::abs(late));
        p.meanLateMs += std::abs(late) / double(startsMs.size());
    }
    return p;
}

void report(benchmark::State &state, const Pacing &p)
{
    state.counters["stall_ms"] = p.stallMs;
    state.counters["worst_late_ms"] = p.worstLateMs;
    state.counters["mean_late_ms"] = p.meanLateMs;
}

void BM_SixteenLineJobSlowPort(benchmark::State &state)
{
    SystemClock clock;
    for (auto _ : state) {
        SlowBoardPort port(kFrameOnLineMs);
        Transmission transmission(port, clock, [] { return LinkSettings{0, 1, QStringLiteral("slow")}; });
        SendJob &job = transmission.job();
        for (int k = 1; k <= kLines; ++k)
            job.setLine(k, "APTEKA " + QByteArray::number(k));
        job.lineCount = kLines;
        job.nextLine = 1;
        job.dataHeader = true;

        QEventLoop loop;
        QObject::connect(&transmission, &Transmission::finished, &loop, &QEventLoop::quit);
        // SlowBoardPort counts from its construction, right before the start.
        EventLoopGap gap;
        transmission.start(kPaceMs);
        loop.exec();
        gap.stop();

        QList<qint64> starts;
        for (const SlowBoardPort::Frame &frame : port.frames)
            starts << frame.startMs;
        if (starts.size() != kLines) {
            state.SkipWithError("frames missing");
            break;
        }
        report(state, pacing(starts, gap.longestMs()));
    }
}

void BM_SixteenLineJobMainWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    Pty pty;
    if (!pty.isValid()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    QFile ini(dir.filePath(QStringLiteral("apteka.ini")));
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write("[apteki]\r\ntryb=2\r\nilosc=8\r\n[wyswietlacz]\r\nurzadzenie="
                     + pty.slavePath().toLocal8Bit() + "\r\n") < 0) {
        state.SkipWithError("cannot write apteka.ini");
        return;
    }
    ini.close();

    SystemClock clock;
    MainWindow window(MainWindow::Files{ini.fileName(), dir.path(), QString()}, clock);
    window.show();
    createDialogs(window);
    for (int k = 1; k <= kLines; ++k)
        window.lineSlot(k)->setText(QStringLiteral("APTEKA %1").arg(k));
    auto *send = window.findChild<QAbstractButton *>(QStringLiteral("sendDutyButton"));

    for (auto _ : state) {
        QList<qint64> starts;
        QElapsedTimer sinceClick;
        const auto watch = QObject::connect(&window.boardSender().transmission(), &Transmission::progressChanged,
                                            [&](int) { starts << sinceClick.elapsed(); });
        EventLoopGap gap;
        sinceClick.start();
        send->click(); // returns when the progress dialog has closed
        gap.stop();
        QObject::disconnect(watch);
        if (pty.read().size() != kLines * 27 || starts.size() != kLines) {
            state.SkipWithError("frames missing");
            break;
        }
        report(state, pacing(starts, gap.longestMs()));
    }
}

} // namespace

BENCHMARK(BM_SixteenLineJobSlowPort)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SixteenLineJobMainWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
