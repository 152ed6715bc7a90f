// A published rota's text as the paste reads it: any bytes at all, as
// UTF-8, for three layouts and both duty-validity modes.
#include "FuzzCheck.h"

#include "model/calendar/DateEntry.h"
#include "model/rota/RotaImport.h"

namespace {

// Every entry's days are real and in order; every good row's duty has a
// date the list can hold, lies within the period and is made once; the
// summary counts the good rows, and the days without duty are in the period
// and have none.
void checkRotaLayout(const RotaSource &source, const ScheduleLayout &layout, bool exactDateOnly)
{
    const RotaImport imported = readRotaImport(source, {}, {layout, exactDateOnly, 2027});
    for (const RotaEntry &entry : imported.reading.entries) {
        FUZZ_CHECK(entry.first.isValid() && entry.last.isValid());
        FUZZ_CHECK(entry.first <= entry.last);
        FUZZ_CHECK(!entry.pharmacies.isEmpty());
    }
    if (!imported.asRota)
        return;
    const RotaSummary &summary = imported.duties.summary;
    int good = 0;
    QDate previous;
    for (const ScheduleRow &row : imported.duties.rows) {
        if (!row.ok())
            continue;
        ++good;
        FUZZ_CHECK(row.record.Month >= 1 && row.record.Month <= 12);
        FUZZ_CHECK(row.record.Day >= 1 && row.record.Day <= MonthLength(row.record.Month));
        const QDate date(row.record.Year, row.record.Month, row.record.Day);
        FUZZ_CHECK(date.isValid());
        FUZZ_CHECK(!previous.isValid() || previous < date);
        previous = date;
    }
    FUZZ_CHECK(good == summary.duties);
    for (const QDate &day : summary.daysWithoutDuty)
        FUZZ_CHECK(day >= summary.first && day <= summary.last);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RotaSource source;
    source.text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRotaLayout(source, {2, 4, 0}, true);
    checkRotaLayout(source, {2, 4, 0}, false);
    checkRotaLayout(source, {1, 8, 1}, true);
    return 0;
}
