// The send log on an empty log and on one of 100,000 rows: recording a job
// (the window does it between two jobs), opening it with its pruning (what
// start-up adds), the log window's first rows through its model, and the log
// window itself opened until its first rows are painted.
#include "support/SendLogRows.h"

#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogModel.h"
#include "ui/sendlog/SendLogWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 12, 17), QTime(7, 0));

// A folder holding a log of `rows` rows, ten minutes apart and all within
// the two years kept (100,000 rows span 694 days), every 50th with failures.
// Made once per size, for the whole run.
QString logFolder(int rows)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[rows];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const SendLogRows planned{kNow.addDays(-700), rows, 600, 50};
        if (!writeSendLogRows(dir->path(), planned))
            dir->remove();
    }
    return dir->path();
}

SendRecord dailyJob(int n)
{
    SendRecord job;
    job.kind = JobKind::Daily;
    job.startedAt = kNow.addSecs(n);
    job.finishedAt = job.startedAt.addSecs(15);
    for (int k = 1; k <= 7; ++k) {
        job.lines.append(QStringLiteral("APTEKA POD ORŁEM %1").arg(k));
        job.lines.append(QStringLiteral("UL. DŁUGA %1").arg(n % 100));
    }
    job.frames = 14;
    return job;
}

// One row after a job, into a log of state.range(0) rows. The mean includes
// the checkpoints SQLite makes now and then (when the write-ahead log reaches
// 1000 pages); the slowest single row is reported as max_ms.
void BM_SendLogRecord(benchmark::State &state)
{
    SendLog log;
    if (!log.open(logFolder(int(state.range(0))), kNow).ok()) {
        state.SkipWithError("cannot open the log");
        return;
    }
    int n = 0;
    double slowest = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        const SendRecord job = dailyJob(++n);
        timer.start();
        if (!log.record(job).ok()) {
            state.SkipWithError("cannot record");
            break;
        }
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
    }
    state.counters["max_ms"] = slowest;
}

// What start-up adds: opening the log, checking its newest pages and
// removing rows older than two years (none here, as in a log kept daily).
void BM_SendLogOpen(benchmark::State &state)
{
    const QString folder = logFolder(int(state.range(0)));
    for (auto _ : state) {
        SendLog log;
        if (!log.open(folder, kNow).ok()) {
            state.SkipWithError("cannot open the log");
            break;
        }
        benchmark::DoNotOptimize(log.isOpen());
    }
}

// The log window's first screen: the model set up with its filter and the
// rows a view shows at first (30 rows, four columns) read. Filter 0: every
// job; 1: only failures; 2: only failures in one month.
void BM_SendLogFirstRows(benchmark::State &state)
{
    SendLog log;
    if (!log.open(logFolder(int(state.range(0))), kNow).ok()) {
        state.SkipWithError("cannot open the log");
        return;
    }
    SendLogFilter filter;
    filter.onlyFailures = state.range(1) > 0;
    if (state.range(1) == 2) {
        filter.from = kNow.date().addMonths(-6);
        filter.to = filter.from.addMonths(1);
    }
    for (auto _ : state) {
        SendLogModel model(log, filter);
        const int shown = std::min(model.rowCount(), 30);
        for (int row = 0; row < shown; ++row)
            for (int column = 0; column < SendLogModel::ColumnCount; ++column)
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
        if (shown == 0) {
            state.SkipWithError("no rows");
            break;
        }
    }
}

// "Dziennik wysyłek" opened on a log of state.range(0) rows: the window made
// (its model reading the first rows), shown, laid out and painted.
void BM_SendLogWindowShown(benchmark::State &state)
{
    SendLog log;
    if (!log.open(logFolder(int(state.range(0))), kNow).ok()) {
        state.SkipWithError("cannot open the log");
        return;
    }
    for (auto _ : state) {
        SendLogWindow window(log, kNow.date());
        window.show();
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        if (window.model()->rowCount() == 0) {
            state.SkipWithError("no rows");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_SendLogWindowShown)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Recording last: it adds rows to the logs the others read.
BENCHMARK(BM_SendLogOpen)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SendLogFirstRows)
    ->ArgNames({"rows", "filter"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SendLogRecord)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
