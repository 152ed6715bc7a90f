// lista.apt as the program reads it: any bytes at all.
#include "FuzzCheck.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/PharmacyList.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "model/pharmacies/PolishCollation.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(data, qsizetype(size));
    const std::vector<QByteArray> lines = splitPharmacyLines(text);

    QByteArray saved;
    for (const QByteArray &line : lines) {
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n') && !line.contains('\0'));
        // A name is shown and edited as text and written back as bytes:
        // every byte must survive.
        FUZZ_CHECK(Cp1250::fromUnicode(Cp1250::toUnicode(line)) == line);
        FUZZ_CHECK(Cp1250::toUpper(line).size() == line.size());
        saved += line + "\r\n";
    }
    // What the program writes reads back as the same names.
    FUZZ_CHECK(splitPharmacyLines(saved) == lines);

    PharmacyList list;
    list.assign(lines);
    FUZZ_CHECK(list.count() == int(lines.size()));
    FUZZ_CHECK(std::is_sorted(list.names().begin(), list.names().end(),
                              [](const QByteArray &a, const QByteArray &b) { return polishLess(a, b); }));
    return 0;
}
