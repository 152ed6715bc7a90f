#include "ui/MainWindow.h"

#include "board/SerialBoardPort.h"
#include "model/DutyList.h"
#include "model/PharmacyList.h"
#include "sending/Clock.h"
#include "sending/DailySend.h"
#include "sending/Simulation.h"
#include "sending/Transmission.h"
#include "ui/ErrorBox.h"
#include "ui/Emblem.h"
#include "ui/Hint.h"
#include "ui/PictureButton.h"
#include "ui/SlotEdit.h"
#include "ui/WindowFont.h"
#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QDebug>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kDateFontPixels = 13;

constexpr int kNormalMargin = 10;
constexpr int kMarkedMargin = 5;

} // namespace

MainWindow::MainWindow(const Files &files, Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , m_files(files)
    , m_ini(files.settingsFile)
    , m_clock(clock)
{
    setFont(windowFont());

    ui->setupUi(this);
    for (int k = 1; k <= 16; ++k)
        m_slots[k - 1] = findChild<SlotEdit *>(QStringLiteral("lineSlot%1").arg(k));

    ui->startDateEdit->setFont(windowFont(kDateFontPixels));

    setUpMenu();
    setUpPictures();
    setChangedDutyMark(false);

    m_simulation = new Simulation(m_clock, this);
    m_dailySend = new DailySend(m_clock, this);

    // Fixed single border: the window is exactly the menu bar over the fixed
    // client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    adjustSize();
    if (QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    qApp->installEventFilter(this);

    m_dutyList = new DutyList(this);
    ui->dutyList->setModel(m_dutyList);
    // Before anything is loaded the pharmacy list holds one empty entry.
    m_pharmacyList = new PharmacyList(this);
    m_pharmacyList->assign({QByteArray()});
    ui->pharmacyList->setModel(m_pharmacyList);

    m_port = std::make_unique<SerialBoardPort>();
    m_transmission = new Transmission(
        *m_port, m_clock,
        [this] {
            return LinkSettings{m_settings.BoardKind, m_settings.PortNumber,
                                m_settings.PortDevice};
        },
        this);
    connect(m_transmission, &Transmission::frameFailed, this,
            [this](const QString &message, const QString &advice) {
                if (m_dailyRetry == 0)
                    showError(advice.isEmpty() ? message : message + u'\n' + advice);
            });

    connectStartupHandlers();
    connectSendHandlers();
    connectAutoSendHandlers();
    connectPharmacyHandlers();
    connectDutyListHandlers();
    connectOptionHandlers();
    connectScheduleHandlers();
    connectPreviewHandlers();
    connectSendLogHandlers();
    connectAutostartHandlers();

    startUp();
}

MainWindow::~MainWindow()
{
    // The transmission uses the port; both go before the window's children.
    delete m_transmission;
    m_port.reset();
}

void MainWindow::showError(const QString &message)
{
    showBox(message, false);
}

void MainWindow::showNote(const QString &message)
{
    showBox(message, true);
}

void MainWindow::showBox(const QString &message, bool note)
{
    if (m_terminating) {
        qCritical().noquote() << message;
        return;
    }
    QMessageBox *box = note ? showNoteBox(this, message) : showErrorBox(this, message);
    // At shutdown the program ends right after: wait until the box is read.
    if (m_destroyed)
        box->exec();
}

void MainWindow::setUpMenu()
{
    // The form's separators are unnamed, but for this one: it is hidden with
    // the simulation item it stands above.
    ui->simulationSeparator->setSeparator(true);

    m_linesGroup = new QActionGroup(this);
    m_linesGroup->setObjectName(QStringLiteral("linesPerPharmacyGroup"));
    for (QAction *item : {ui->oneLinePerPharmacyAction, ui->twoLinesPerPharmacyAction})
        m_linesGroup->addAction(item);

    m_countGroup = new QActionGroup(this);
    m_countGroup->setObjectName(QStringLiteral("pharmacyCountGroup"));
    for (QAction *item : {ui->onePharmacyAction, ui->twoPharmaciesAction,
                          ui->threePharmaciesAction, ui->fourPharmaciesAction,
                          ui->fivePharmaciesAction, ui->sixPharmaciesAction,
                          ui->sevenPharmaciesAction, ui->eightPharmaciesAction})
        m_countGroup->addAction(item);

    // The menus' own actions carry the menus' names as well, so that the
    // whole menu tree can be looked up as actions.
    for (QMenu *menu : {ui->dutyMenu, ui->pharmacyMenu, ui->settingsMenu, ui->helpMenu}) {
        menu->menuAction()->setObjectName(menu->objectName());
        for (QAction *item : menu->actions())
            if (!item->shortcut().isEmpty())
                m_shortcutActions.append(item);
    }
}

void MainWindow::setUpPictures()
{
    QStyle *style = this->style();
    const auto icon = [style](QStyle::StandardPixmap which) { return style->standardIcon(which); };

    ui->addDutyButton->setIcon(icon(QStyle::SP_ArrowLeft));
    ui->deleteDutyButton->setIcon(icon(QStyle::SP_TrashIcon));
    ui->saveListButton->setIcon(icon(QStyle::SP_DialogSaveButton));
    ui->clearDutyButton->setIcon(icon(QStyle::SP_DialogResetButton));
    ui->ownDutyButton->setIcon(icon(QStyle::SP_DirHomeIcon));
    ui->sendDutyButton->setIcon(icon(QStyle::SP_MediaPlay));
    ui->sendTextButton->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    ui->blankBoardButton->setIcon(icon(QStyle::SP_MediaStop));
    ui->addPharmacyButton->setIcon(icon(QStyle::SP_FileDialogNewFolder));
    ui->deletePharmacyButton->setIcon(icon(QStyle::SP_DialogDiscardButton));
    ui->editPharmacyButton->setIcon(icon(QStyle::SP_FileDialogContentsView));

    const QSize arrowSize(10, 10);
    for (QPushButton *up : {ui->yearUpButton, ui->monthUpButton, ui->dayUpButton}) {
        up->setIcon(icon(QStyle::SP_ArrowUp));
        up->setIconSize(arrowSize);
    }
    for (QPushButton *down : {ui->yearDownButton, ui->monthDownButton, ui->dayDownButton}) {
        down->setIcon(icon(QStyle::SP_ArrowDown));
        down->setIconSize(arrowSize);
    }

    ui->emblem->setPixmap(orvantaEmblem(ui->emblem->width()));
}

QList<QWidget *> MainWindow::hintControls() const
{
    return {ui->emblem,          ui->sendTimeEdit,        ui->pharmacyList,
            ui->dutyList,        ui->dutyPharmaciesLabel, ui->dutyListLabel,
            ui->startDateLabel,  ui->pharmacyListLabel,   ui->addDutyButton,
            ui->deleteDutyButton, ui->clearDutyButton,    ui->saveListButton,
            ui->sendDutyButton,  ui->sendTextButton,      ui->ownDutyButton,
            ui->addPharmacyButton, ui->deletePharmacyButton, ui->editPharmacyButton,
            ui->yearUpButton,    ui->monthUpButton,       ui->dayUpButton,
            ui->yearDownButton,  ui->monthDownButton,     ui->dayDownButton,
            ui->blankBoardButton};
}

void MainWindow::setChangedDutyMark(bool on)
{
    PictureButton *button = ui->sendDutyButton;
    QFont font = button->font();
    font.setBold(on);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText,
                     on ? QColor(255, 0, 0) : this->palette().color(QPalette::WindowText));
    button->setPalette(palette);
    button->setMargin(on ? kMarkedMargin : kNormalMargin);
}

bool MainWindow::hasChangedDutyMark() const
{
    return ui->sendDutyButton->font().bold();
}

// A control claims some keys for itself (QLineEdit claims Delete, and Ctrl+D
// and Ctrl+U on X11) before shortcuts are looked at. For the main menu's
// shortcuts the window refuses the claim, so the menu item runs instead.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QAction *item : std::as_const(m_shortcutActions)) {
        if (item->isEnabled() && item->isVisible()
            && item->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            event->ignore();
            return true;
        }
    }
    return false;
}
