#include "sending/DailySend.h"

#include "model/duties/DutyList.h"
#include "model/settings/Settings.h"
#include "model/duties/TodaysDuty.h"
#include "sending/Clock.h"
#include "sending/ProgramTimer.h"

namespace {
// Program milliseconds between two checks.
constexpr int kCheckMs = 15000;
} // namespace

DailySend::DailySend(const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(new ProgramTimer(clock, QStringLiteral("dailyCheckTimer"), this))
{
    connect(m_timer, &QTimer::timeout, this, &DailySend::checkDue);
}

void DailySend::start()
{
    m_timer->startEvery(kCheckMs);
    m_state = AutoSendState();
    m_attempts = 0;
    m_attemptDay = QDate();
    m_noDutyOn.reset();
    m_failedOn.reset();
    m_failure.clear();
}

void DailySend::stop()
{
    m_timer->stop();
}

// The check also runs inside the progress dialog's event loop while another
// sender's job is on the line (a manual send, the simulation): BeginAutoSend
// keeps a due period to one send and holds back a send that falls due during
// a job until the first check after it.
std::optional<DailySendJob> DailySend::check(const Settings &settings, const DutyList &duties,
                                             const SlotStates &offered, bool transmissionRunning)
{
    const QDateTime now = m_clock.now();
    const bool due = IsAutoSendDue(settings.SendHour, settings.SendMinute, now,
                                   settings.SendAtHour, settings.LastSentDate,
                                   m_state.countedOn, m_state.retryAt, settings.DutyChange);
    if (BeginAutoSend(m_state, due, transmissionRunning) != AutoSendStep::Proceed)
        return std::nullopt;

    const QDate dutyDate = dutyDateAt(now, settings.DutyChange);
    DailySendJob job;
    job.dutyDate = dutyDate.toString(Qt::ISODate);
    const int index = FindTodaysDuty(duties, job.dutyDate, settings.ExactDateOnly);
    if (index < 0) {
        // Looked for again at every check: a duty added for the duty date
        // goes out.
        m_state.latched = false;
        if (m_noDutyOn != dutyDate) {
            m_noDutyOn = dutyDate;
            emit newsChanged();
        }
        return std::nullopt;
    }
    m_noDutyOn.reset();

    if (m_attemptDay != dutyDate) {
        m_attemptDay = dutyDate;
        m_attempts = 0;
    }
    job.retry = m_attempts++;
    m_attemptStart = now;
    m_attemptDutyDate = dutyDate;
    m_state.retryAt.reset();

    // Both passes send these lines; the list is not read again in between.
    const DutyRecord &record = duties.record(index);
    for (int k = 1; k <= 16; ++k)
        job.lines.Lines[k - 1] = record.line(k);
    // Only the pairs the slot layout offers now, whatever the duty holds.
    job.lines.LineCount = SentLineCount(job.lines.Lines, offered);
    job.ownDuty = record.OwnDuty;
    return job;
}

void DailySend::markCounted()
{
    m_state.countedOn = m_attemptDutyDate;
    m_state.retryAt.reset();
    m_attempts = 0;
    m_failedOn.reset();
    m_failure.clear();
    emit newsChanged();
}

void DailySend::markFailed(const QString &failure)
{
    m_state.retryAt = m_attemptStart.addSecs(kRetryMinutes * 60);
    m_failedOn = m_attemptDutyDate;
    m_failure = failure;
    emit newsChanged();
}

DailySendNews DailySend::news() const
{
    DailySendNews news;
    news.countedOn = m_state.countedOn;
    news.noDutyOn = m_noDutyOn;
    news.failedOn = m_failedOn;
    news.failure = m_failure;
    news.retryAt = m_state.retryAt;
    return news;
}
