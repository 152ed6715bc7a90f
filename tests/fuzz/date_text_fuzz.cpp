// The start-date field: any text left in it, every arrow button pressed on
// it, a dot typed anywhere in it and the text pasted into it.
#include "FuzzCheck.h"

#include "model/calendar/DateEntry.h"

namespace {

// A text the field holds after a normalisation or a step.
void checkDateText(const DateResult &result)
{
    FUZZ_CHECK(result.ok() != result.text.isEmpty());
    if (!result.ok())
        return;
    FUZZ_CHECK(result.text.size() == 10);
    DateFields fields;
    QString error;
    FUZZ_CHECK(ReadDateFields(result.text, fields, error));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data),
                                            qsizetype(size / 2));

    const DateResult normal = NormaliseDateText(text);
    if (text.isEmpty()) {
        FUZZ_CHECK(normal.ok() && normal.text.isEmpty());
    } else {
        checkDateText(normal);
        if (normal.ok()) {
            DateFields fields;
            QString error;
            FUZZ_CHECK(ReadDateFields(normal.text, fields, error));
            FUZZ_CHECK(fields.Month >= 1 && fields.Month <= 12);
            FUZZ_CHECK(fields.Day >= 1 && fields.Day <= DaysInMonth(fields.Year, fields.Month));
        }
    }

    for (const DateStep step : {DateStep::YearUp, DateStep::MonthUp, DateStep::DayUp,
                                DateStep::YearDown, DateStep::MonthDown, DateStep::DayDown}) {
        const DateResult stepped = StepDateText(text, step);
        if (text.isEmpty())
            FUZZ_CHECK(stepped.ok() && stepped.text.isEmpty());
        else
            checkDateText(stepped);
    }

    // A dot typed anywhere in the field leaves a text of the field's form.
    for (int cursor = 0; cursor <= int(text.size()); ++cursor) {
        if (const std::optional<DateTyping> typed = TypeDateDot(text, cursor)) {
            FUZZ_CHECK(typed->text.size() == 10);
            FUZZ_CHECK(typed->cursor >= 0 && typed->cursor <= 10);
        }
    }
    if (const std::optional<QString> pasted = PastedDateText(text))
        FUZZ_CHECK(pasted->size() == 10);
    return 0;
}
