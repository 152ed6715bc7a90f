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

// What one automatic send puts on the line: the lines of the duty on now
// (only the pairs the slot layout offers), its own-duty flag, its duty date
// as "yyyy-mm-dd" (with the duty changing at midnight, today's date), which
// the sender records as [dyzur] ostatni once the send counts, and which try
// for that duty date it is.
struct DailySendJob
{
    JobLines lines;
    quint8 ownDuty = 0;
    QString dutyDate;
    // 0 for the duty date's first try, then 1, 2, … for the tries after a
    // failed one. A retry's failures are not shown in error boxes.
    int retry = 0;
};

// The daily automatic send: its check timer (objectName "dailyCheckTimer",
// every 15 seconds of program time from start() on) and the latch that keeps
// one due period to one send (AutoSendState). The window runs check() at every
// timeout (checkDue), sends what it returns and tells how it went
// (markCounted or markFailed).
class DailySend : public QObject
{
    Q_OBJECT

public:
    // `clock` gives the current time and the timer's interval; it must
    // outlive this object. The timer is stopped as created.
    explicit DailySend(const Clock &clock, QObject *parent = nullptr);

    // One check at the clock's current time: whether the send is due by
    // `settings` (IsAutoSendDue, with the duty change time) and may begin
    // (BeginAutoSend, given whether a transmission runs), and if so the job
    // for the duty of `duties` that is on now (the duty of the duty date,
    // FindTodaysDuty), with only the pairs that `offered` (the slots' enabled
    // states) offers. Nothing when the send is not due, has had its send,
    // waits for a transmission or for its retry time, or finds no duty for
    // the duty date (the latch is then left clear, so that a duty added later
    // goes out at the next check).
    std::optional<DailySendJob> check(const Settings &settings, const DutyList &duties,
                                      const SlotStates &offered, bool transmissionRunning);

    // The job check() returned went out whole: the send of its duty date
    // counts.
    void markCounted();
    // The job check() returned lost a frame, for `failure` (in Polish): it is
    // tried again kRetryMinutes after it began.
    void markFailed(const QString &failure);

    // Starts the checks, every 15 seconds, with a clear latch, as at start-up.
    void start();
    void stop();

    // The latch is set: this due period has had its send.
    bool latched() const { return m_state.latched; }
    // A daily send has counted in this run.
    bool sentThisRun() const { return m_state.countedOn.has_value(); }
    // What the status bar tells of the daily send.
    DailySendNews news() const;

signals:
    // The check timer ticked.
    void checkDue();
    // news() has changed.
    void newsChanged();

private:
    const Clock &m_clock;
    ProgramTimer *m_timer;
    AutoSendState m_state;
    // The start and the duty date of the attempt check() returned last.
    QDateTime m_attemptStart;
    QDate m_attemptDutyDate;
    // Tries made for m_attemptDay, a duty date, since the last counted send.
    QDate m_attemptDay;
    int m_attempts = 0;
    std::optional<QDate> m_noDutyOn;
    std::optional<QDate> m_failedOn;
    QString m_failure;
};
