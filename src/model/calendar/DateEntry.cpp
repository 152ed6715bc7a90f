/*
 * Reads, repairs, steps and composes the text of a date field, with no state kept between calls.
 * StepDateText is strict and fails when any part is not a number; NormaliseDateText insists only
 * on the year and repairs the month and day. Both fit the day with DaysInMonth and write through
 * FormatDateText. TypeDateDot and PastedDateText only bring day-first input into the field's order
 * and do not check ranges, so their result still needs normalising.
 */
#include "model/calendar/DateEntry.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

constexpr qint32 kLowestSteppedYear = 2000;
constexpr qint32 kHighestYear = 9999;

// A duty dated further than this from today is asked about before it is
// stored.
constexpr int kFarDutyYears = 5;

// Where the parts of the date field's text begin.
constexpr int kMonthAt = 5;
constexpr int kDayAt = 8;

QString NotAnIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// ASCII digits only, unlike QChar::isDigit, because ReadDateNumber gets a digit's value by
// subtracting '0'.
bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

QChar CharAt(const QString &text, int position) // 1-based; blank beyond the end
{
    return position <= text.size() ? text.at(position - 1) : QChar(u' ');
}

// The number formed by the digits taken, or `none` when no digit was taken.
qint32 TakenNumber(QChar first, bool takeFirst, QChar second, bool takeSecond, qint32 none)
{
    // A character not taken is dropped, not read as zero: a refused "2" followed by "5" gives 5.
    QString digits;
    if (takeFirst)
        digits.append(first);
    if (takeSecond)
        digits.append(second);
    return digits.isEmpty() ? none : digits.toInt();
}

} // namespace

