/*
 * Converts the duty change time to and from its stored text and derives a proposal from the
 * weekday hours.
 */
#include "model/settings/DutyChange.h"

#include "model/settings/DutyHours.h"

QTime readDutyChange(QStringView text)
{
    return parseClockTime(text).value_or(midnightDutyChange());
}

QByteArray formatDutyChange(QTime change)
{
    return change.toString(QStringLiteral("HH:mm")).toLatin1();
}

std::optional<QTime> proposedDutyChange(const DutyHours &hours)
{
    // Hours that are not set also end here, since endsNextDay requires both times.
    if (!hours.weekday.endsNextDay())
        return std::nullopt;
    return hours.weekday.to;
}
