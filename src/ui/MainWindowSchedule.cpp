// The main window's schedule commands in the menu "Dyżur": importing a
// schedule from a CSV file, exporting the duty list as one, composing a rota,
// and the printed schedule on paper or as a PDF file.

#include "ui/MainWindow.h"

#include "model/DutyList.h"
#include "model/PharmacyIndex.h"
#include "model/PharmacyList.h"
#include "model/PrintedSchedule.h"
#include "model/RotaGenerator.h"
#include "model/SafeFile.h"
#include "model/ScheduleExport.h"
#include "model/ScheduleImport.h"
#include "model/SchedulePreview.h"
#include "sending/Clock.h"
#include "ui/BackgroundWork.h"
#include "ui/ListBox.h"
#include "ui/PrintRangeDialog.h"
#include "ui/RotaDialog.h"
#include "ui/ScheduleFileDialog.h"
#include "ui/ScheduleImportDialog.h"
#include "ui/SchedulePrinter.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>

#include <optional>

namespace {

const QString kPrintTitle = QStringLiteral("Drukuj harmonogram");
const QString kPdfTitle = QStringLiteral("Zapisz harmonogram jako PDF");
// How long the status bar tells what a schedule command did, in milliseconds.
constexpr int kStatusMessageTime = 15000;

// Asks for the days to print, offering `proposed`; none when cancelled.
std::optional<PrintRange> AskPrintRange(QWidget *parent, const QString &title, const PrintRange &proposed)
{
    PrintRangeDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setRange(proposed);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.range();
}

} // namespace

void MainWindow::connectScheduleHandlers()
{
    m_scheduleFolder = m_files.listFolder;
    connect(ui->importScheduleAction, &QAction::triggered, this, [this] { importSchedule(); });
    connect(ui->exportScheduleAction, &QAction::triggered, this, [this] { exportSchedule(); });
    connect(ui->composeRotaAction, &QAction::triggered, this, [this] { composeRota(); });
    connect(ui->printScheduleAction, &QAction::triggered, this, [this] { printSchedule(); });
    connect(ui->saveSchedulePdfAction, &QAction::triggered, this, [this] { saveSchedulePdf(); });
}

// The file is read on a thread of its own (a schedule of many years takes a
// moment); a file that gives nothing to preview is explained and nothing
// changes.
void MainWindow::importSchedule()
{
    const QString path = ScheduleFileDialog::ask(this, ScheduleFileDialog::OpenCsv, m_scheduleFolder);
    if (path.isEmpty())
        return;
    m_scheduleFolder = QFileInfo(path).absolutePath();

    const ScheduleLayout layout = ScheduleLayout::of(m_settings);
    ScheduleImport imported;
    runInBackground(this, QStringLiteral("Wczytywanie harmonogramu…"),
                    [&imported, &path, &layout, names = m_pharmacyList->names()] {
                        imported = importScheduleFile(path, layout, PharmacyIndex(names));
                    });
    if (!imported.ok()) {
        showError(imported.error);
        return;
    }
    previewAndAddSchedule(std::move(imported.rows), QStringLiteral("Import harmonogramu"),
                          QStringLiteral("Importuj"));
}

// The rows go into the list in one step, as if each were added by "Dodaj do
// listy"; the list then counts as changed, and the status bar says so. The
// selection stays on the date it was on; when the selected duty was
// replaced, the slots show the new one, so that neither "Wyświetl dyżur" nor
// "Dodaj do listy" can bring back the old.
bool MainWindow::previewAndAddSchedule(std::vector<ScheduleRow> rows, const QString &title,
                                       const QString &confirmText)
{
    ScheduleImportDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setConfirmText(confirmText);
    dialog.setSchedule(std::move(rows), *m_dutyList, ScheduleLayout::of(m_settings));
    if (dialog.exec() != mrOk)
        return false;

    const int selected = ui->dutyList->itemIndex();
    const bool anySelected = selected >= 0 && selected < m_dutyList->count();
    const QString selectedKey = anySelected ? m_dutyList->key(selected) : QString();
    const DutyRecord selectedDuty = anySelected ? m_dutyList->record(selected) : DutyRecord();
    const ScheduleApplied applied =
        applyScheduleRows(dialog.rows(), *m_dutyList, dialog.replaceExisting(), dialog.removeWithin());
    if (applied.added + applied.replaced + applied.removed > 0)
        m_listSaved = false;
    const int nowSelected = selectedKey.isEmpty() ? -1 : m_dutyList->indexOf(selectedKey);
    ui->dutyList->setItemIndex(nowSelected);
    if (nowSelected >= 0 && !(m_dutyList->record(nowSelected) == selectedDuty))
        showSelectedDuty();
    else if (nowSelected < 0 && anySelected)
        clearDuty(); // the selected duty was removed with its period
    statusBar()->showMessage(scheduleAppliedText(applied), kStatusMessageTime);
    return true;
}

