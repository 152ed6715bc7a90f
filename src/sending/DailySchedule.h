#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The daily automatic send: whether it is due at a tick of the check (every
// 15 seconds), and the latch that keeps one due period from giving more than
// one send.
//
// A daily send counts when both its passes ended with no failed frame; only
// then is the day recorded. Until today's send counts it stays due: a failed
// send is tried again every kRetryMinutes minutes until one counts or the day
// ends.

// Minutes between a failed daily send and the next try.
inline constexpr int kRetryMinutes = 5;

// Whether the send is due. The set time (SendHour, SendMinute, taken as
// StoredSendTime takes them, so an out-of-range stored time is clamped) and
// the current time are compared at minute precision, seconds playing no part.
// `countedOn` is the day of this run's last counted daily send; `retryAt` the
// time a failed send may be tried again, if one failed.
// SendAtHour 1: due in the set minute; due after it when today's send has not
// counted (LastSentDate is not today, nor `countedOn`), so a set minute the
// check missed (the computer asleep, the clock moved on, the program busy) is
// made up at the next check. SendAtHour 0: due unless LastSentDate is today or
// a send counted in this run (once a run). Either way a failed send waits for
// `retryAt`. Any other SendAtHour: never due. Today is the current date as
// "yyyy-mm-dd".
bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now, quint8 sendAtHour,
                   const QString &lastSentDate, const std::optional<QDate> &countedOn,
                   const std::optional<QDateTime> &retryAt = std::nullopt);

// The run state of the daily send; all clear at start-up.
struct AutoSendState
{
    // Set when a check found the send due and went on to send; cleared by the
    // first check that finds it not due.
    bool latched = false;
    // The day of this run's last counted daily send.
    std::optional<QDate> countedOn;
    // A send fell due while another transmission was running; it is made at
    // the first check after that transmission, even if its minute has passed.
    bool deferred = false;
    // The last attempt failed: the next may start at this time.
    std::optional<QDateTime> retryAt;
};

enum class AutoSendStep {
    NotDue,         // latch cleared
    AlreadyLatched, // due, but this due period has had its send
    Busy,           // due while a transmission runs: deferred, latch left clear
    Proceed,        // latch set: pick today's duty and send it
};

// One check's decision on the latch, given whether the send is due and
// whether a transmission (manual, simulated, or the automatic send's own
// passes) is running.
AutoSendStep BeginAutoSend(AutoSendState &state, bool due, bool transmissionRunning);

// What the daily check knows of today's send, for the status bar.
struct DailySendNews
{
    // The day of this run's last counted daily send.
    std::optional<QDate> countedOn;
    // The day a check last found no duty for its day on the list.
    std::optional<QDate> noDutyOn;
    // The day of the last failed attempt, why it failed in Polish ("nie ma
    // portu /dev/ttyUSB0"), and when it is tried again.
    std::optional<QDate> failedOn;
    QString failure;
    std::optional<QDateTime> retryAt;
};
