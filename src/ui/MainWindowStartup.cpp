// The main window's start-up, the display of a duty in the slots, the slot
// layout, the send-time field, saving the duty list, and shutdown.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/DutyList.h"
#include "model/DutyListFile.h"
#include "model/PharmacyList.h"
#include "model/PharmacyListFile.h"
#include "model/SendTime.h"
#include "model/SlotLayout.h"
#include "model/TodaysDuty.h"
#include "sending/Clock.h"
#include "sending/Transmission.h"
#include "ui/ErrorBox.h"
#include "ui/Hint.h"
#include "ui/ListBox.h"
#include "ui/MaskEdit.h"
#include "ui/ModalDialog.h"
#include "ui/SaveChangesDialog.h"
#include "ui/SlotEdit.h"
#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

const QString kDutyFileName = QStringLiteral("lista.dyz");
const QString kPharmacyFileName = QStringLiteral("lista.apt");

// Duties kept before today's at start-up; older ones are dropped from the
// list (and from the file at the next save).
constexpr int kDutiesKeptBeforeToday = 10;

constexpr int kAutoSendCheckMs = 15000;

QString NotOverwrittenMessage(const QString &what, const QString &path)
{
    return QStringLiteral("%1 nie została zapisana: plik %2 nie dał się w całości odczytać przy "
                          "uruchomieniu programu, więc program go nie nadpisze. Usuń lub popraw "
                          "ten plik i uruchom program ponownie")
        .arg(what, QDir::toNativeSeparators(path));
}

} // namespace

void MainWindow::connectStartupHandlers()
{
    connect(ui->ListBox2, &QAbstractItemView::clicked, this, [this] { ListBox2Click(); });
    connect(ui->ListBox2, &ListBox::selectionMovedByKey, this, [this] { ListBox2Click(); });
    connect(ui->BitBtn3, &QAbstractButton::clicked, this, [this] { BitBtn3Click(); });
    connect(ui->WyczyDyur1, &QAction::triggered, this, [this] { BitBtn3Click(); });
    connect(ui->BitBtn4, &QAbstractButton::clicked, this, [this] { BitBtn4Click(); });
    connect(ui->ZapiszList1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    connect(ui->MaskEdit2, &MaskEdit::exited, this, [this] { MaskEdit2Exit(); });
    connect(ui->Wyjcie1, &QAction::triggered, this, [this] { Wyjcie1Click(); });
}

QString MainWindow::todayKey() const
{
    return m_clock.now().date().toString(Qt::ISODate);
}

QString MainWindow::listPath(const QString &fileName) const
{
    return QDir(m_files.ListFolder).filePath(fileName);
}

bool MainWindow::writeSetting(const char *section, const char *key, qint32 value)
{
    const FileResult result = m_ini.writeInteger(section, key, value);
    if (!result.ok())
        showError(result.error);
    return result.ok();
}

void MainWindow::markLayoutMenus()
{
    if (settings.LinesPerPharmacy == 1)
        ui->N1linianaaptek1->setChecked(true);
    else if (settings.LinesPerPharmacy == 2)
        ui->N2linienaaptek1->setChecked(true);

    const QList<QAction *> counts = countGroup()->actions();
    if (settings.PharmacyCount >= 1 && settings.PharmacyCount <= counts.size())
        counts.at(settings.PharmacyCount - 1)->setChecked(true);
}

// Start-up. A step that fails shows its error box and the steps that do not
// depend on it still run, so the window is always complete: the send time and
// the date are shown, the slots laid out and the hints set.
void MainWindow::FormCreate()
{
    settings = loadSettings(m_ini);

    Timer2->stop();
    Timer3->setInterval(m_clock.timerInterval(kAutoSendCheckMs));
    Timer3->start();

    autoSend = AutoSendState();
    transmission().job().ownDuty = 0;
    EditedOwnDuty = 0;
    ui->BitBtn7->setEnabled(true);

    if (settings.BoardKind == 1) {
        ui->N1linianaaptek1->setEnabled(false);
        settings.LinesPerPharmacy = 2;
    }
    markLayoutMenus();

    // A list file that does not exist yet (a new installation) is an empty
    // list; one that exists but cannot be read is reported and kept from
    // being overwritten.
    std::vector<QByteArray> names;
    const FileResult pharmacies = loadPharmacyList(listPath(kPharmacyFileName), names);
    if (pharmacies.ok() || pharmacies.missing) {
        pharmacyList().assign(std::move(names));
    } else {
        m_pharmacyFileUnreadable = true;
        showError(pharmacies.error);
    }

    std::vector<DutyRecord> records;
    const FileResult duties = loadDutyList(listPath(kDutyFileName), records);
    dutyList().assign(std::move(records)); // the whole records read before a failure
    if (duties.ok() || duties.missing) {
        ListSaved = true;
    } else {
        m_dutyFileUnreadable = true;
        showError(duties.error);
    }

    QString timeError;
    ui->MaskEdit2->setText(SetTimeText(settings.SendHour, settings.SendMinute, &timeError));
    if (!timeError.isEmpty())
        showError(timeError);

    ui->MaskEdit1->setText(todayKey());

    ApplySlotLayout();

    int index = FindTodaysDuty(dutyList(), todayKey(), settings.ExactDateOnly);
    if (index >= 0) {
        if (index > kDutiesKeptBeforeToday) {
            dutyList().removeFirst(index - kDutiesKeptBeforeToday);
            index = kDutiesKeptBeforeToday;
            ListSaved = false;
        }
        ui->ListBox2->setItemIndex(index);
        ListBox2Click();
    }

    Hint::setShown(ui->ListBox1, true);
    for (QWidget *control : {static_cast<QWidget *>(ui->ListBox2), static_cast<QWidget *>(ui->Label1),
                             static_cast<QWidget *>(ui->Label2), static_cast<QWidget *>(ui->Label3),
                             static_cast<QWidget *>(ui->Label4)})
        Hint::setShown(control, false);
    ui->Pokazujpodpowiedzi1->setChecked(false);
}

bool MainWindow::ApplySlotLayout()
{
    BitBtn3Click();
    const int enabled = EnabledSlotCount(settings.LinesPerPharmacy, settings.PharmacyCount);
    for (int k = 1; k <= 16; ++k)
        slot(k)->setEnabled(k <= enabled);
    return writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Ilosc, settings.PharmacyCount);
}

