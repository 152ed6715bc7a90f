#include "sending/DailySchedule.h"

#include "model/SendTime.h"

namespace {

// Digits written by hand: the check runs every 15 seconds for the whole run,
// and a format string would be parsed anew each time.
void AppendDigits(QByteArray &text, int value, int width)
{
    char digits[12];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    text.append(digits, width);
}

QByteArray DateText(QDate date) // "yyyy-mm-dd"
{
    QByteArray text;
    text.reserve(10);
    AppendDigits(text, date.year(), 4);
    text.append('-');
    AppendDigits(text, date.month(), 2);
    text.append('-');
    AppendDigits(text, date.day(), 2);
    return text;
}

QString TimeText(QTime time) // "hh:mm"
{
    QByteArray text;
    AppendDigits(text, time.hour(), 2);
    text.append(':');
    AppendDigits(text, time.minute(), 2);
    return QString::fromLatin1(text);
}

} // namespace

bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now,
                   quint8 sendAtHour, const QByteArray &lastSentDate, bool autoSentThisRun)
{
    const bool sentToday = lastSentDate == DateText(now.date());

    switch (sendAtHour) {
    case 0:
        return !sentToday && !autoSentThisRun;
    case 1: {
        const QString setTime = SetTimeText(sendHour, sendMinute);
        const QString current = TimeText(now.time());
        if (setTime == current)
            return true;
        return setTime < current && !sentToday && !autoSentThisRun;
    }
    default:
        return false;
    }
}

AutoSendStep BeginAutoSend(AutoSendState &state, bool due, bool transmissionRunning)
{
    if (!due && !state.Deferred) {
        state.AutoSendLatch = false;
        return AutoSendStep::NotDue;
    }
    if (state.AutoSendLatch)
        return AutoSendStep::AlreadyLatched;
    if (transmissionRunning) {
        state.Deferred = true;
        return AutoSendStep::Busy;
    }
    state.Deferred = false;
    state.AutoSendLatch = true;
    return AutoSendStep::Proceed;
}
