#pragma once

#include "sending/DailySchedule.h"
#include "sending/SendCommands.h"

#include <QObject>
#include <QString>

#include <optional>

class Clock;
class DutyList;
class ProgramTimer;
struct Settings;

// What one automatic send puts on the line: the lines of today's duty (only
// the pairs the slot layout offers), its own-duty flag, and today's date as
// "yyyy-mm-dd", which the sender records as [dyzur] ostatni before sending.
struct DailySendJob
{
    JobLines lines;
    quint8 ownDuty = 0;
    QString today;
};

// The daily automatic send: its check timer (objectName "dailyCheckTimer",
// every 15 seconds of program time from start() on) and the latch that keeps
// one due period to one send (AutoSendState). The window runs check() at every
// timeout (checkDue) and sends what it returns.
class DailySend : public QObject
{
    Q_OBJECT

public:
    // `clock` gives the current time and the timer's interval; it must
    // outlive this object. The timer is stopped as created.
    explicit DailySend(const Clock &clock, QObject *parent = nullptr);

    // One check at the clock's current time: whether the send is due by
    // `settings` (IsAutoSendDue) and may begin (BeginAutoSend, given whether
    // a transmission runs), and if so the job for today's duty of `duties`,
    // with only the pairs that `offered` (the slots' enabled states) offers.
    // Nothing when the send is not due, has had its send, waits for a
    // transmission, or finds no duty for today (the latch then stays set, so
    // the check does not look again until the send stops being due).
    std::optional<DailySendJob> check(const Settings &settings, const DutyList &duties,
                                      const SlotStates &offered, bool transmissionRunning);

    // The day of the job check() returned has been recorded: the send counts
    // as made in this run (the date read at start-up is not read again).
    void markSent() { m_state.sentThisRun = true; }

    // Starts the checks, every 15 seconds, with a clear latch, as at start-up.
    void start();
    void stop();

    // The latch is set: this due period has had its send (or found no duty).
    bool latched() const { return m_state.latched; }
    // An automatic send has been made in this run.
    bool sentThisRun() const { return m_state.sentThisRun; }

signals:
    // The check timer ticked.
    void checkDue();

private:
    const Clock &m_clock;
    ProgramTimer *m_timer;
    AutoSendState m_state;
};
