// EncodeBoardLine: any line text of up to 20 bytes, any lengths the caller may
// pass (0 to 20), any board kind.
#include "FuzzCheck.h"

#include "board/BoardEncoding.h"
#include "model/files/Cp1250.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const quint8 boardKind = input.ConsumeIntegral<quint8>();
    // The two lengths are drawn independently of the text, so they may disagree with its real
    // size.
    const int length = input.ConsumeIntegralInRange(0, kBoardLineLength);
    const int partnerLength = input.ConsumeIntegralInRange(0, kBoardLineLength);
    const std::string raw = input.ConsumeRandomLengthString(kBoardLineLength);
    const QByteArray text(raw.data(), qsizetype(raw.size()));

    const QByteArray line = EncodeBoardLine(text, length, partnerLength, boardKind);

    FUZZ_CHECK(line.size() <= kBoardLineLength);
    for (const char byte : line) {
        const auto code = static_cast<unsigned char>(byte);
        // Plain char may be signed, in which case codes 0x80 to 0x83 would compare as negative;
        // the cast keeps them in range.
        FUZZ_CHECK(code >= 0x20 && code <= 0x83);
    }

    qsizetype kept = 0;
    for (const char ch : Cp1250::toUpper(text))
        kept += BoardCode(static_cast<unsigned char>(ch)) >= 0 ? 1 : 0;
    const bool nothingDropped = kept == text.size();
    // The full width is required only when each character has a board code; after a drop, just the
    // upper bound above holds.
    if (boardKind == 0 && nothingDropped)
        FUZZ_CHECK(line.size() == kBoardLineLength);
    // Other kinds are not padded: three characters, one without a code, must give two bytes.
    if (boardKind != 0)
        FUZZ_CHECK(line.size() == kept);
    return 0;
}
