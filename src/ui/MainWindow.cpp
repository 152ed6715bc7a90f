#include "ui/MainWindow.h"

#include "board/SerialBoardPort.h"
#include "model/DutyList.h"
#include "model/PharmacyList.h"
#include "sending/Clock.h"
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
#include <QTimer>

namespace {

constexpr int kDateFontPixels = 13;

constexpr int kNormalMargin = 10;
constexpr int kMarkedMargin = 5;

} // namespace

MainWindow::MainWindow(const Files &files, Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , m_files(files)
    , m_ini(files.SettingsFile)
    , m_clock(clock)
{
    setFont(windowFont());

    ui->setupUi(this);
    for (int k = 1; k <= 16; ++k)
        m_slots[k - 1] = findChild<SlotEdit *>(QStringLiteral("Edit%1").arg(k));

    ui->MaskEdit1->setFont(windowFont(kDateFontPixels));

    setUpMenu();
    setUpPictures();
    setChangedDutyMark(false);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));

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
    ui->ListBox2->setModel(m_dutyList);
    // Before anything is loaded the pharmacy list holds one empty entry.
    m_pharmacyList = new PharmacyList(this);
    m_pharmacyList->assign({QByteArray()});
    ui->ListBox1->setModel(m_pharmacyList);

    m_port = std::make_unique<SerialBoardPort>();
    m_transmission = new Transmission(
        *m_port, m_clock,
        [this] { return LinkSettings{settings.BoardKind, settings.PortNumber, settings.PortDevice}; },
        this);
    connect(m_transmission, &Transmission::frameFailed, this, &MainWindow::showError);

    connectStartupHandlers();
    connectSendHandlers();
    connectAutoSendHandlers();
    connectPharmacyHandlers();
    connectDutyListHandlers();
    connectOptionHandlers();
    connectPreviewHandlers();

    FormCreate();
}

MainWindow::~MainWindow()
{
    // The transmission uses the port; both go before the window's children.
    delete m_transmission;
    m_port.reset();
}

void MainWindow::showError(const QString &message)
{
    if (m_terminating) {
        qCritical().noquote() << message;
        return;
    }
    QMessageBox *box = showErrorBox(this, message);
    // At shutdown the program ends right after: wait until the box is read.
    if (m_destroyed)
        box->exec();
}

void MainWindow::setUpMenu()
{
    for (QAction *separator : {ui->N4, ui->N1, ui->N5, ui->N7, ui->N3, ui->N6, ui->N2})
        separator->setSeparator(true);

    m_linesGroup = new QActionGroup(this);
    m_linesGroup->setObjectName(QStringLiteral("LinesGroup"));
    for (QAction *item : {ui->N1linianaaptek1, ui->N2linienaaptek1})
        m_linesGroup->addAction(item);

    m_countGroup = new QActionGroup(this);
    m_countGroup->setObjectName(QStringLiteral("CountGroup"));
    for (QAction *item : {ui->N1apteka1, ui->N2apteki1, ui->N3apteki1, ui->N4apteki1,
                          ui->N5aptek1, ui->N6aptek1, ui->N7aptek1, ui->N8aptek1})
        m_countGroup->addAction(item);

    // The menus' own actions carry the menus' names as well, so that the
    // whole menu tree can be looked up as actions.
    for (QMenu *menu : {ui->MenuDyzur, ui->MenuApteki, ui->Ustawienia1, ui->Pomoc1}) {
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

    ui->BitBtn1->setIcon(icon(QStyle::SP_ArrowLeft));
    ui->BitBtn2->setIcon(icon(QStyle::SP_TrashIcon));
    ui->BitBtn4->setIcon(icon(QStyle::SP_DialogSaveButton));
    ui->BitBtn3->setIcon(icon(QStyle::SP_DialogResetButton));
    ui->BitBtn7->setIcon(icon(QStyle::SP_DirHomeIcon));
    ui->BitBtn5->setIcon(icon(QStyle::SP_MediaPlay));
    ui->BitBtn6->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    ui->BitBtn18->setIcon(icon(QStyle::SP_MediaStop));
    ui->BitBtn9->setIcon(icon(QStyle::SP_FileDialogNewFolder));
    ui->BitBtn10->setIcon(icon(QStyle::SP_DialogDiscardButton));
    ui->BitBtn11->setIcon(icon(QStyle::SP_FileDialogContentsView));

    const QSize arrowSize(10, 10);
    for (QPushButton *up : {ui->BitBtn12, ui->BitBtn13, ui->BitBtn14}) {
        up->setIcon(icon(QStyle::SP_ArrowUp));
        up->setIconSize(arrowSize);
    }
    for (QPushButton *down : {ui->BitBtn15, ui->BitBtn16, ui->BitBtn17}) {
        down->setIcon(icon(QStyle::SP_ArrowDown));
        down->setIconSize(arrowSize);
    }

    ui->Image1->setPixmap(orvantaEmblem(ui->Image1->width()));
}

QList<QWidget *> MainWindow::hintControls() const
{
    return {ui->Image1,  ui->MaskEdit2, ui->ListBox1, ui->ListBox2, ui->Label1,
            ui->Label2,  ui->Label3,    ui->Label4,   ui->BitBtn1, ui->BitBtn2,
            ui->BitBtn3, ui->BitBtn4,   ui->BitBtn5,  ui->BitBtn6, ui->BitBtn7,
            ui->BitBtn9, ui->BitBtn10,  ui->BitBtn11, ui->BitBtn12, ui->BitBtn13,
            ui->BitBtn14, ui->BitBtn15, ui->BitBtn16, ui->BitBtn17, ui->BitBtn18};
}

void MainWindow::setChangedDutyMark(bool on)
{
    PictureButton *button = ui->BitBtn5;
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
    return ui->BitBtn5->font().bold();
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
