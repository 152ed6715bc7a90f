#pragma once

#include <QDateTime>
#include <QString>

// The daily automatic send: whether it is due at a tick of the check (every
// 15 seconds), and the latch that keeps one due period from giving more than
// one send.

// Whether the send is due. The set time (SendHour, SendMinute, taken as
// StoredSendTime takes them, so an out-of-range stored time is clamped) and
// the current time are compared at minute precision, seconds playing no part.
// SendAtHour 1: due in the set minute; due after it only when LastSentDate is
// not today and no automatic send was made in this run. SendAtHour 0: due
// unless LastSentDate is today or a send was made in this run. Any other
// SendAtHour: never due. Today is the current date as "yyyy-mm-dd".
bool IsAutoSendDue(qint32 sendHour, qint32 sendMinute, const QDateTime &now,
                   quint8 sendAtHour, const QString &lastSentDate, bool autoSentThisRun);

// The run state of the daily send; all false at start-up.
struct AutoSendState
{
    // Set when a check found the send due and went on to send; cleared by the
    // first check that finds it not due.
    bool latched = false;
    // Set once an automatic send has picked a duty and recorded the date.
    bool sentThisRun = false;
    // A send fell due while another transmission was running; it is made at
    // the first check after that transmission, even if its minute has passed.
    bool deferred = false;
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