void MainWindow::exportSchedule()
{
    const QString path = ScheduleFileDialog::ask(this, ScheduleFileDialog::SaveCsv, m_scheduleFolder);
    if (path.isEmpty())
        return;
    m_scheduleFolder = QFileInfo(path).absolutePath();
    const FileResult result = exportScheduleFile(path, *m_dutyList, ScheduleLayout::of(m_settings));
    if (!result.ok()) {
        showError(result.text());
        return;
    }
    statusBar()->showMessage(QStringLiteral("Zapisano harmonogram: %1").arg(QDir::toNativeSeparators(path)),
                             kStatusMessageTime);
}

// The rota starts today and runs a year unless the pharmacist says
// otherwise. Cancelling the preview goes back to the rota's dialog with its
// set-up as it was.
void MainWindow::composeRota()
{
    RotaDialog dialog(this);
    dialog.setPharmacies(m_pharmacyList->names());
    dialog.setLayout(ScheduleLayout::of(m_settings));
    const QDate today = m_clock.now().date();
    dialog.setDates(today, today.addYears(1).addDays(-1));
    while (dialog.exec() == mrOk) {
        if (previewAndAddSchedule(dialog.rota().rows, QStringLiteral("Ułożony harmonogram"),
                                  QStringLiteral("Dodaj do listy")))
            return;
    }
}

void MainWindow::printSchedule()
{
    const std::optional<PrintRange> range = AskPrintRange(
        this, kPrintTitle, defaultPrintRange(*m_dutyList, m_settings.ExactDateOnly, m_clock.now().date()));
    if (!range)
        return;
    const SchedulePrinter schedule(
        printedSchedule(*m_dutyList, ScheduleLayout::of(m_settings), m_settings.ExactDateOnly, *range),
        printRangeText(*range));

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Apteki dyżurujące"));
    SchedulePrinter::setUpPage(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("schedulePrintPreview"));
    preview.setWindowTitle(kPrintTitle);
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&schedule](QPrinter *device) { schedule.paint(*device); });
    preview.exec();
}

// The document is made in memory, page by page under a progress bar, and
// written through the safe writer.
void MainWindow::saveSchedulePdf()
{
    const std::optional<PrintRange> range = AskPrintRange(
        this, kPdfTitle, defaultPrintRange(*m_dutyList, m_settings.ExactDateOnly, m_clock.now().date()));
    if (!range)
        return;
    const QString path = ScheduleFileDialog::ask(this, ScheduleFileDialog::SavePdf, m_scheduleFolder);
    if (path.isEmpty())
        return;
    m_scheduleFolder = QFileInfo(path).absolutePath();

    const SchedulePrinter schedule(
        printedSchedule(*m_dutyList, ScheduleLayout::of(m_settings), m_settings.ExactDateOnly, *range),
        printRangeText(*range));
    QProgressDialog progress(QStringLiteral("Tworzenie pliku PDF…"), QString(), 0, 1, this);
    progress.setObjectName(QStringLiteral("pdfProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(400);
    progress.setValue(0);
    const QByteArray bytes = schedule.pdf([&progress](int done, int pages) {
        progress.setMaximum(pages);
        progress.setValue(done);
    });
    progress.reset();
    if (bytes.isEmpty()) {
        showError(messageWithPath("Cannot write file", path));
        return;
    }
    const FileResult result = writeFileSafely(path, bytes);
    if (!result.ok()) {
        showError(result.text());
        return;
    }
    statusBar()->showMessage(QStringLiteral("Zapisano harmonogram: %1").arg(QDir::toNativeSeparators(path)),
                             kStatusMessageTime);
}
