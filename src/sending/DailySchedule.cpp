#include "sending/DailySchedule.h"

#include "model/settings/SendTime.h"

namespace {

// A failed send waits until its retry time. A clock put back by more than the
// pause (a corrected clock) does not keep it waiting for hours.
bool waitingForRetry(const std::optional<QDateTime> &retryAt, const QDateTime &now)
{
    if (!retryAt || now >= *retryAt)
        return false;
    return now.secsTo(*retryAt) <= kRetryMinutes * 60;
}

} // namespace

bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now, quint8 sendAtHour,
                   const QString &lastSentDate, const std::optional<QDate> &countedOn,
                   const std::optional<QDateTime> &retryAt)
{
    // Today's key: the ISO form of a date is "yyyy-mm-dd".
    const bool sentToday = lastSentDate == now.date().toString(Qt::ISODate);
    const bool waiting = waitingForRetry(retryAt, now);

    switch (sendAtHour) {
    case 0:
        return !sentToday && !countedOn && !waiting;
    case 1: {
        // The "hh:mm" texts of two times of day order as the times do.
        const SendTime set = StoredSendTime(sendHour, sendMinute);
        const int setMinute = set.Hour * 60 + set.Minute;
        const int currentMinute = now.time().hour() * 60 + now.time().minute();
        if (setMinute == currentMinute)
            return true;
        return setMinute < currentMinute && !sentToday && countedOn != now.date() && !waiting;
    }
    default:
        return false;
    }
}

AutoSendStep BeginAutoSend(AutoSendState &state, bool due, bool transmissionRunning)
{
    if (!due && !state.deferred) {
        state.latched = false;
        return AutoSendStep::NotDue;
    }
    if (state.latched)
        return AutoSendStep::AlreadyLatched;
    if (transmissionRunning) {
        state.deferred = true;
        return AutoSendStep::Busy;
    }
    state.deferred = false;
    state.latched = true;
    return AutoSendStep::Proceed;
}
