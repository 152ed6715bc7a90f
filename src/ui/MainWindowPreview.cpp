// The main window's board preview: the menu item "Podgląd tablicy", the
// preview window that follows the slots, and remembering whether it is open.

#include "ui/MainWindow.h"

#include "model/Settings.h"
#include "sending/BoardPreview.h"
#include "sending/Simulation.h"
#include "ui/BoardPreviewWindow.h"
#include "ui/ListBox.h"
#include "ui/SlotEdit.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Keeps the preview window in step with the duty in the slots.
//
// The picture depends on the slots' texts and enabled states, on BoardKind and
// on the window's ownDutyShown(). The window has no signal for the last two,
// so the follower listens to everything that changes them: the slots (texts,
// enabled states, drops), the window's buttons, menu items, duty list and
// simulation ticks (their handlers set the own-duty flag and the settings),
// the enabled state of ownDutyButton, which goes with the own-duty flag, and
// the window becoming active again. Its connections are made after every
// handler's, so a command that runs a dialog (the settings dialog may change
// BoardKind while the slots stay empty) has finished when the follower hears
// of it.
//
// A change only schedules a refresh for when the handler that made it has
// returned: the sixteen slot changes of a duty shown make one picture, and a
// flag that a handler sets after filling the slots is part of it. While the
// preview is hidden nothing is done at all; showing it refreshes it.
class PreviewFollower : public QObject
{
public:
    PreviewFollower(MainWindow &form, BoardPreviewWindow *preview, std::function<void()> firstShown)
        : QObject(&form)
        , m_form(form)
        , m_preview(preview)
        , m_firstShown(std::move(firstShown))
    {
        for (SlotEdit *slot : form.lineSlots()) {
            connect(slot, &QLineEdit::textChanged, this, &PreviewFollower::refreshSoon);
            connect(slot, &SlotEdit::dropped, this, &PreviewFollower::refreshSoon);
            slot->installEventFilter(this);
        }
        for (QAction *item : form.findChildren<QAction *>())
            connect(item, &QAction::triggered, this, &PreviewFollower::refreshSoon);
        for (QAbstractButton *button : form.findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, this, &PreviewFollower::refreshSoon);
        form.installEventFilter(this);
        preview->installEventFilter(this);
    }

    // A change of `control`'s enabled state also schedules a refresh.
    void followEnabledState(QWidget *control) { control->installEventFilter(this); }

    void refreshSoon()
    {
        if (m_pending || !m_preview || !m_preview->isVisible())
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            refresh();
        });
    }

    void refresh()
    {
        if (m_preview)
            m_preview->setPreview(PreviewBoard(m_form.slotTexts(), m_form.slotStates(),
                                               m_form.settings().BoardKind,
                                               m_form.ownDutyShown()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
            if (watched != &m_form && watched != m_preview)
                refreshSoon();
            break;
        case QEvent::Show:
            if (watched == m_preview) {
                refresh();
            } else if (watched == &m_form && m_firstShown) {
                // The settings are read by now (startUp) and the window is
                // on the screen for the preview to stand beside.
                const auto firstShown = std::move(m_firstShown);
                m_firstShown = nullptr;
                firstShown();
            }
            break;
        case QEvent::WindowActivate:
            if (watched == &m_form)
                refreshSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    MainWindow &m_form;
    QPointer<BoardPreviewWindow> m_preview;
    std::function<void()> m_firstShown;
    bool m_pending = false;
};

// Places the preview right of the main window the first time it is shown,
// or left of it when there is no room on the right.
void placeBeside(QWidget *preview, const QWidget *mainWindow)
{
    preview->adjustSize();
    const QRect main = mainWindow->frameGeometry();
    QPoint at = main.topRight() + QPoint(8, 0);
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect available = screen->availableGeometry();
        if (at.x() + preview->frameGeometry().width() > available.right())
            at.setX(qMax(available.left(), main.left() - 8 - preview->frameGeometry().width()));
    }
    preview->move(at);
}

} // namespace

void MainWindow::connectPreviewHandlers()
{
    auto *preview = new BoardPreviewWindow(this);
    QAction *item = ui->boardPreviewAction;

    // The first opening places the preview; later ones keep where the user
    // put it.
    const auto open = [this, preview, placed = std::make_shared<bool>(false)] {
        if (!*placed) {
            placeBeside(preview, this);
            *placed = true;
        }
        preview->show();
    };
    // The user's choice is remembered at once; a file that refuses it gets
    // the error box, and the preview stays as the user set it.
    const auto remember = [this](bool isOpen) {
        m_settings.BoardPreviewOpen = isOpen;
        writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Podglad, isOpen ? 1 : 0);
    };

    auto *follower = new PreviewFollower(*this, preview, [this, item, open] {
        if (m_settings.BoardPreviewOpen) {
            item->setChecked(true);
            open();
        }
    });
    connect(ui->dutyList, &QAbstractItemView::clicked, follower, &PreviewFollower::refreshSoon);
    connect(ui->dutyList, &ListBox::selectionMovedByKey, follower,
            &PreviewFollower::refreshSoon);
    connect(m_simulation, &Simulation::tick, follower, &PreviewFollower::refreshSoon);
    follower->followEnabledState(ui->ownDutyButton);

    connect(item, &QAction::triggered, this, [preview, open, remember](bool checked) {
        if (checked)
            open();
        else
            preview->hide();
        remember(checked);
    });
    connect(preview, &BoardPreviewWindow::closedByUser, this, [item, remember] {
        item->setChecked(false);
        remember(false);
    });
}
