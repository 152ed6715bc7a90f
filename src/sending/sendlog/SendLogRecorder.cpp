#include "sending/sendlog/SendLogRecorder.h"

#include "model/settings/Settings.h"
#include "sending/sendlog/SendLogTexts.h"
#include "sending/sendlog/SendStatus.h"

#include <algorithm>

namespace {

// lastSendOf reads the newest job and the one before it.
constexpr int kRunJobsKept = 2;

QString notSentMessage()
{
    return QStringLiteral("Wysyłanie przerwane: program został zamknięty");
}

// An error box's text on one line: the failure, then the advice under it,
// each a sentence. A failure without advice stays as it is.
QString failureLine(const QString &boxText)
{
    QStringList sentences = boxText.split(u'\n', Qt::SkipEmptyParts);
    if (sentences.size() <= 1)
        return boxText.trimmed();
    for (QString &sentence : sentences) {
        sentence = sentence.trimmed();
        if (!sentence.endsWith(u'.'))
            sentence += u'.';
    }
    return sentences.join(u' ');
}

} // namespace

JobKind jobKindOf(SendKind kind, bool dataHeader, bool simulated)
{
    switch (kind) {
    case SendKind::Automatic:
        return dataHeader ? JobKind::Daily : JobKind::DailyInit;
    case SendKind::FreeText:
        return JobKind::Text;
    case SendKind::BlankBoard:
        return JobKind::Blank;
    case SendKind::Duty:
        break;
    }
    return simulated ? JobKind::Simulation : JobKind::Duty;
}

SendRecord recordOf(const EndedJob &job)
{
    SendRecord record;
    record.kind = job.kind;
    record.retry = job.retry;
    record.startedAt = job.startedAt;
    record.finishedAt = job.finishedAt;
    record.frames = job.frames;
    record.lines = sentLines(job.lines, job.frames, job.boardKind);
    // An error box's first line is the failure; the lines after it advise,
    // in Polish, what to do: the log keeps both.
    for (const QString &failure : job.failures)
        record.errors.append(failureLine(failure));
    for (int n = 0; n < job.framesNotSent; ++n)
        record.errors.append(notSentMessage());
    record.failedFrames = std::min(int(record.errors.size()), job.frames);
    return record;
}

FileResult SendLogRecorder::open(const QString &folder, const QDateTime &now)
{
    return m_log.open(folder, now);
}

FileResult SendLogRecorder::record(const EndedJob &job)
{
    const SendRecord row = recordOf(job);
    m_runJobs.prepend(row);
    if (m_runJobs.size() > kRunJobsKept)
        m_runJobs.removeLast();
    return m_log.record(row);
}

QString SendLogRecorder::statusText(const Settings &settings, const DailySendNews &daily,
                                    const QDateTime &now) const
{
    // A log that can only be read misses this run's jobs, which are newer
    // than any of its rows.
    QList<SendRecord> newest = m_log.isWritable() ? m_log.newest(kRunJobsKept) : m_runJobs;
    const bool readOnly = m_log.isOpen() && !m_log.isWritable();
    if (readOnly)
        newest += m_log.newest(kRunJobsKept);
    const QString text = sendStatusText(lastSendOf(newest.mid(0, kRunJobsKept)), m_log.isOpen(),
                                        settings, daily, now);
    if (!readOnly)
        return text;
    return text + (text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "))
           + SendLogTexts::readOnlyStatus();
}
