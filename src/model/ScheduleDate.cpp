/*
 * Reads the dates of schedule cells and writes dates and weekdays the Polish way. A cell is first
 * matched by form and then checked against the calendar by QDate, which is how a misspelt day is
 * told from text that is no date.
 */
#include "model/ScheduleDate.h"

#include <QRegularExpression>

#include <array>

namespace {

// The group numbers say which capture holds which part, so one loop serves both orders.
struct DatePattern
{
    QRegularExpression pattern;
    int yearGroup;
    int monthGroup;
    int dayGroup;
};

const std::array<DatePattern, 2> &datePatterns()
{
    // Static, so the expressions are built once, at the first call, and not for each cell.
    static const std::array<DatePattern, 2> patterns = {{
        {QRegularExpression(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$")), 1, 2, 3},
        {QRegularExpression(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$")), 3, 2, 1},
    }};
    return patterns;
}

} // namespace

ScheduleDate readScheduleDate(const QString &cell)
{
    const QString text = cell.trimmed();
    for (const DatePattern &form : datePatterns()) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch())
            continue;
        const QDate date(match.captured(form.yearGroup).toInt(), match.captured(form.monthGroup).toInt(),
                         match.captured(form.dayGroup).toInt());
        // "30.02.2027" matches the second form as year 2027, month 2, day 30, which QDate rejects.
        // Year 0000 ends here too, as QDate has no year 0.
        if (!date.isValid())
            return {ScheduleDate::NoSuchDate, {}};
        return {ScheduleDate::Valid, date};
    }
    return {};
}

QString polishDate(const QDate &date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString polishWeekday(const QDate &date)
{
    static const char16_t *const names[] = {
        u"poniedziałek", u"wtorek", u"środa", u"czwartek", u"piątek", u"sobota", u"niedziela",
    };
    // Monday is 1 and Sunday 7; an invalid date gives 0 and so an empty text.
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? QString::fromUtf16(names[day - 1]) : QString();
}
