// "Drukuj informację dla pacjentów": the notice of one day with the six days
// ahead, from a year of daily duties and a list of pharmacies with their
// telephones, made into a PDF and written safely, as the window does it; and
// the public holidays of a century, which the notice and the schedule ask
// for every day they print.
#include "support/FixtureDuty.h"

#include "model/pharmacies/PharmacyTelephones.h"
#include "model/calendar/PolishHolidays.h"
#include "model/files/SafeFile.h"
#include "model/schedule/DutyNotice.h"
#include "ui/notice/NoticePrinter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_NoticePdf(benchmark::State &state)
{
    const QDate first(2030, 1, 1);
    std::vector<DutyRecord> records;
    std::vector<QByteArray> names;
    PharmacyTelephones telephones;
    for (int i = 0; i < 365; ++i) {
        const QDate date = first.addDays(i);
        const QByteArray name = "APTEKA NR " + QByteArray::number(i % 40);
        const QByteArray address = "UL. D\xA3UGA " + QByteArray::number(i % 40);
        DutyRecord record = makeDuty(date.year(), date.month(), date.day(), name);
        record.setLine(2, address);
        records.push_back(record);
        if (i < 40) {
            names.push_back(padded(name, address));
            telephones.setTelephone(names.back(), QStringLiteral("58 301 22 %1").arg(i, 2, 10, QLatin1Char('0')));
        }
    }
    DutyList list;
    list.assign(std::move(records));
    const DutyHours hours{{QTime(20, 0), QTime(8, 0)}, {QTime(15, 0), QTime(8, 0)}, {QTime(8, 0), QTime(8, 0)}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("informacja.pdf"));
    for (auto _ : state) {
        const NoticePrinter notice(
            dutyNotice(list, ScheduleLayout{2, 2, 0}, 1, QDate(2030, 5, 27), 7, names, telephones, hours));
        const QByteArray pdf = notice.pdf();
        if (pdf.isEmpty() || !writeFileSafely(path, pdf).ok()) {
            state.SkipWithError("no PDF");
            break;
        }
    }
}

void BM_HolidaysOfACentury(benchmark::State &state)
{
    for (auto _ : state) {
        int holidays = 0;
        const QDate first(2000, 1, 1);
        const qint64 days = first.daysTo(QDate(2100, 1, 1));
        for (qint64 i = 0; i < days; ++i)
            holidays += polishHolidayName(first.addDays(i)).isEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(holidays);
    }
}

} // namespace

BENCHMARK(BM_NoticePdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HolidaysOfACentury)->Unit(benchmark::kMillisecond)->UseRealTime();
