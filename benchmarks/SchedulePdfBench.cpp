// "Zapisz harmonogram jako PDF": the printed schedule of a year of daily
// duties, two pharmacies each with their addresses, made into a PDF (A4,
// text) and written safely, as the window does it.
#include "support/FixtureDuty.h"

#include "model/duties/DutyList.h"
#include "model/files/SafeFile.h"
#include "model/schedule/PrintedSchedule.h"
#include "ui/schedule/SchedulePrinter.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr ScheduleLayout kLayout{2, 2, 0};

void BM_SchedulePdf(benchmark::State &state)
{
    const int days = int(state.range(0));
    const QDate first(2030, 1, 1);
    std::vector<DutyRecord> records;
    for (int i = 0; i < days; ++i) {
        const QDate date = first.addDays(i);
        DutyRecord record = makeDuty(date.year(), date.month(), date.day(), "APTEKA NR " + QByteArray::number(2 * i % 97));
        record.OwnDuty = i % 10 == 0 ? 1 : 0;
        record.setLine(2, "UL. D\xA3UGA " + QByteArray::number(i % 50));
        record.setLine(3, "APTEKA POD LWEM " + QByteArray::number(i % 13));
        record.setLine(4, "PL. WOLNO\x8C" "CI " + QByteArray::number(i % 31));
        records.push_back(record);
    }
    DutyList list;
    list.assign(std::move(records));
    const PrintRange range{first, first.addDays(days - 1)};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("harmonogram.pdf"));
    for (auto _ : state) {
        const SchedulePrinter schedule(printedSchedule(list, kLayout, 0, range), printRangeText(range));
        const QByteArray pdf = schedule.pdf();
        if (pdf.isEmpty() || !writeFileSafely(path, pdf).ok()) {
            state.SkipWithError("no PDF");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_SchedulePdf)->Arg(365)->Unit(benchmark::kMillisecond)->UseRealTime();
