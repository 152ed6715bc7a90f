#include "sending/DailySchedule.h"

#include "model/duties/TodaysDuty.h"
#include "model/settings/DutyChange.h"

#include <utility>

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

QTime dailySendTime(const SendTime &set, QTime dutyChange)
{
    const QTime setTime(set.Hour, set.Minute);
    return dutyChange.isValid() && dutyChange > setTime ? QTime(dutyChange.hour(), dutyChange.minute())
                                                        : setTime;
}

DailySendMoment dailySendMoment(const QDate &dutyDate, const SendTime &set, QTime dutyChange)
{
    return {dutyComesOnDay(dutyDate, dutyChange), dailySendTime(set, dutyChange)};
}

bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now, quint8 sendAtHour,
                   const QString &lastSentDate, const std::optional<QDate> &countedOn,
                   const std::optional<QDateTime> &retryAt, QTime dutyChange)
{
    const QDate dutyDate = dutyDateAt(now, dutyChange);
    // The duty date's key: the ISO form of a date is "yyyy-mm-dd".
    const bool sentBefore = lastSentDate == dutyDate.toString(Qt::ISODate);
    const bool waiting = waitingForRetry(retryAt, now);

    switch (sendAtHour) {
    case 0:
        // Changing at midnight, the duty's end is not known: once a run.
        if (!changesBeforeMidnight(dutyChange))
            return !sentBefore && !countedOn && !waiting;
        return !sentBefore && countedOn != dutyDate && !waiting;
    case 1: {
        // Days and minutes of the day order as the moments do; seconds play
        // no part, as in the "hh:mm" texts the set time is compared as.
        const DailySendMoment due =
            dailySendMoment(dutyDate, StoredSendTime(sendHour, sendMinute), dutyChange);
        const auto current = std::pair(now.date(), now.time().hour() * 60 + now.time().minute());
        const auto sendAt = std::pair(due.day, due.time.hour() * 60 + due.time.minute());
        if (current == sendAt)
            return true;
        return sendAt < current && !sentBefore && countedOn != dutyDate && !waiting;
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
