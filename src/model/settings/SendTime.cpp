#include "model/settings/SendTime.h"

#include <algorithm>

namespace {

// The digits among two characters of the text (1-based positions), as a number.
qint32 DigitsAt(const QString &text, int first)
{
    qint32 value = 0;
    for (int position = first; position <= first + 1; ++position) {
        if (position > text.size())
            break;
        const QChar ch = text.at(position - 1);
        if (ch >= u'0' && ch <= u'9')
            value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

// A number right-aligned in two characters, cut to its first two, a blank
// first character turned into "0".
QString TwoCharacters(qint32 value)
{
    QString text = QStringLiteral("%1").arg(value, 2).left(2);
    if (text.at(0) == u' ')
        text[0] = u'0';
    return text;
}

bool IsTimeOfDay(const QString &twoDigits, int highest)
{
    if (!twoDigits.at(0).isDigit() || !twoDigits.at(1).isDigit())
        return false;
    return twoDigits.toInt() <= highest;
}

} // namespace

SendTime ParseSendTimeText(const QString &text)
{
    return {std::min(DigitsAt(text, 1), 23), std::min(DigitsAt(text, 4), 59)};
}

QString FormatSendTimeText(const SendTime &time)
{
    return QStringLiteral("%1:%2")
        .arg(time.Hour, 2, 10, QChar(u'0'))
        .arg(time.Minute, 2, 10, QChar(u'0'));
}

SendTime StoredSendTime(qint32 hour, qint32 minute, QString *error)
{
    // A time of day is shown as it is (the daily check asks every 15 seconds).
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59)
        return {hour, minute};

    const QString hourText = TwoCharacters(hour);
    const QString minuteText = TwoCharacters(minute);
    const QString text = hourText + u':' + minuteText;
    if (IsTimeOfDay(hourText, 23) && IsTimeOfDay(minuteText, 59))
        return {hourText.toInt(), minuteText.toInt()};
    if (error)
        *error = QStringLiteral("'%1' is not a valid time").arg(text);
    return ParseSendTimeText(text);
}

QString SetTimeText(qint32 hour, qint32 minute, QString *error)
{
    return FormatSendTimeText(StoredSendTime(hour, minute, error));
}
