// The main window's start-up, the display of a duty in the slots, the slot
// layout, the send-time field, saving the duty list, and shutdown.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/DutyList.h"
#include "model/DutyListFile.h"
#include "model/FileAside.h"
#include "model/PharmacyList.h"
#include "model/PharmacyListFile.h"
#include "model/PolishPlural.h"
#include "model/PrunedDuties.h"
#include "model/SendTime.h"
#include "model/SlotLayout.h"
#include "model/TodaysDuty.h"
#include "sending/Clock.h"
#include "sending/DailySend.h"
#include "sending/Simulation.h"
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
#include <QDate>
#include <QMessageBox>
#include <QStatusBar>

namespace {

const QString kDutyFileName = QStringLiteral("lista.dyz");
const QString kPharmacyFileName = QStringLiteral("lista.apt");

// Duties kept before today's at start-up; older ones are dropped from the
// list (and from the file at the next save).
constexpr int kDutiesKeptBeforeToday = 10;

// How long the status bar tells which of them were dropped.
constexpr int kPrunedNoteMs = 120000;

QString NotOverwrittenMessage(const QString &what, const QString &path)
{
    return QStringLiteral("%1 nie została zapisana: plik %2 nie dał się w całości odczytać przy "
                          "uruchomieniu programu, więc program go nie nadpisze. Usuń lub popraw "
                          "ten plik i uruchom program ponownie")
        .arg(what, QDir::toNativeSeparators(path));
}

// "1 pełny dyżur", "2 pełne dyżury", "5 pełnych dyżurów".
QString wholeDutiesText(int count)
{
    return polishCount(count, QStringLiteral("pełny dyżur"), QStringLiteral("pełne dyżury"),
                       QStringLiteral("pełnych dyżurów"));
}

// What start-up did with the duty begun in the short piece at the end of the
// duty list: nothing when the piece holds no whole date; named as lost when
// it holds no whole line; kept in the list with its whole lines otherwise.
QString CutShortDutyText(const CutShortDuty &cut)
{
    if (!cut.hasDate)
        return QStringLiteral("niepełny koniec pliku pominięto.");
    const QString date = QDate(cut.record.Year, cut.record.Month, cut.record.Day)
                             .toString(QStringLiteral("dd.MM.yyyy"));
    if (cut.wholeLines == 0)
        return QStringLiteral("niepełny ostatni dyżur z dnia %1 pominięto (nie ma w nim żadnego "
                              "całego wiersza).")
            .arg(date);
    const QString lines = cut.wholeLines == 1
                              ? QStringLiteral("uratowanym wierszem 1")
                              : QStringLiteral("uratowanymi wierszami 1–%1").arg(cut.wholeLines);
    const QString rest = cut.wholeLines < DutyLineCount ? QStringLiteral(" (pozostałe wiersze są puste)")
                                                        : QString();
    return QStringLiteral("niepełny ostatni dyżur z dnia %1 zachowano na liście z %2%3; sprawdź go "
                          "przed zapisaniem listy.")
        .arg(date, lines, rest);
}

// The start-up message about a duty list that ends in a piece shorter than a
// record, kept aside as `copy`: what was read, what became of the last duty,
// where the whole file is.
QString DamagedListKeptAsideMessage(const FileResult &loaded, const QString &path, int wholeDuties,
                                    const CutShortDuty &cut, const QString &copy)
{
    return loaded.error + u'\n'
           + QStringLiteral("Lista dyżurów (%1) kończy się niepełnym dyżurem. Wczytano %2, %3 Cały "
                            "plik skopiowano bez zmian do %4; zapisanie listy zastąpi uszkodzony "
                            "plik.")
                 .arg(QDir::toNativeSeparators(path), wholeDutiesText(wholeDuties), CutShortDutyText(cut),
                      QDir::toNativeSeparators(copy));
}

// The same when the copy could not be made: the file is then never written
// over in this run.
QString DamagedListNotCopiedMessage(const FileResult &loaded, const QString &path, int wholeDuties,
                                    const CutShortDuty &cut, const FileResult &copy)
{
    return loaded.error + u'\n'
           + QStringLiteral("Lista dyżurów (%1) kończy się niepełnym dyżurem. Wczytano %2, %3 "
                            "Kopii uszkodzonego pliku nie udało się zrobić, więc program nie "
                            "zapisze listy aż do następnego uruchomienia. ")
                 .arg(QDir::toNativeSeparators(path), wholeDutiesText(wholeDuties), CutShortDutyText(cut))
           + (copy.advice.isEmpty() ? copy.error : copy.advice);
}

} // namespace

