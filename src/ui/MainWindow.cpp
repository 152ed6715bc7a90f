#include "ui/MainWindow.h"

#include "model/duties/TodaysDuty.h"
#include "ui/controls/ScreenFit.h"
#include "sending/Clock.h"
#include "ui/sending/AutoSend.h"
#include "ui/sending/BoardSender.h"
#include "ui/duties/DutyEditor.h"
#include "ui/duties/DutyListCommands.h"
#include "ui/controls/Emblem.h"
#include "ui/controls/ErrorBox.h"
#include "ui/controls/OnScreenKeeper.h"
#include "ui/pharmacies/PharmacyCommands.h"
#include "ui/pharmacies/PharmacyListSaver.h"
#include "ui/controls/PictureButton.h"
#include "ui/duties/SaveChangesDialog.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/duties/SlotEdit.h"
#include "ui/WindowFont.h"
#include "ui/preview/BoardPreviewFollower.h"
#include "ui/schedule/ScheduleCommands.h"
#include "ui/sendlog/SendLogKeeper.h"
#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kDateFontPixels = 13;

} // namespace

MainWindow::MainWindow(const Files &files, Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , m_settings(files.settingsFile)
    , m_lists(files.listFolder)
    , m_context{clock, m_settings, m_lists, this, m_dialogs}
    , m_programFolder(files.programFolder)
{
    setFont(windowFont());

    ui->setupUi(this);
    ui->startDateEdit->setFont(windowFont(kDateFontPixels));
    setUpMenu();
    setUpPictures();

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
        keepOnScreen(this);
    }

    qApp->installEventFilter(this);
    // Every window and dialog opens wholly on the screen.
    qApp->installEventFilter(new OnScreenKeeper(this));

    ui->dutyList->setModel(&m_lists.duties());
    ui->pharmacyList->setModel(&m_lists.pharmacies());

    makeParts();
    connect(ui->exitAction, &QAction::triggered, this, [this] { exitProgram(); });

    startUp();
}

