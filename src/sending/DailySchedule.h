#pragma once

#include "model/settings/SendTime.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The daily automatic send: whether it is due at a tick of the check (every
// 15 seconds), and the latch that keeps one due period from giving more than
// one send.
//
// The send is for the duty on now: the duty of the duty date (dutyDateAt,
// model/duties/TodaysDuty.h), which follows the duty change time ([godziny]
// zmiana; with 00:00 the duty date is the calendar date). A daily send counts
// when both its passes ended with no failed frame; only then is its duty date
// recorded ([dyzur] ostatni). Until the send of the duty date counts it stays
// due: a failed send is tried again every kRetryMinutes minutes until one
// counts or the duty date ends.

// Minutes between a failed daily send and the next try.
inline constexpr int kRetryMinutes = 5;

// When the daily send at the set time (SendAtHour 1) brings the board to the
// duty of a duty date: on the day that duty comes on (dutyComesOnDay), at the
// change time or at the set time, whichever is later in the day. With the
// change at 00:00 that is the set time on the duty date itself.
struct DailySendMoment
{
    QDate day;
    QTime time; // to the minute
};
DailySendMoment dailySendMoment(const QDate &dutyDate, const SendTime &set, QTime dutyChange);

// The time of day of dailySendMoment: the later of the set time and the
// change time.
QTime dailySendTime(const SendTime &set, QTime dutyChange);

// Whether the send is due. The set time (SendHour, SendMinute, taken as
// StoredSendTime takes them, so an out-of-range stored time is clamped) and
// the current time are compared at minute precision, seconds playing no part.
// `countedOn` is the duty date of this run's last counted daily send;
// `retryAt` the time a failed send may be tried again, if one failed;
// `dutyChange` the duty change time.
//
// With E the duty date of `now`, "E sent" meaning that LastSentDate is E or
// that `countedOn` is E, "waiting" that a failed send waits for `retryAt`,
// and M = dailySendMoment(E):
//
// | SendAtHour | change time | now against M   | E sent | waiting | outcome |
// |------------|-------------|-----------------|--------|---------|---------|
// | 1          | any         | in M's minute   | either | either  | due     |
// | 1          | any         | after M         | no     | no      | due     |
// | 1          | any         | after M         | yes    | either  | not due |
// | 1          | any         | after M         | either | yes     | not due |
// | 1          | any         | before M        | either | either  | not due |
// | 0          | 00:00       | any             | no, and no send counted in this run | no | due |
// | 0          | 00:00       | any             | yes, or a send counted in this run  | either | not due |
// | 0          | 00:00       | any             | either | yes     | not due |
// | 0          | not 00:00   | any             | no     | no      | due     |
// | 0          | not 00:00   | any             | yes    | either  | not due |
// | 0          | not 00:00   | any             | either | yes     | not due |
// | other      | any         | any             | either | either  | not due |
//
// With the change at 00:00, E is today and M the set minute of today: the
// set minute sends, a set minute the check missed (the computer asleep, the
// clock moved on, the program busy) is made up at the next check, and
// SendAtHour 0 sends once a run, since the program does not know when the
// duty changes. With a change time set, SendAtHour 0 sends at start-up when
// the board does not show the duty on now, and again at each change.
//
// What that gives with SendAtHour 1 on the evening of 14.02 and the night
// after it (ExactDateOnly, "Od" or "Tylko wybranego dnia", only decides which
// duty of the list is the duty of E: FindTodaysDuty):
//
// | change | set   | at 14.02 23:30 E is | a start at 15.02 03:00 sends                    | the board gets the duty of 15.02 at |
// |--------|-------|---------------------|-------------------------------------------------|-------------------------------------|
// | 00:00  | 07:00 | 14.02               | nothing (M of 15.02 is 15.02 07:00)             | 15.02 07:00                         |
// | 08:00  | 07:00 | 14.02               | the duty of 14.02, unless ostatni is 2024-02-14 | 15.02 08:00, the change             |
// | 08:00  | 09:00 | 14.02               | the duty of 14.02, unless ostatni is 2024-02-14 | 15.02 09:00, the set time, later    |
// | 23:00  | 07:00 | 15.02               | the duty of 15.02, unless ostatni is 2024-02-15 | 14.02 23:00, the change             |
// | 23:00  | 23:30 | 15.02               | the duty of 15.02, unless ostatni is 2024-02-15 | 14.02 23:30, the set time, later    |
//
// With SendAtHour 0 and the change at 00:00 a start at 15.02 03:00 sends the
// duty of 15.02 (unless ostatni is 2024-02-15); with the change at 08:00 it
// sends the duty of 14.02 (unless ostatni is 2024-02-14) and the duty of 15.02
// follows at 08:00.
bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now, quint8 sendAtHour,
                   const QString &lastSentDate, const std::optional<QDate> &countedOn,
                   const std::optional<QDateTime> &retryAt = std::nullopt,
                   QTime dutyChange = QTime(0, 0));

// The run state of the daily send; all clear at start-up.
struct AutoSendState
{
    // Set when a check found the send due and went on to send; cleared by the
    // first check that finds it not due.
    bool latched = false;
    // The duty date of this run's last counted daily send.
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
    Proceed,        // latch set: pick the duty on now and send it
};

// One check's decision on the latch, given whether the send is due and
// whether a transmission (manual, simulated, or the automatic send's own
// passes) is running.
AutoSendStep BeginAutoSend(AutoSendState &state, bool due, bool transmissionRunning);

// What the daily check knows of the send of the duty on now, for the status
// bar. Every day here is a duty date (dutyDateAt).
struct DailySendNews
{
    // The duty date of this run's last counted daily send.
    std::optional<QDate> countedOn;
    // The duty date a check last found no duty for on the list.
    std::optional<QDate> noDutyOn;
    // The duty date of the last failed attempt, why it failed in Polish ("nie
    // ma portu /dev/ttyUSB0"), and when it is tried again.
    std::optional<QDate> failedOn;
    QString failure;
    std::optional<QDateTime> retryAt;
};
