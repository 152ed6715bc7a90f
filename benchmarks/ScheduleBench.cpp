// The schedule import and export: reading a CSV of ten (and a hundred) years
// of daily duties against a pharmacy list of 1,000 and classifying its rows
// for the preview, and writing ten years of duties as a CSV file.
#include "model/schedule/ScheduleExport.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr ScheduleLayout kLayout{2, 2, 0};
constexpr int kPharmacies = 1000;

QByteArray padded(const QByteArray &first, const QByteArray &second)
{
    return first + QByteArray(20 - first.size(), ' ') + second;
}

const std::vector<QByteArray> &pharmacyNames()
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> list;
        for (int i = 0; i < kPharmacies; ++i)
            list.push_back(padded("APTEKA NR " + QByteArray::number(i), "UL. D\xA3UGA " + QByteArray::number(i)));
        return list;
    }();
    return names;
}

// A cell as a county's table might give pharmacy i: the whole name typed
// with single spaces and small letters, its first line alone, or (one in
// ten) a pharmacy that is not on the list.
QString cellFor(int i)
{
    const int n = i % kPharmacies;
    switch (i % 10) {
    case 0:
        return QStringLiteral("Apteka spoza listy %1").arg(n);
    case 1:
    case 2:
    case 3:
        return QStringLiteral("Apteka nr %1").arg(n);
    default:
        return QStringLiteral("Apteka nr %1 ul. Długa %1").arg(n);
    }
}

// A schedule file of `rows` daily duties of two pharmacies each, UTF-8 with
// a byte order mark, made once per size in a folder that lives as long as
// the program.
const QString &scheduleFile(int rows)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    QString &path = paths[rows];
    if (path.isEmpty()) {
        QString text = QStringLiteral("\uFEFFdata;apteka 1;apteka 2;dyżur własny\r\n");
        const QDate first(2030, 1, 1);
        for (int i = 0; i < rows; ++i)
            text += first.addDays(i).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(';') + cellFor(2 * i)
                + QLatin1Char(';') + cellFor(2 * i + 1) + QLatin1String(";\r\n");
        path = dir.filePath(QStringLiteral("harmonogram-%1.csv").arg(rows));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            path.clear();
    }
    return path;
}

// The duty list of the schedule's dates from 2030-01-01, one date in every
// `step` (a list of every other date lets the preview find both new and
// known dates), with two pharmacies each.
void fillDutyList(DutyList &list, int rows, int step)
{
    std::vector<DutyRecord> records;
    const QDate first(2030, 1, 1);
    for (int i = 0; i < rows; i += step) {
        const QDate date = first.addDays(i);
        DutyRecord record;
        record.Year = date.year();
        record.Month = date.month();
        record.Day = date.day();
        kLayout.dropName(record, 1, pharmacyNames()[size_t((2 * i) % kPharmacies)]);
        kLayout.dropName(record, 2, pharmacyNames()[size_t((2 * i + 1) % kPharmacies)]);
        records.push_back(record);
    }
    list.assign(std::move(records));
}

// Import and preview: the index of the pharmacy list, the file read into
// rows, the rows against the duty list.
void BM_ImportSchedulePreview(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString &path = scheduleFile(rows);
    DutyList list;
    fillDutyList(list, rows, 2);
    for (auto _ : state) {
        const PharmacyIndex index(pharmacyNames());
        const ScheduleImport imported = importScheduleFile(path, kLayout, index);
        if (imported.rows.size() != size_t(rows) + 1) { // the header is a row of the preview too
            state.SkipWithError("the schedule did not read whole");
            break;
        }
        benchmark::DoNotOptimize(classifyScheduleRows(imported.rows, list, false));
    }
    state.SetComplexityN(rows);
}

// "Eksportuj harmonogram": the whole list written safely (synced, renamed).
void BM_ExportSchedule(benchmark::State &state)
{
    const int rows = int(state.range(0));
    DutyList list;
    fillDutyList(list, rows, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("harmonogram.csv"));
    for (auto _ : state) {
        if (!exportScheduleFile(path, list, kLayout).ok()) {
            state.SkipWithError("cannot write the file");
            break;
        }
    }
    state.SetComplexityN(rows);
}

} // namespace

BENCHMARK(BM_ImportSchedulePreview)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_ExportSchedule)->Arg(3650)->Unit(benchmark::kMillisecond)->UseRealTime();
