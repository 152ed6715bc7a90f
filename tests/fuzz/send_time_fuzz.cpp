// The send time: any text in the send-time field, any stored hour and minute.
#include "FuzzCheck.h"

#include "model/settings/SendTime.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool isTimeOfDay(const SendTime &time)
{
    return time.Hour >= 0 && time.Hour <= 23 && time.Minute >= 0 && time.Minute <= 59;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const qint32 hour = input.ConsumeIntegral<qint32>();
    const qint32 minute = input.ConsumeIntegral<qint32>();
    const std::string raw = input.ConsumeRemainingBytesAsString();
    // Two bytes make one UTF-16 unit; an odd last byte is left out. Unpaired surrogates can occur
    // and are part of the test.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.data()),
                                            qsizetype(raw.size() / 2));

    const SendTime typed = ParseSendTimeText(text);
    FUZZ_CHECK(isTimeOfDay(typed));
    const QString shown = FormatSendTimeText(typed);
    FUZZ_CHECK(shown.size() == 5);
    // The shown text must parse to the same time, so showing a parsed time and reading it again
    // cannot shift it.
    const SendTime again = ParseSendTimeText(shown);
    FUZZ_CHECK(again.Hour == typed.Hour && again.Minute == typed.Minute);

    QString error;
    const SendTime stored = StoredSendTime(hour, minute, &error);
    FUZZ_CHECK(isTimeOfDay(stored));
    // The check runs one way: a negative hour or minute must set an error, while hour 24 must only
    // end up in range, with or without a message.
    FUZZ_CHECK(!error.isEmpty() || (hour >= 0 && minute >= 0));
    const QString setTime = SetTimeText(hour, minute);
    FUZZ_CHECK(setTime.size() == 5);
    // SetTimeText and StoredSendTime must agree on how a bad stored pair is corrected, since both
    // start from the same hour and minute.
    const SendTime read = ParseSendTimeText(setTime);
    FUZZ_CHECK(read.Hour == stored.Hour && read.Minute == stored.Minute);
    return 0;
}
