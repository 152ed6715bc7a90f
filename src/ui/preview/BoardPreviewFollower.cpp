/*
 * Keeps the preview window in step with the duty slots, the menu action and the stored setting. A
 * change goes through refreshSoon to refresh, which builds a new picture from the editor and the
 * settings. Opening only shows the window; its Show event, caught in eventFilter, brings the
 * picture up to date. The same filter watches the main window to reopen the preview once at start.
 */
#include "ui/preview/BoardPreviewFollower.h"

#include "model/settings/SettingsStore.h"
#include "sending/BoardPreview.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ScreenFit.h"
#include "ui/preview/BoardPreviewWindow.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace {

// Places the preview right of the main window, or left of it when there is
// no room on the right, and wholly on the screen either way.
void placeBeside(QWidget *preview, const QWidget *mainWindow)
{
    // The size has to be settled first, because the position below depends on the preview's width.
    preview->adjustSize();
    const QRect main = mainWindow->frameGeometry();
    QPoint at = main.topRight() + QPoint(8, 0);
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect available = screen->availableGeometry();
        // With the screen ending at 1919, the main window spanning 600 to 1500 and a preview 500
        // wide, the right side would need 1508 + 500 = 2008, so the preview goes left to 600 - 8 -
        // 500 = 92. qMax stops it at the screen's left edge.
        if (at.x() + preview->frameGeometry().width() > available.right())
            at.setX(qMax(available.left(), main.left() - 8 - preview->frameGeometry().width()));
    }
    preview->move(at);
    keepOnScreen(preview);
}

} // namespace

BoardPreviewFollower::BoardPreviewFollower(const WindowContext &context, const Controls &controls,
                                           const DutyEditor &editor)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
    , m_preview(new BoardPreviewWindow(context.window))
{
    connect(&editor, &DutyEditor::changed, this, &BoardPreviewFollower::refreshSoon);
    // triggered is not emitted by setChecked, so the code that sets the check mark itself neither
    // opens the preview nor writes the setting a second time.
    connect(controls.boardPreviewAction, &QAction::triggered, this, [this](bool checked) {
        if (checked)
            open();
        else
            m_preview->hide();
        remember(checked);
    });
    connect(m_preview, &BoardPreviewWindow::closedByUser, this, [this] {
        m_controls.boardPreviewAction->setChecked(false);
        remember(false);
    });
    context.window->installEventFilter(this);
    m_preview->installEventFilter(this);
}

void BoardPreviewFollower::refreshSoon()
{
    if (m_pending || !m_preview || !m_preview->isVisible())
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change made from here on schedules another one.
        m_pending = false;
        refresh();
    });
}

void BoardPreviewFollower::refresh()
{
    if (m_preview)
        m_preview->setPreview(PreviewBoard(m_editor.slotTexts(), m_editor.slotStates(),
                                           context().settings.settings().BoardKind,
                                           m_editor.ownDutyShown()));
}

void BoardPreviewFollower::open()
{
    if (!m_placed) {
        placeBeside(m_preview, context().window);
        m_placed = true;
    }
    m_preview->show();
}

void BoardPreviewFollower::remember(bool isOpen)
{
    context().settings.settings().BoardPreviewOpen = isOpen;
    writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Podglad, isOpen ? 1 : 0);
}

bool BoardPreviewFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (watched == m_preview) {
        refresh();
    } else if (watched == context().window && !m_restored) {
        // The settings are read by now and the window is on the screen for
        // the preview to stand beside.
        m_restored = true;
        if (context().settings.settings().BoardPreviewOpen) {
            m_controls.boardPreviewAction->setChecked(true);
            open();
        }
    }
    // False lets the event go on to the window it was meant for.
    return false;
}
