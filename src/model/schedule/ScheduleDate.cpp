/*
 * Reads dates from schedule cells and writes dates and weekday names in Polish. A cell is tried
 * against four anchored patterns; the first match decides which number is year, month and day, and
 * forms other than the list's own are then checked for range. A slash date alone may not tell its
 * order, so slashOrderOf works it out from a set of cells, and its answer is the order
 * readScheduleDate takes.
 */
#include "model/schedule/ScheduleDate.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// The most days a month has, and so a day the date field can make in any month.
constexpr int kLongestMonth = 31;

enum class Order { YearMonthDay, DayMonthYear, Slashes };

struct DatePattern
{
    QRegularExpression pattern;
    Order order;
    // The duty list's own form: every date a list may hold reads as written.
    bool listForm;
};

// A time after the date, as spreadsheets add it to a date cell.
#define TIME_SUFFIX "(?:[ T]+[0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:[.,][0-9]+)?)?)?"

const std::array<DatePattern, 4> &datePatterns()
{
    static const std::array<DatePattern, 4> patterns = {{
        {QRegularExpression(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})" TIME_SUFFIX "$")),
         Order::YearMonthDay, true},
        {QRegularExpression(QStringLiteral("^([0-9]{4})\\.([0-9]{1,2})\\.([0-9]{1,2})\\.?" TIME_SUFFIX "$")),
         Order::YearMonthDay, false},
        {QRegularExpression(
             QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4}|[0-9]{2})(?: ?r\\.?)?" TIME_SUFFIX "$")),
         Order::DayMonthYear, false},
        {QRegularExpression(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2})" TIME_SUFFIX "$")),
         Order::Slashes, false},
    }};
    return patterns;
}

#undef TIME_SUFFIX

// Looser than the patterns above: with no end anchor, text after the year does not stop a cell
// from counting. The lookahead rejects three-digit years: in 1/2/202 the two-digit branch would
// otherwise match 20.
const QRegularExpression &slashDate()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([0-9]{1,2})/([0-9]{1,2})/(?:[0-9]{4}|[0-9]{2})(?![0-9])"));
    return pattern;
}

// A year written with two digits is one of this century.
constexpr int kTwoDigitYearBase = 2000;

} // namespace

ScheduleDate readScheduleDate(const QString &cell, SlashOrder slashes, YearDigits years)
{
    const QString text = cell.trimmed();
    for (const DatePattern &form : datePatterns()) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch())
            continue;
        // In a year-first form the third group is the day, so its length says nothing about the
        // year.
        const bool twoDigitYear = form.order != Order::YearMonthDay && match.capturedLength(3) == 2;
        if (twoDigitYear && years == YearDigits::Four)
            return {};
        const int first = match.captured(1).toInt();
        const int second = match.captured(2).toInt();
        const int third = match.captured(3).toInt();
        int year = twoDigitYear ? kTwoDigitYearBase + third : third;
        int month = second;
        int day = first;
        if (form.order == Order::YearMonthDay) {
            year = first;
            day = third;
        } else if (form.order == Order::Slashes) {
            // Day first unless told otherwise; with two equal numbers either order gives the same
            // date, so 5/5/2027 needs no answer.
            bool dayFirst = slashes != SlashOrder::MonthFirst;
            if (slashes == SlashOrder::Unknown && first != second) {
                // With the order unknown, 3/4/2027 could be either day, while 3/25/2027 leaves
                // dayFirst false and is swapped to month 3, day 25. An order passed in is not
                // overruled: 25/3/2027 read as month first gets month 25 and ends as NoSuchDate.
                if (first <= 12 && second <= 12)
                    return {ScheduleDate::Ambiguous, 0, 0, 0, {}};
                dayFirst = first > 12; // the number above 12 is the day
            }
            if (!dayFirst)
                std::swap(month, day);
        }
        // The day is tested against 31 and not the month's real length, so 31.04.2027 passes and
        // comes back Valid with an invalid QDate, while 32.01.2027 stops here.
        if (!form.listForm && (year < 1 || month < 1 || month > 12 || day < 1 || day > kLongestMonth))
            return {ScheduleDate::NoSuchDate, 0, 0, 0, {}};
        return {ScheduleDate::Valid, year, month, day, QDate(year, month, day)};
    }
    return {};
}

bool hasScheduleDateForm(const QString &cell)
{
    return readScheduleDate(cell, SlashOrder::Unknown, YearDigits::TwoOrFour).kind != ScheduleDate::NotADate;
}

SlashOrder slashOrderOf(const QStringList &cells)
{
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QString &cell : cells) {
        const QRegularExpressionMatch match = slashDate().match(cell);
        if (!match.hasMatch())
            continue;
        dayFirst = dayFirst || match.captured(1).toInt() > 12;
        monthFirst = monthFirst || match.captured(2).toInt() > 12;
    }
    if (dayFirst == monthFirst)
        return SlashOrder::Unknown;
    return dayFirst ? SlashOrder::DayFirst : SlashOrder::MonthFirst;
}

QString scheduleDateForms()
{
    return QStringLiteral("RRRR-MM-DD, DD.MM.RRRR, D.M.RRRR, DD.MM.RR, RRRR.MM.DD, DD/MM/RRRR, MM/DD/RRRR, "
                          "DD/MM/RR albo MM/DD/RR");
}

QString polishDate(const QDate &date)
{
    // Zero-padded to fixed widths, so 1 March 2027 gives 01.03.2027.
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

namespace {

// The name of the date's weekday out of seven, Monday first.
QString weekdayName(const QDate &date, const char16_t *const (&names)[7])
{
    // dayOfWeek() is 1 for Monday to 7 for Sunday and 0 for an invalid date; the range test turns
    // that 0 into an empty string instead of an index of -1.
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? QString::fromUtf16(names[day - 1]) : QString();
}

} // namespace

QString polishWeekday(const QDate &date)
{
    static const char16_t *const names[7] = {
        u"poniedziałek", u"wtorek", u"środa", u"czwartek", u"piątek", u"sobota", u"niedziela",
    };
    return weekdayName(date, names);
}

QString polishWeekdayShort(const QDate &date)
{
    static const char16_t *const names[7] = {u"pon", u"wt", u"śr", u"czw", u"pt", u"sob", u"nd"};
    return weekdayName(date, names);
}

bool isPolishWeekdayName(const QString &cell)
{
    // Most cells are pharmacies: longer than any name of a day ("poniedziałek."
    // has 13 characters) or starting with another letter.
    constexpr qsizetype kLongestName = 13;
    // A cheap filter ahead of the regular expression. It has to let through every name the
    // expression lists, so a new name that is longer or starts with another letter needs these
    // limits widened too.
    const QStringView text = QStringView(cell).trimmed();
    if (text.isEmpty() || text.size() > kLongestName
        || !QStringLiteral("pwsścnPWSŚCN").contains(text.front()))
        return false;
    static const QRegularExpression names(
        QStringLiteral("^(poniedzia[lł]ek|wtorek|[sś]roda|czwartek|pi[aą]tek|sobota|niedziela"
                       "|pon|pn|wt|wto|[sś]r|[sś]ro|czw|cz|pt|pi[aą]|sob|so|nd|nie|niedz|ndz)\\.?$"),
        QRegularExpression::CaseInsensitiveOption);
    return names.match(text).hasMatch();
}