// Loads lista.dyz. A file that does not exist yet (a new installation) is an
// empty list. One that ends in a piece shorter than a record (a copy cut off,
// a disk that failed) gives its whole duties, and the last duty too when the
// piece holds its date and whole lines; the whole file is first kept aside
// byte for byte, and the list then counts as changed, so that closing saves
// it (after the usual question) and the next start finds it whole. One that
// cannot be read, or cannot be kept aside, is reported and never written over
// in this run.
void MainWindow::loadDuties()
{
    const QString path = listPath(kDutyFileName);
    std::vector<DutyRecord> records;
    QByteArray piece;
    const FileResult duties = loadDutyList(path, records, &piece);
    const int wholeDuties = int(records.size());
    const CutShortDuty cut = duties.incomplete ? readCutShortDuty(piece) : CutShortDuty();
    if (cut.wholeLines > 0)
        records.push_back(cut.record);
    m_dutyList->assign(std::move(records)); // the whole records read before a failure
    if (duties.ok() || duties.missing) {
        m_listSaved = true;
        return;
    }
    if (duties.incomplete) {
        const AsideResult aside = copyAside(path);
        if (aside.result.ok()) {
            m_listSaved = false;
            showError(DamagedListKeptAsideMessage(duties, path, wholeDuties, cut, aside.asidePath));
            return;
        }
        m_dutyFileUnreadable = true;
        showError(DamagedListNotCopiedMessage(duties, path, wholeDuties, cut, aside.result));
        return;
    }
    m_dutyFileUnreadable = true;
    showError(duties.text());
}

void MainWindow::connectStartupHandlers()
{
    connect(ui->dutyList, &QAbstractItemView::clicked, this, [this] { showSelectedDuty(); });
    connect(ui->dutyList, &ListBox::selectionMovedByKey, this, [this] { showSelectedDuty(); });
    connect(ui->clearDutyButton, &QAbstractButton::clicked, this, [this] { clearDuty(); });
    connect(ui->clearDutyAction, &QAction::triggered, this, [this] { clearDuty(); });
    connect(ui->saveListButton, &QAbstractButton::clicked, this, [this] { saveList(); });
    connect(ui->saveListAction, &QAction::triggered, this, [this] { saveList(); });
    connect(ui->sendTimeEdit, &MaskEdit::exited, this, [this] { storeSendTime(); });
    connect(ui->exitAction, &QAction::triggered, this, [this] { exitProgram(); });
}

QString MainWindow::todayKey() const
{
    return m_clock.now().date().toString(Qt::ISODate);
}

QString MainWindow::listPath(const QString &fileName) const
{
    return QDir(m_files.listFolder).filePath(fileName);
}

bool MainWindow::writeSetting(const char *section, const char *key, qint32 value)
{
    const FileResult result = m_ini.writeInteger(section, key, value);
    if (!result.ok())
        showError(result.text());
    return result.ok();
}

void MainWindow::markLayoutMenus()
{
    if (m_settings.LinesPerPharmacy == 1)
        ui->oneLinePerPharmacyAction->setChecked(true);
    else if (m_settings.LinesPerPharmacy == 2)
        ui->twoLinesPerPharmacyAction->setChecked(true);

    const QList<QAction *> counts = countGroup()->actions();
    if (m_settings.PharmacyCount >= 1 && m_settings.PharmacyCount <= counts.size())
        counts.at(m_settings.PharmacyCount - 1)->setChecked(true);
}

// Start-up. A step that fails shows its error box and the steps that do not
// depend on it still run, so the window is always complete: the send time and
// the date are shown, the slots laid out and the hints set.
void MainWindow::startUp()
{
    m_settings = loadSettings(m_ini);

    m_simulation->stop();
    m_dailySend->start();

    m_transmission->job().ownDuty = 0;
    m_ownDutyShown = 0;
    ui->ownDutyButton->setEnabled(true);

    if (m_settings.BoardKind == 1) {
        ui->oneLinePerPharmacyAction->setEnabled(false);
        m_settings.LinesPerPharmacy = 2;
    }
    markLayoutMenus();

    // A list file that does not exist yet (a new installation) is an empty
    // list; one that exists but cannot be read is reported and kept from
    // being overwritten.
    std::vector<QByteArray> names;
    const FileResult pharmacies = loadPharmacyList(listPath(kPharmacyFileName), names);
    if (pharmacies.ok() || pharmacies.missing) {
        m_pharmacyList->assign(std::move(names));
    } else {
        m_pharmacyFileUnreadable = true;
        showError(pharmacies.text());
    }

    loadDuties();

    QString timeError;
    ui->sendTimeEdit->setText(SetTimeText(m_settings.SendHour, m_settings.SendMinute, &timeError));
    if (!timeError.isEmpty())
        showError(timeError);

    ui->startDateEdit->setText(todayKey());

    applySlotLayout();

    int index = FindTodaysDuty(*m_dutyList, todayKey(), m_settings.ExactDateOnly);
    if (index >= 0) {
        if (index > kDutiesKeptBeforeToday) {
            const int removed = index - kDutiesKeptBeforeToday;
            statusBar()->showMessage(prunedDutiesText(removed, m_dutyList->key(0), m_dutyList->key(removed - 1)),
                                     kPrunedNoteMs);
            m_dutyList->removeFirst(removed);
            index = kDutiesKeptBeforeToday;
            m_listSaved = false;
        }
        ui->dutyList->setItemIndex(index);
        showSelectedDuty();
    }

    Hint::setShown(ui->pharmacyList, true);
    for (QWidget *control : {static_cast<QWidget *>(ui->dutyList),
                             static_cast<QWidget *>(ui->dutyPharmaciesLabel),
                             static_cast<QWidget *>(ui->dutyListLabel),
                             static_cast<QWidget *>(ui->startDateLabel),
                             static_cast<QWidget *>(ui->pharmacyListLabel)})
        Hint::setShown(control, false);
    ui->showHintsAction->setChecked(false);
}

