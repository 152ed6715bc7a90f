#pragma once

#include "board/Frame.h"
#include "model/files/FileResult.h"
#include "sending/DailySchedule.h"
#include "sending/FinishedJob.h"
#include "sending/SendCommands.h"
#include "sending/sendlog/JobKind.h"
#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendRecord.h"

#include <QList>
#include <QString>

#include <optional>

struct Settings;

// A transmission job as the log takes it: its run (the failures each kept
// on one line, every line of it a sentence; the frames not sent counted as
// failed) and its kind.
struct EndedJob : JobRun
{
    JobKind kind = JobKind::Duty;
    int retry = 0; // the daily send's try after a failed one (SendRecord::retry)
};

// The kind of a job the window runs: both passes of the daily send are
// automatic sends, the preparation pass without the data header; a duty sent
// by the simulation's tick is the simulation's, not "Wyświetl dyżur".
JobKind jobKindOf(SendKind kind, bool dataHeader, bool simulated);

// The log's row of an ended job: its lines by sentLines(), its failures (each
// with its advice, on one line) and the frames not sent as failed frames with
// their messages.
SendRecord recordOf(const EndedJob &job);

// The send log as the running program keeps it: the log file and the last
// jobs of this run, so that the status bar can still say
// what went out last when the log cannot be used.
//
// Every failure comes back as the text of one error box. A log that failed
// is closed and records nothing more, so each failure is reported once and
// sending never waits for the log.
class SendLogRecorder
{
public:
    // Opens dziennik.sqlite in `folder`, removing rows older than two years
    // before `now`: once a run. Making the recorder loads Qt's SQLite driver.
    FileResult open(const QString &folder, const QDateTime &now);

    // Records an ended job in the log (when it is open) and among this
    // run's jobs.
    FileResult record(const EndedJob &job);

    // The status bar's text at `now` (SendStatus.h): the last send from the
    // log, or from this run's jobs when the log is not open, and what the
    // daily check knows of today's send (`daily`). With a log that can only
    // be read, the last send of this run or else the log's newest, and a
    // sentence saying that the log is read-only and new sends are not
    // recorded.
    QString statusText(const Settings &settings, const DailySendNews &daily,
                       const QDateTime &now) const;

    // The log, for the models of the log window.
    SendLog &log() { return m_log; }
    const SendLog &log() const { return m_log; }

private:
    SendLog m_log;
    // The newest jobs of this run, newest first: as many as lastSendOf reads.
    QList<SendRecord> m_runJobs;
};
