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
    window.statusBar()->addWidget(m_statusLabel, 1);

    connect(&window.transmission(), &Transmission::frameFailed, this,
            [this](const QString &message) { m_failures.append(message); });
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
    if (!opened.ok())
        m_window.showError(opened.text());
    updateStatus();
}

void SendLogKeeper::recordJob(EndedJob job)
{
    openLog();
    job.failures = std::exchange(m_failures, {});
    const FileResult recorded = m_recorder->record(job);
    if (!recorded.ok())
        m_window.showError(recorded.text());
    updateStatus();
}

void SendLogKeeper::updateStatus()
{
    if (!m_recorder)
        return;
    const QString text = m_recorder->statusText(m_window.settings(), m_window.dailySend().news(),
                                               m_window.clock().now());
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(text);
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
