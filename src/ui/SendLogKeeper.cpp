#include "ui/SendLogKeeper.h"

#include "sending/Clock.h"
#include "sending/DailySend.h"
#include "sending/ProgramTimer.h"
#include "sending/Transmission.h"
#include "ui/MainWindow.h"
#include "ui/SendLogWindow.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {

// The text names the day and the minute of the last send; a minute's steps
// bring in a new day soon enough.
constexpr int kStatusEveryMs = 60 * 1000;

} // namespace

SendLogKeeper::SendLogKeeper(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_statusLabel(new QLabel(window.statusBar()))
    , m_statusTimer(new ProgramTimer(window.clock(), QStringLiteral("sendStatusTimer"), this))
{
    m_statusLabel->setObjectName(QStringLiteral("sendStatusLabel"));
    // A long text is cut at the window's edge, never widening the window;
    // the hint holds it whole.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Permanent, so that a passing note in the status bar (an import's
    // summary, the past duties dropped at start-up) shows beside it instead of
    // hiding what the board shows.
    window.statusBar()->addPermanentWidget(m_statusLabel);

    connect(&window.transmission(), &Transmission::frameFailed, this,
            [this](const QString &message, const QString &advice) {
                m_failures.append(advice.isEmpty() ? message : message + u'\n' + advice);
            });
    connect(m_statusTimer, &QTimer::timeout, this, &SendLogKeeper::updateStatus);
    connect(&window.dailySend(), &DailySend::newsChanged, this, &SendLogKeeper::updateStatus);
    m_statusTimer->startEvery(kStatusEveryMs);
    window.installEventFilter(this);
}

SendLogKeeper::~SendLogKeeper() = default;

bool SendLogKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show && !m_recorder)
        QTimer::singleShot(0, this, &SendLogKeeper::openLog);
    return false;
}

void SendLogKeeper::openLog()
{
    if (m_recorder)
        return;
    m_recorder = std::make_unique<SendLogRecorder>();
    const QString folder = QFileInfo(m_window.files().settingsFile).absolutePath();
    const FileResult opened = m_recorder->open(folder, m_window.clock().now());
    connect(&m_recorder->log(), &SendLog::damageHandled, this, [this](const FileResult &result) {
        report(result);
        updateStatus();
    });
    report(opened);
    updateStatus();
}

void SendLogKeeper::recordJob(EndedJob job)
{
    openLog();
    job.failures = std::exchange(m_failures, {});
    report(m_recorder->record(job));
    updateStatus();
}

void SendLogKeeper::report(const FileResult &result)
{
    if (result.ok())
        return;
    // A text that comes while the log is still open only tells of a damaged
    // file set aside and a new one made: nothing failed.
    if (m_recorder->log().isOpen() && m_recorder->log().isWritable())
        m_window.showNote(result.text());
    else
        m_window.showError(result.text());
}

void SendLogKeeper::updateStatus()
{
    if (!m_recorder)
        return;
    checkLogOnceADay();
    const QString text = m_recorder->statusText(m_window.settings(), m_window.dailySend().news(),
                                               m_window.clock().now());
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(text);
}

void SendLogKeeper::checkLogOnceADay()
{
    const QDate today = m_window.clock().now().date();
    if (m_checkedOn == today || !m_recorder->log().isOpen())
        return;
    m_checkedOn = today;
    m_recorder->log().checkIntegrity();
}

void SendLogKeeper::showLogWindow()
{
    openLog();
    const QDate today = m_window.clock().now().date();
    if (!m_logWindow)
        m_logWindow = std::make_unique<SendLogWindow>(m_recorder->log(), today, &m_window);
    else
        m_logWindow->setToday(today);
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
}
