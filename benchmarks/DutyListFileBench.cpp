// Loading and saving lista.dyz of 1,000 to 100,000 duties, against merely
// reading the file's bytes.
#include "model/duties/DutyList.h"
#include "model/duties/DutyListFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>

namespace {

// A saved list of `count` duties (in date order, as the program saves it),
// made once per size in a folder that lives as long as the program.
const QString &dutyFile(int count)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    auto &path = paths[count];
    if (path.isEmpty()) {
        std::vector<DutyRecord> records;
        records.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            DutyRecord record;
            record.Year = 1800 + i / 336;
            record.Month = 1 + (i / 28) % 12;
            record.Day = 1 + i % 28;
            for (int k = 1; k <= DutyLineCount; k += 2) {
                record.setLine(k, "APTEKA POD ORLEM " + QByteArray::number(k));
                record.setLine(k + 1, "UL. D\xA3UGA " + QByteArray::number(i % 100));
            }
            records.push_back(record);
        }
        DutyList list;
        list.assign(std::move(records));
        path = dir.filePath(QStringLiteral("lista-%1.dyz").arg(count));
        if (!saveDutyList(path, list).ok())
            path.clear();
    }
    return path;
}

// Start-up loads the list once, into memory the process has not used yet.
// Between iterations the freed memory goes back to the system, so that every
// size pays for touching fresh memory as start-up does (in a virtual machine
// a page fault costs microseconds); otherwise small lists would be measured
// in memory already mapped while large ones (above malloc's mapping
// threshold) are mapped afresh every time.
void returnFreedMemory(benchmark::State &state)
{
    state.PauseTiming();
    ::malloc_trim(0);
    state.ResumeTiming();
}

void BM_ReadDutyFileBytes(benchmark::State &state)
{
    const QString &path = dutyFile(int(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the file");
            break;
        }
        benchmark::DoNotOptimize(file.readAll());
        returnFreedMemory(state);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * DutyRecordSize);
}

// What start-up does: the file into records, the records into the list.
void BM_LoadDutyList(benchmark::State &state)
{
    const QString &path = dutyFile(int(state.range(0)));
    for (auto _ : state) {
        std::vector<DutyRecord> records;
        if (!loadDutyList(path, records).ok()) {
            state.SkipWithError("cannot load the file");
            break;
        }
        DutyList list;
        list.assign(std::move(records));
        benchmark::DoNotOptimize(list.count());
        state.PauseTiming();
        list.assign({}); // freed outside the measurement
        state.ResumeTiming();
        returnFreedMemory(state);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * DutyRecordSize);
    state.SetComplexityN(state.range(0));
}

// "Zapisz listę": a temporary file, synced, renamed into place.
void BM_SaveDutyList(benchmark::State &state)
{
    std::vector<DutyRecord> records;
    if (!loadDutyList(dutyFile(int(state.range(0))), records).ok()) {
        state.SkipWithError("cannot load the file");
        return;
    }
    DutyList list;
    list.assign(std::move(records));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.dyz"));
    for (auto _ : state) {
        if (!saveDutyList(path, list).ok()) {
            state.SkipWithError("cannot save the file");
            break;
        }
        returnFreedMemory(state);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * DutyRecordSize);
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ReadDutyFileBytes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDutyList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_SaveDutyList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
