// lista.dyz as the program reads it: any bytes at all.
#include "FuzzCheck.h"

#include "model/duties/DutyList.h"
#include "model/duties/DutyListFile.h"
#include "model/duties/TodaysDuty.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    std::vector<DutyRecord> records;
    const FileResult result = parseDutyList(bytes, records);

    // Integer division leaves a trailing piece out of the count: two records and five bytes more
    // must give two records and a failed result.
    FUZZ_CHECK(records.size() == size / DutyRecordSize);
    FUZZ_CHECK(result.ok() == (size % DutyRecordSize == 0));

    for (size_t i = 0; i < records.size(); ++i) {
        const DutyRecord &record = records[i];
        for (const DutyLine &line : record.Lines)
            FUZZ_CHECK(line.size() <= DutyLineCapacity);
        // Saving and loading again keeps every field.
        std::vector<DutyRecord> again;
        FUZZ_CHECK(parseDutyList(encodeDutyRecord(record), again).ok());
        FUZZ_CHECK(again.size() == 1 && again.front() == record);
        // The meaningful bytes of the input survive the round trip.
        const QByteArray saved = encodeDutyRecord(record);
        // The slice stays inside the input because the record count was checked against the size
        // above.
        const QByteArrayView original = bytes.sliced(qsizetype(i) * DutyRecordSize, DutyRecordSize);
        // Only the first 13 bytes are compared raw; what follows them is covered by the field
        // comparison of the reloaded record.
        FUZZ_CHECK(saved.first(13) == original.first(13));
        FUZZ_CHECK(!DateKey(record).isEmpty());
    }

    DutyList list;
    list.assign(records);
    FUZZ_CHECK(list.count() == int(records.size()));
    FUZZ_CHECK(std::is_sorted(list.keys().begin(), list.keys().end()));
    for (int i = 0; i < list.count(); ++i) {
        FUZZ_CHECK(list.key(i) == DateKey(list.record(i)));
        // Records of one date share a key, so the index found may be lower than i but must never
        // be higher.
        const int first = list.indexOf(list.key(i));
        FUZZ_CHECK(first >= 0 && first <= i && list.key(first) == list.key(i));
    }
    for (const quint8 exact : {quint8(0), quint8(1), quint8(2)}) {
        const int today = FindTodaysDuty(list, QStringLiteral("2024-02-15"), exact);
        FUZZ_CHECK(today >= -1 && today < list.count());
        // With modes 0 and 2, -1 must mean an empty list and nothing else; mode 1 may also find no
        // duty in a filled list.
        FUZZ_CHECK((today == -1) == (list.count() == 0) || exact == 1);
    }
    return 0;
}
