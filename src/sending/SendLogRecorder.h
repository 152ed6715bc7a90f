#pragma once

#include "board/Frame.h"
#include "sending/DailySchedule.h"
#include "model/FileResult.h"
#include "sending/JobKind.h"
#include "sending/SendCommands.h"
#include "sending/SendLog.h"
#include "sending/SendRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Settings;

// What the window knows of a transmission job when it ends.
struct EndedJob
{
    JobKind kind = JobKind::Duty;
    int retry = 0;        // the daily send's try after a failed one (SendRecord::retry)
    QDateTime startedAt;  // when the window handed the job to the transmission
    QDateTime finishedAt; // when the transmission ended it
    int frames = 0;       // the job's frame count (SendJob::lineCount)
    BoardLines lines;     // the job's lines as the frames carried them
    quint8 boardKind = 0; // BoardKind while the job ran
    // The texts of the frames' failures as the window showed them, one a
    // failed frame: the failure, then the advice on the lines under it. The
    // log keeps each on one line, every line of it a sentence.
    QStringList failures;
    // Frames the job never sent because the program was ended in the middle
    // of it (shutdown, log-out), the frame then on the line included: a frame
    // is sent only once its write reported success. Counted as failed.
    int framesNotSent = 0;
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
    // daily check knows of today's send (`daily`).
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
