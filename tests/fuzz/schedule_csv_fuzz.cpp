// A schedule file (CSV) as the import reads it: any bytes at all.
#include "FuzzCheck.h"

#include "model/schedule/CsvReader.h"
#include "model/schedule/ScheduleExport.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"

#include <QDate>

namespace {

// Every good row's duty has a date the list can hold (four digits of year,
// two of month and day), flagged exactly when no calendar has it, and the
// duties the import adds (empty ones ticked in) come back byte for byte
// through export and import.
void checkLayout(QByteArrayView bytes, const ScheduleLayout &layout)
{
    const PharmacyIndex noList;
    const ScheduleImport imported = readScheduleCsv(bytes, QStringLiteral("f.csv"), layout, noList);
    FUZZ_CHECK(imported.ok() == !imported.rows.empty());

    std::vector<ScheduleRow> kept;
    int previousLine = 0;
    for (const ScheduleRow &row : imported.rows) {
        FUZZ_CHECK(row.line > previousLine);
        previousLine = row.line;
        if (row.header || row.title)
            continue;
        if (!row.ok()) {
            FUZZ_CHECK(row.error.startsWith(QStringLiteral("wiersz %1: ").arg(row.line)));
            continue;
        }
        FUZZ_CHECK(row.record.Year >= 0 && row.record.Year <= 9999);
        FUZZ_CHECK(row.record.Month >= 0 && row.record.Month <= 99);
        FUZZ_CHECK(row.record.Day >= 0 && row.record.Day <= 99);
        FUZZ_CHECK((row.noLeapDay || row.noSuchDay)
                   == !QDate(row.record.Year, row.record.Month, row.record.Day).isValid());
        FUZZ_CHECK(row.empty == !ScheduleRow::hasText(row.record));
        kept.push_back(row);
        kept.back().takeEmpty = true;
    }

    DutyList first;
    applyScheduleRows(kept, first, false);
    const ScheduleImport again =
        readScheduleCsv(scheduleCsv(first, layout), QStringLiteral("f.csv"), layout, noList);
    std::vector<ScheduleRow> back;
    for (const ScheduleRow &row : again.rows) {
        FUZZ_CHECK(row.ok() || row.header);
        back.push_back(row);
        back.back().takeEmpty = true;
    }
    DutyList second;
    applyScheduleRows(back, second, false);
    FUZZ_CHECK(second.records() == first.records());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));

    const CsvTable table = readCsv(bytes);
    int previousLine = 0;
    for (const CsvRow &row : table.rows) {
        FUZZ_CHECK(row.line > previousLine);
        FUZZ_CHECK(!row.cells.isEmpty());
        previousLine = row.line;
    }
    FUZZ_CHECK(table.unclosedQuoteLine == 0 || table.unclosedQuoteLine == previousLine);

    checkLayout(bytes, {2, 4, 0});
    checkLayout(bytes, {2, 4, 1});
    checkLayout(bytes, {1, 4, 0});
    return 0;
}