// The parts are made in this order, and with them their connections; the
// order matters where two of them act on one signal or event:
//  1. DutyEditor: a duty list click shows the duty before anything else
//     hears of it.
//  2. BoardSender, then AutoSend, which sends through it; AutoSend stores the
//     send time when sendTimeEdit is left or Enter is pressed in it, and then
//     says so (sendTimeStored),
//     which the send log's status follows.
//  3. PharmacyCommands, then PharmacyListSaver, which writes lista.apt once
//     a command has changed the list; DutyListCommands, SettingsMenu (its
//     settingsEdited comes once the settings dialog's changes are made and
//     written), ScheduleCommands.
//  4. BoardPreviewFollower, whose event filter on the window (the first
//     show) is installed before the send log's, so it runs after it.
//  5. SendLogKeeper, fed by BoardSender::jobEnded.
void MainWindow::makeParts()
{
    DutyEditor::Controls editor;
    for (int k = 1; k <= 16; ++k)
        editor.lineSlots[k - 1] = findChild<SlotEdit *>(QStringLiteral("lineSlot%1").arg(k));
    editor.startDateEdit = ui->startDateEdit;
    editor.dutyList = ui->dutyList;
    editor.ownDutyButton = ui->ownDutyButton;
    editor.sendDutyButton = ui->sendDutyButton;
    editor.clearDutyButton = ui->clearDutyButton;
    editor.clearDutyAction = ui->clearDutyAction;
    editor.simulationAction = ui->simulationAction;
    m_dutyEditor = new DutyEditor(m_context, editor);
    showFailuresOf(m_dutyEditor);

    m_boardSender = new BoardSender(
        m_context,
        {ui->sendDutyButton, ui->sendTextButton, ui->blankBoardButton, ui->ownDutyTextAction, statusBar()},
        *m_dutyEditor);
    showFailuresOf(m_boardSender);

    AutoSend::Controls autoSend;
    autoSend.sendTimeEdit = ui->sendTimeEdit;
    autoSend.simulationAction = ui->simulationAction;
    autoSend.dutyList = ui->dutyList;
    autoSend.lockedButtons = {ui->addDutyButton,  ui->deleteDutyButton, ui->clearDutyButton,
                              ui->saveListButton, ui->sendDutyButton,   ui->sendTextButton,
                              ui->ownDutyButton,  ui->blankBoardButton};
    m_autoSend = new AutoSend(m_context, autoSend, *m_dutyEditor, *m_boardSender);
    showFailuresOf(m_autoSend);

    m_pharmacyCommands = new PharmacyCommands(
        m_context, {ui->pharmacyList, ui->addPharmacyButton, ui->addPharmacyAction,
                    ui->editPharmacyButton, ui->editPharmacyAction, ui->deletePharmacyButton,
                    ui->deletePharmacyAction, ui->showHintsAction});
    showFailuresOf(m_pharmacyCommands);
    m_pharmacyListSaver = new PharmacyListSaver(m_context);
    showFailuresOf(m_pharmacyListSaver);

    DutyListCommands::Controls dutyList;
    dutyList.dutyList = ui->dutyList;
    dutyList.startDateEdit = ui->startDateEdit;
    dutyList.addDutyButton = ui->addDutyButton;
    dutyList.addDutyAction = ui->addDutyAction;
    dutyList.deleteDutyButton = ui->deleteDutyButton;
    dutyList.deleteDutyAction = ui->deleteDutyAction;
    dutyList.saveListButton = ui->saveListButton;
    dutyList.saveListAction = ui->saveListAction;
    dutyList.highlightDateAction = ui->highlightDateAction;
    dutyList.dateArrows = {ui->yearUpButton,   ui->monthUpButton,   ui->dayUpButton,
                           ui->yearDownButton, ui->monthDownButton, ui->dayDownButton};
    dutyList.statusBar = statusBar();
    m_dutyListCommands = new DutyListCommands(m_context, dutyList, *m_dutyEditor);
    showFailuresOf(m_dutyListCommands);

    SettingsMenu::Controls menu;
    menu.settingsMenu = ui->settingsMenu;
    menu.oneLinePerPharmacyAction = ui->oneLinePerPharmacyAction;
    menu.twoLinesPerPharmacyAction = ui->twoLinesPerPharmacyAction;
    menu.pharmacyCountActions = m_countGroup->actions();
    menu.advancedSettingsAction = ui->advancedSettingsAction;
    menu.showHintsAction = ui->showHintsAction;
    menu.loginAutostartAction = ui->loginAutostartAction;
    menu.aboutAction = ui->aboutAction;
    menu.userGuideAction = ui->userGuideAction;
    menu.hintControls = {ui->emblem,          ui->sendTimeEdit,        ui->pharmacyList,
                ui->dutyList,        ui->dutyPharmaciesLabel, ui->dutyListLabel,
                ui->startDateLabel,  ui->pharmacyListLabel,   ui->addDutyButton,
                ui->deleteDutyButton, ui->clearDutyButton,    ui->saveListButton,
                ui->sendDutyButton,  ui->sendTextButton,      ui->ownDutyButton,
                ui->addPharmacyButton, ui->deletePharmacyButton, ui->editPharmacyButton,
                ui->yearUpButton,    ui->monthUpButton,       ui->dayUpButton,
                ui->yearDownButton,  ui->monthDownButton,     ui->dayDownButton,
                ui->blankBoardButton};
    menu.pharmacyList = ui->pharmacyList;
    menu.hintsOffAtStart = {ui->dutyList, ui->dutyPharmaciesLabel, ui->dutyListLabel,
                            ui->startDateLabel, ui->pharmacyListLabel};
    m_settingsMenu = new SettingsMenu(m_context, menu, *m_dutyEditor, m_programFolder);
    showFailuresOf(m_settingsMenu);

    ScheduleCommands::Controls schedule;
    schedule.importScheduleAction = ui->importScheduleAction;
    schedule.pasteScheduleAction = ui->pasteScheduleAction;
    schedule.exportScheduleAction = ui->exportScheduleAction;
    schedule.composeRotaAction = ui->composeRotaAction;
    schedule.printScheduleAction = ui->printScheduleAction;
    schedule.saveSchedulePdfAction = ui->saveSchedulePdfAction;
    schedule.printNoticeAction = ui->printNoticeAction;
    schedule.dutyList = ui->dutyList;
    schedule.statusBar = statusBar();
    m_scheduleCommands = new ScheduleCommands(m_context, schedule, *m_dutyEditor);
    showFailuresOf(m_scheduleCommands);

    m_previewFollower = new BoardPreviewFollower(m_context, {ui->boardPreviewAction}, *m_dutyEditor);
    showFailuresOf(m_previewFollower);
    connect(m_settingsMenu, &SettingsMenu::boardKindChanged, m_previewFollower,
            &BoardPreviewFollower::refreshSoon);

    m_sendLog = new SendLogKeeper(m_context, {ui->sendLogAction, ui->statusBar}, m_autoSend->dailySend());
    showFailuresOf(m_sendLog);
    connect(m_sendLog, &SendLogKeeper::noted, this, &MainWindow::showNote);
    connect(m_boardSender, &BoardSender::jobEnded, m_sendLog, &SendLogKeeper::recordJob);
    connect(m_autoSend, &AutoSend::sendTimeStored, m_sendLog, &SendLogKeeper::updateStatus);
    connect(m_settingsMenu, &SettingsMenu::settingsEdited, m_sendLog, &SendLogKeeper::updateStatus);
}