bool MainWindow::applySlotLayout()
{
    clearDuty();
    const int enabled = EnabledSlotCount(m_settings.LinesPerPharmacy, m_settings.PharmacyCount);
    for (int k = 1; k <= 16; ++k)
        lineSlot(k)->setEnabled(k <= enabled);
    return writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, m_settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Ilosc, m_settings.PharmacyCount);
}

void MainWindow::showSelectedDuty()
{
    const int i = ui->dutyList->itemIndex();
    if (i < 0 || i >= m_dutyList->count())
        return;
    const DutyRecord &record = m_dutyList->record(i);
    ui->startDateEdit->setText(m_dutyList->key(i));
    m_ownDutyShown = record.OwnDuty;
    for (int k = 1; k <= 16; ++k)
        lineSlot(k)->setText(Cp1250::toUnicode(record.line(k)));
    // While the simulation runs (with any interval, 0 included) the button
    // stays disabled like the other seven it switches off.
    ui->ownDutyButton->setEnabled(m_ownDutyShown == 0 && !ui->simulationAction->isChecked());
}

void MainWindow::clearDuty()
{
    for (SlotEdit *lineSlot : lineSlots())
        lineSlot->clear();
    m_ownDutyShown = 0;
    ui->ownDutyButton->setEnabled(true);
}

bool MainWindow::storeSendTime()
{
    const SendTime time = ParseSendTimeText(ui->sendTimeEdit->maskedText());
    m_settings.SendHour = time.Hour;
    m_settings.SendMinute = time.Minute;
    if (!writeSetting(SettingsKey::Dyzur, SettingsKey::Godzina, time.Hour)
        || !writeSetting(SettingsKey::Dyzur, SettingsKey::Minuta, time.Minute))
        return false;
    ui->sendTimeEdit->setText(FormatSendTimeText(time));
    return true;
}

bool MainWindow::saveList()
{
    const QString path = listPath(kDutyFileName);
    if (m_dutyFileUnreadable) {
        showError(NotOverwrittenMessage(QStringLiteral("Lista dyżurów"), path));
        return false;
    }
    const FileResult result = saveDutyList(path, *m_dutyList);
    if (!result.ok()) {
        showError(result.text());
        return false;
    }
    m_listSaved = true;
    return true;
}

void MainWindow::exitProgram()
{
    // The window closes through the ordinary close path, prompt included.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool MainWindow::mayClose()
{
    if (m_listSaved)
        return true;
    switch (dialogs().saveChanges->exec()) {
    case mrYes:
        // A list that could not be saved keeps the window open: closing now
        // would lose it. "Nie" still closes without saving.
        return saveList();
    case mrNo:
        m_listSaved = true;
        return true;
    default:
        m_listSaved = false;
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
    if (!m_listSaved && !m_destroyed)
        saveList();
    shutDown();
    // Every event loop ends, the progress dialog's and any modal dialog's
    // included; the window is not asked to close again.
    m_listSaved = true;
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
    m_simulation->stop();
    m_dailySend->stop();

    storeSendTime();

    const QString path = listPath(kPharmacyFileName);
    if (m_pharmacyFileUnreadable) {
        showError(NotOverwrittenMessage(QStringLiteral("Lista aptek"), path));
        return;
    }
    const FileResult saved = savePharmacyList(path, m_pharmacyList->names());
    if (!saved.ok())
        showError(saved.text());
}