int MonthLength(qint32 month)
{
    switch (month) {
    case 2:
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int DaysInMonth(qint32 year, qint32 month)
{
    if (month != 2)
        return MonthLength(month);
    // So 2000 and 2024 are leap years, 2100 is not.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return leap ? 29 : 28;
}

bool ReadDateNumber(const QString &text, qint32 &value, QString &error)
{
    int i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Reached with an empty text, blanks alone or a lone sign.
    if (i == text.size()) {
        error = NotAnIntegerMessage(text);
        return false;
    }
    qint64 number = 0;
    for (; i < text.size(); ++i) {
        // The size is tested before the next digit is added, so the number stays below about 21.5
        // billion and cannot overflow 64 bits, however long the text. 2147483648 itself must pass
        // here, because with a minus sign it is the lowest 32-bit value; the check after the loop
        // refuses it without one.
        if (!IsDigit(text.at(i)) || number > 2147483648LL) {
            error = NotAnIntegerMessage(text);
            return false;
        }
        number = number * 10 + (text.at(i).unicode() - u'0');
    }
    if (negative)
        number = -number;
    if (number < INT32_MIN || number > INT32_MAX) {
        error = NotAnIntegerMessage(text);
        return false;
    }
    // Written only on success; after a failure the caller's value is unchanged.
    value = static_cast<qint32>(number);
    return true;
}

bool ReadDateFields(const QString &text, DateFields &fields, QString &error)
{
    // Stops at the first part that fails, so the error names that part, while the parts before it
    // are already stored in `fields`.
    return ReadDateNumber(text.mid(0, 4), fields.Year, error)
        && ReadDateNumber(text.mid(5, 2), fields.Month, error)
        && ReadDateNumber(text.mid(8, 2), fields.Day, error);
}

QString FormatDateText(const DateFields &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.Year, 4, 10, QChar(u'0'))
        .arg(date.Month, 2, 10, QChar(u'0'))
        .arg(date.Day, 2, 10, QChar(u'0'));
}

DateResult NormaliseDateText(const QString &text)
{
    if (text.isEmpty())
        return {};
    DateFields date;
    QString error;
    if (!ReadDateNumber(text.mid(0, 4), date.Year, error))
        return {QString(), error};

    // The first digit is taken only when a month or day can begin with it; the second may be any
    // digit.
    const QChar m1 = CharAt(text, 6), m2 = CharAt(text, 7);
    date.Month = TakenNumber(m1, m1 == u'0' || m1 == u'1', m2, IsDigit(m2), 1);
    const QChar d1 = CharAt(text, 9), d2 = CharAt(text, 10);
    date.Day = TakenNumber(d1, d1 >= u'0' && d1 <= u'3', d2, IsDigit(d2), 1);

    date.Month = std::clamp(date.Month, 1, 12);
    // The month has to be in range first, since it decides the day's limit: "2027-02-39" reads as
    // day 39 and becomes 28.
    date.Day = std::clamp(date.Day, 1, DaysInMonth(date.Year, date.Month));
    return {FormatDateText(date), QString()};
}

DateResult StepDateText(const QString &text, DateStep step)
{
    if (text.isEmpty())
        return {};
    DateFields date;
    QString error;
    if (!ReadDateFields(text, date, error))
        return {QString(), error};

    const auto nextMonth = [](qint32 month) { return month >= 12 ? 1 : month + 1; };
    const auto previousMonth = [](qint32 month) { return month <= 1 ? 12 : month - 1; };
    // Holds `date` by reference, so it answers for the year and month as they are at the call.
    // Each case below must change those before it asks for the length.
    const auto lastDay = [&date] { return DaysInMonth(date.Year, date.Month); };

    switch (step) {
    case DateStep::YearUp:
        date.Year = std::min(date.Year + 1, kHighestYear);
        date.Day = std::clamp(date.Day, 1, lastDay());
        break;
    case DateStep::YearDown:
        date.Year = std::max(date.Year - 1, kLowestSteppedYear);
        date.Day = std::clamp(date.Day, 1, lastDay());
        break;
    case DateStep::MonthUp:
        date.Month = nextMonth(date.Month);
        date.Day = std::clamp(date.Day, 1, lastDay());
        break;
    case DateStep::MonthDown:
        date.Month = previousMonth(date.Month);
        date.Day = std::clamp(date.Day, 1, lastDay());
        break;
    case DateStep::DayUp:
        // The length is still that of the old month here: 2027-12-31 becomes day 32, which is over
        // 31, and so 2027-01-01.
        if (++date.Day > lastDay()) {
            date.Day = 1;
            date.Month = nextMonth(date.Month);
        }
        break;
    case DateStep::DayDown:
        if (--date.Day < 1) {
            // The month changes before lastDay() is asked: 2027-03-01 goes to day 0, then month 2,
            // then day 28.
            date.Month = previousMonth(date.Month);
            date.Day = lastDay();
        } else {
            date.Day = std::min(date.Day, lastDay());
        }
        break;
    }
    return {FormatDateText(date), QString()};
}

std::optional<DateTyping> TypeDateDot(const QString &text, int cursor)
{
    const auto digitsOnly = [](const QString &part) {
        // The empty case is excluded by hand, since all_of accepts an empty range.
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), IsDigit);
    };
    const auto twoDigits = [](const QString &digits) { return digits.rightJustified(2, u'0'); };
    const QString blankYear(4, u' ');

    // The day, typed first.
    if ((cursor == 1 || cursor == 2) && digitsOnly(text.left(cursor)))
        return DateTyping{blankYear + QStringLiteral("-  -") + twoDigits(text.left(cursor)), kMonthAt};

    // The month, typed after the day's dot; the year still to come.
    const QString month = text.mid(kMonthAt, 2).remove(u' ');
    // A blank year marks a date being typed day first; with a year present the dot is left alone.
    // For example "    -1 -04" with the cursor at 6 gives "    -01-04" and the cursor at 0.
    if (text.size() >= kDayAt + 2 && text.left(4) == blankYear && cursor > kMonthAt
        && cursor <= kDayAt && digitsOnly(month))
        return DateTyping{blankYear + u'-' + twoDigits(month) + u'-' + text.mid(kDayAt, 2), 0};
    return std::nullopt;
}

std::optional<QString> PastedDateText(const QString &pasted)
{
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    // The \2 asks for the same separator again, so "2027.01-04" is refused.
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})([-.])([0-9]{1,2})\\2([0-9]{1,2})$"));
    const QString text = pasted.trimmed();
    DateFields date;
    if (const QRegularExpressionMatch match = dayFirst.match(text); match.hasMatch()) {
        date.Day = match.captured(1).toInt();
        date.Month = match.captured(2).toInt();
        date.Year = match.captured(3).toInt();
    } else if (const QRegularExpressionMatch match = yearFirst.match(text); match.hasMatch()) {
        date.Year = match.captured(1).toInt();
        date.Month = match.captured(3).toInt();
        date.Day = match.captured(4).toInt();
    } else {
        return std::nullopt;
    }
    // Only the shape was checked: "31.2.2027" comes out as "2027-02-31".
    return FormatDateText(date);
}

bool IsFarFromToday(const DateFields &date, const QDate &today)
{
    // Tuples compare by year, then month, then day, which also works for a date that QDate could
    // not hold. With today 2027-03-10, 2032-03-10 is not yet far and 2032-03-11 is.
    const auto key = [](const QDate &day) { return std::tuple(day.year(), day.month(), day.day()); };
    const auto written = std::tuple(date.Year, date.Month, date.Day);
    return written > key(today.addYears(kFarDutyYears)) || written < key(today.addYears(-kFarDutyYears));
}