void MainWindow::showFailuresOf(WindowPart *part)
{
    connect(part, &WindowPart::failed, this, &MainWindow::showError);
}

MainWindow::~MainWindow()
{
    // The transmission uses the port; both go before the window's children.
    delete m_boardSender;
}

SlotEdit *MainWindow::lineSlot(int k) const
{
    return m_dutyEditor->lineSlot(k);
}

// Start-up. A step that fails shows its error box and the steps that do not
// depend on it still run, so the window is always complete: the send time and
// the date are shown, the slots laid out and the hints set.
void MainWindow::startUp()
{
    m_settings.load();
    m_autoSend->start();
    m_boardSender->forgetOwnDuty();
    m_dutyEditor->forgetOwnDuty();
    m_settingsMenu->startUp();
    for (const QString &message : m_lists.load())
        showError(message);
    m_autoSend->showSendTime();
    ui->startDateEdit->setText(dutyKeyAt(m_context.clock.now(), m_settings.settings().DutyChange));
    m_settingsMenu->applySlotLayout();
    m_dutyListCommands->showTodaysDuty();
    m_settingsMenu->showHintsAsDesigned();
}

void MainWindow::exitProgram()
{
    // The window closes through the ordinary close path, prompt included.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool MainWindow::mayClose()
{
    if (m_lists.isSaved())
        return true;
    switch (m_dialogs.saveChanges->exec()) {
    case mrYes:
        // A list that could not be saved keeps the window open: closing now
        // would lose it. "Nie" still closes without saving.
        return m_dutyListCommands->saveList();
    case mrNo:
        m_lists.setSaved(true);
        return true;
    default:
        m_lists.setSaved(false);
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void MainWindow::endAtSystemRequest()
{
    if (m_terminating)
        return;
    m_terminating = true;
    if (!m_lists.isSaved() && !m_destroyed)
        m_dutyListCommands->saveList();
    shutDown();
    // Every event loop ends, the progress dialog's and any modal dialog's
    // included; the window is not asked to close again.
    m_lists.setSaved(true);
    QCoreApplication::exit(0);
}

// Shutdown. Its error boxes are waited for (showError), since the program
// ends right after. Writing lista.apt does not depend on the settings file: a
// settings file that cannot be written does not cost the pharmacy list.
void MainWindow::shutDown()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_autoSend->stop();
    m_pharmacyListSaver->stop();
    const FileResult saved = m_lists.savePharmacies();
    if (!saved.ok())
        showError(saved.text());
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