void MainWindow::ListBox2Click()
{
    const int i = ui->ListBox2->itemIndex();
    if (i < 0 || i >= dutyList().count())
        return;
    const DutyRecord &record = dutyList().record(i);
    ui->MaskEdit1->setText(dutyList().key(i));
    EditedOwnDuty = record.OwnDuty;
    for (int k = 1; k <= 16; ++k)
        slot(k)->setText(Cp1250::toUnicode(record.line(k)));
    // While the simulation runs (with any interval, 0 included) the button
    // stays disabled like the other seven it switches off.
    ui->BitBtn7->setEnabled(EditedOwnDuty == 0 && !ui->Symulacja1->isChecked());
}

void MainWindow::BitBtn3Click()
{
    for (SlotEdit *lineSlot : lineSlots())
        lineSlot->clear();
    EditedOwnDuty = 0;
    ui->BitBtn7->setEnabled(true);
}

bool MainWindow::MaskEdit2Exit()
{
    const SendTime time = ParseSendTimeText(ui->MaskEdit2->maskedText());
    settings.SendHour = time.Hour;
    settings.SendMinute = time.Minute;
    if (!writeSetting(SettingsKey::Dyzur, SettingsKey::Godzina, time.Hour)
        || !writeSetting(SettingsKey::Dyzur, SettingsKey::Minuta, time.Minute))
        return false;
    ui->MaskEdit2->setText(FormatSendTimeText(time));
    return true;
}

bool MainWindow::BitBtn4Click()
{
    const QString path = listPath(kDutyFileName);
    if (m_dutyFileUnreadable) {
        showError(NotOverwrittenMessage(QStringLiteral("Lista dyżurów"), path));
        return false;
    }
    const FileResult result = saveDutyList(path, dutyList());
    if (!result.ok()) {
        showError(result.error);
        return false;
    }
    ListSaved = true;
    return true;
}

void MainWindow::Wyjcie1Click()
{
    // The window closes through the ordinary close path, prompt included.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool MainWindow::FormCloseQuery()
{
    if (ListSaved)
        return true;
    switch (dialogs().saveChanges->exec()) {
    case mrYes:
        // A list that could not be saved keeps the window open: closing now
        // would lose it. "Nie" still closes without saving.
        return BitBtn4Click();
    case mrNo:
        ListSaved = true;
        return true;
    default:
        ListSaved = false;
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormDestroy();
    event->accept();
}

void MainWindow::TerminationRequested()
{
    if (m_terminating)
        return;
    m_terminating = true;
    if (!ListSaved && !m_destroyed)
        BitBtn4Click();
    FormDestroy();
    // Every event loop ends, the progress dialog's and any modal dialog's
    // included; the window is not asked to close again.
    ListSaved = true;
    QCoreApplication::exit(0);
}

// Shutdown. Its error boxes are waited for (showError), since the program
// ends right after. Writing lista.apt does not depend on the settings file: a
// settings file that cannot be written does not cost the pharmacy list.
void MainWindow::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    Timer2->stop();
    Timer3->stop();

    MaskEdit2Exit();

    const QString path = listPath(kPharmacyFileName);
    if (m_pharmacyFileUnreadable) {
        showError(NotOverwrittenMessage(QStringLiteral("Lista aptek"), path));
        return;
    }
    const FileResult saved = savePharmacyList(path, pharmacyList().names());
    if (!saved.ok())
        showError(saved.error);
}
