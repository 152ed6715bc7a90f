/*
 * Ties the send log to the main window: jobs go into the recorder, and the status bar text is
 * worked out again after each job, each news of the daily send and each timer step. The recorder
 * is made by openLog, and until then updateStatus does nothing. Whatever the log reports passes
 * through report, which chooses between a note and an error.
 */
#include "ui/sendlog/SendLogKeeper.h"

#include "model/settings/SettingsStore.h"
#include "sending/Clock.h"
#include "sending/DailySend.h"
#include "sending/ProgramTimer.h"
#include "ui/controls/StatusBar.h"
#include "ui/sendlog/SendLogWindow.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

// The text names the day and the minute of the last send; a minute's steps
// bring in a new day soon enough.
constexpr int kStatusEveryMs = 60 * 1000;

} // namespace

SendLogKeeper::SendLogKeeper(const WindowContext &context, const Controls &controls,
                             const DailySend &dailySend)
    : WindowPart(context)
    , m_dailySend(dailySend)
    , m_statusBar(controls.statusBar)
    , m_statusTimer(new ProgramTimer(context.clock, QStringLiteral("sendStatusTimer"), this))
{
    connect(controls.sendLogAction, &QAction::triggered, this, &SendLogKeeper::showLogWindow);
    connect(m_statusTimer, &QTimer::timeout, this, &SendLogKeeper::updateStatus);
    connect(&dailySend, &DailySend::newsChanged, this, &SendLogKeeper::updateStatus);
    m_statusTimer->startEvery(kStatusEveryMs);
    context.window->installEventFilter(this);
}

SendLogKeeper::~SendLogKeeper() = default;

bool SendLogKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The zero timer lets the window finish showing before the log is opened. Several shows may
    // queue several calls, which openLog's own test makes harmless.
    if (watched == context().window && event->type() == QEvent::Show && !m_recorder)
        QTimer::singleShot(0, this, &SendLogKeeper::openLog);
    // The event is only watched; returning true would keep it from the window.
    return false;
}

void SendLogKeeper::openLog()
{
    if (m_recorder)
        return;
    m_recorder = std::make_unique<SendLogRecorder>();
    const QString folder = QFileInfo(context().settings.path()).absolutePath();
    // The signal is connected after open(), so what opening itself meets is told through the
    // returned result.
    const FileResult opened = m_recorder->open(folder, context().clock.now());
    connect(&m_recorder->log(), &SendLog::damageHandled, this, [this](const FileResult &result) {
        report(result);
        updateStatus();
    });
    report(opened);
    updateStatus();
}

void SendLogKeeper::recordJob(const FinishedJob &job)
{
    // A job may end before the delayed opening has run, so the recorder is made here if need be.
    openLog();
    EndedJob ended;
    // Only the JobRun part is copied; the kind is worked out separately, and retry is set just for
    // automatic sends.
    static_cast<JobRun &>(ended) = job;
    ended.kind = jobKindOf(job.kind, job.dataHeader, job.origin.simulated);
    if (job.kind == SendKind::Automatic)
        ended.retry = job.origin.retry;
    report(m_recorder->record(ended));
    updateStatus();
}

void SendLogKeeper::report(const FileResult &result)
{
    if (result.ok())
        return;
    // A text that comes while the log is still open only tells of a damaged
    // file set aside and a new one made: nothing failed.
    if (m_recorder->log().isOpen() && m_recorder->log().isWritable())
        emit noted(result.text());
    else
        emit failed(result.text());
}

void SendLogKeeper::updateStatus()
{
    if (!m_recorder)
        return;
    // This is called at every update, and the date kept in m_checkedOn holds it to one check a
    // day.
    checkLogOnceADay();
    const QString text = m_recorder->statusText(context().settings.settings(), m_dailySend.news(),
                                               context().clock.now());
    m_statusBar->setSendStatus(text);
}

void SendLogKeeper::checkLogOnceADay()
{
    const QDate today = context().clock.now().date();
    // With the log closed the day is not marked, so the check is tried again at later updates.
    if (m_checkedOn == today || !m_recorder->log().isOpen())
        return;
    // The day is marked before the check starts, because damage found leads through damageHandled
    // back to updateStatus, which would otherwise start another check.
    m_checkedOn = today;
    m_recorder->log().checkIntegrity();
}

void SendLogKeeper::showLogWindow()
{
    openLog();
    const QDate today = context().clock.now().date();
    // The window keeps a reference to the recorder's log, which holds because openLog never
    // replaces the recorder. A window kept from an earlier day is given the new date.
    if (!m_logWindow)
        m_logWindow = std::make_unique<SendLogWindow>(m_recorder->log(), today, context().window);
    else
        m_logWindow->setToday(today);
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
}
