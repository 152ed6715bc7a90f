/*
 * Classifies dates by kind of day and converts duty hours between the settings text, time ranges
 * and the printed form. Reading and writing both run through the hoursKeys table, which ties each
 * key to its DutyHours member. Reading turns bad text into a range that is not set, while writing
 * reports failure.
 */
#include "model/settings/DutyHours.h"

#include "model/files/Cp1250.h"
#include "model/settings/IniFile.h"
#include "model/calendar/PolishHolidays.h"

#include <QRegularExpression>

namespace {

constexpr char section[] = "godziny";

struct HoursKey
{
    const char *key;
    DutyHoursRange DutyHours::*range;
};

// The order here is the order of writing; a further kind of day needs an entry here as well as in
// forKind.
constexpr HoursKey hoursKeys[] = {
    {"robocze", &DutyHours::weekday},
    {"sobota", &DutyHours::saturday},
    {"swieta", &DutyHours::sundayOrHoliday},
};

QString shortTime(QTime time)
{
    return time.toString(QStringLiteral("H:mm"));
}

} // namespace

DayKind dayKindOf(QDate date)
{
    // Tested before Saturday, so that a public holiday on a Saturday gets the holiday hours.
    if (date.dayOfWeek() == Qt::Sunday || !polishHolidayName(date).isEmpty())
        return DayKind::SundayOrHoliday;
    if (date.dayOfWeek() == Qt::Saturday)
        return DayKind::Saturday;
    return DayKind::Weekday;
}

std::optional<QTime> parseClockTime(QStringView text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,2})\s*:\s*(\d{2})\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.capturedView(1).toInt(), m.capturedView(2).toInt());
    // The pattern checks only the digits: "24:00" and "12:75" match it and are refused here, and
    // "8:5" fails the pattern itself.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<DutyHoursRange> parseDutyHoursRange(QStringView text)
{
    if (text.trimmed().isEmpty())
        return DutyHoursRange{};
    // The hyphen is looked for first, then the en dash; each is one UTF-16 unit, so the second
    // time starts at + 1. "20:00-" has no valid end and gives nothing.
    qsizetype at = text.indexOf(u'-');
    if (at < 0)
        at = text.indexOf(QChar(0x2013));
    if (at < 0)
        return std::nullopt;
    const std::optional<QTime> from = parseClockTime(text.left(at));
    const std::optional<QTime> to = parseClockTime(text.mid(at + 1));
    if (!from || !to)
        return std::nullopt;
    return DutyHoursRange{*from, *to};
}

QByteArray formatDutyHoursRange(const DutyHoursRange &range)
{
    if (!range.isSet())
        return {};
    return (range.from.toString(QStringLiteral("HH:mm")) + QLatin1Char('-')
            + range.to.toString(QStringLiteral("HH:mm")))
        .toLatin1();
}

QString describeDutyHours(const DutyHoursRange &range)
{
    if (!range.isSet())
        return {};
    QString text = shortTime(range.from) + QChar(0x2013) + shortTime(range.to);
    if (range.endsNextDay())
        text += QStringLiteral(" następnego dnia");
    return text;
}

const DutyHoursRange &DutyHours::forKind(DayKind kind) const
{
    switch (kind) {
    case DayKind::Saturday: return saturday;
    case DayKind::SundayOrHoliday: return sundayOrHoliday;
    case DayKind::Weekday: break;
    }
    return weekday;
}

DutyHours readDutyHours(const IniFile &ini)
{
    DutyHours hours;
    for (const HoursKey &k : hoursKeys) {
        const QString text = Cp1250::toUnicode(ini.readString(section, k.key, QByteArray()));
        // Each key is judged alone: a malformed value clears its own range and leaves the other
        // two.
        hours.*k.range = parseDutyHoursRange(text).value_or(DutyHoursRange{});
    }
    return hours;
}

FileResult writeDutyHours(const IniFile &ini, const DutyHours &hours)
{
    for (const HoursKey &k : hoursKeys) {
        FileResult result = ini.writeString(section, k.key, formatDutyHoursRange(hours.*k.range));
        // Keys written before the refused one stay in the file.
        if (!result.ok())
            return result;
    }
    return FileResult::success();
}
