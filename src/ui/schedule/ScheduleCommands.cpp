#include "ui/schedule/ScheduleCommands.h"

#include "model/duties/DutyList.h"
#include "model/duties/TodaysDuty.h"
#include "model/settings/DutyHours.h"
#include "model/ListStore.h"
#include "model/pharmacies/PharmacyList.h"
#include "model/files/SafeFile.h"
#include "model/settings/SettingsStore.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/PrintedSchedule.h"
#include "model/schedule/RotaGenerator.h"
#include "model/schedule/ScheduleExport.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"
#include "model/rota/RotaImport.h"
#include "sending/Clock.h"
#include "ui/process/BackgroundWork.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ModalDialog.h"
#include "ui/notice/NoticeDialog.h"
#include "ui/schedule/PrintRangeDialog.h"
#include "ui/schedule/RotaPreviewPanel.h"
#include "ui/schedule/SheetChoice.h"
#include "ui/schedule/RotaDialog.h"
#include "ui/schedule/ScheduleFileDialog.h"
#include "ui/schedule/ScheduleImportDialog.h"
#include "ui/schedule/SchedulePrinter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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

ScheduleCommands::ScheduleCommands(const WindowContext &context, const Controls &controls,
                                   DutyEditor &editor)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
    , m_folder(context.lists.folder())
{
    connect(controls.importScheduleAction, &QAction::triggered, this, [this] { importSchedule(); });
    connect(controls.pasteScheduleAction, &QAction::triggered, this, [this] { pasteSchedule(); });
    connect(controls.exportScheduleAction, &QAction::triggered, this, [this] { exportSchedule(); });
    connect(controls.composeRotaAction, &QAction::triggered, this, [this] { composeRota(); });
    connect(controls.printScheduleAction, &QAction::triggered, this, [this] { printSchedule(); });
    connect(controls.saveSchedulePdfAction, &QAction::triggered, this, [this] { saveSchedulePdf(); });
    connect(controls.printNoticeAction, &QAction::triggered, this, [this] { printNotice(); });
}

PrintDetails ScheduleCommands::printDetails() const
{
    return {context().lists.pharmacies().names(), context().lists.telephones(),
            readDutyHours(context().settings.ini())};
}

// The notice opens on the duty on now (at night, with the duty changing in
// the morning, the night's); the folder of a PDF it saved is where the next
// file dialog opens.
void ScheduleCommands::printNotice()
{
    const NoticeInputs inputs{duties(),
                              ScheduleLayout::of(settings()),
                              settings().ExactDateOnly,
                              context().lists.pharmacies().names(),
                              context().lists.telephones(),
                              readDutyHours(context().settings.ini()),
                              dutyDateAt(context().clock.now(), settings().DutyChange),
                              m_folder};
    const QString folder = showNoticeDialog(context().window, inputs);
    if (!folder.isEmpty())
        m_folder = folder;
}

const Settings &ScheduleCommands::settings() const
{
    return context().settings.settings();
}

DutyList &ScheduleCommands::duties() const
{
    return context().lists.duties();
}

// The file is read on a thread of its own (a schedule of many years takes a
// moment); a file that gives nothing to preview is explained and nothing
// changes.
void ScheduleCommands::importSchedule()
{
    const QString path = ScheduleFileDialog::ask(context().window, ScheduleFileDialog::OpenCsv, m_folder);
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    RotaSource source;
    runInBackground(context().window, QStringLiteral("Wczytywanie harmonogramu…"),
                    [&source, &path] { source = rotaSourceOfFile(path); });
    importRota(std::move(source), QStringLiteral("Import harmonogramu"));
}

// The clipboard's HTML when it holds a table, else its text.
void ScheduleCommands::pasteSchedule()
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    const QString html = clipboard && clipboard->hasHtml() ? clipboard->html() : QString();
    const QString text = clipboard && clipboard->hasText() ? clipboard->text() : QString();
    RotaSource source;
    runInBackground(context().window, QStringLiteral("Wczytywanie harmonogramu…"),
                    [&source, &html, &text] { source = rotaSourceOfClipboard(html, text); });
    importRota(std::move(source), QStringLiteral("Wklejony harmonogram"));
}

void ScheduleCommands::importRota(RotaSource source, const QString &title)
{
    if (source.ok() && source.tables.size() > 1) {
        const int sheet = askSheet(context().window, source);
        if (sheet < 0)
            return;
        source = withRotaTable(source, size_t(sheet));
    }
    const RotaImportOptions options{ScheduleLayout::of(settings()), settings().ExactDateOnly != 0,
                                    defaultRotaYear(context().clock.now().date())};
    const std::vector<QByteArray> names = context().lists.pharmacies().names();
    RotaImport imported;
    runInBackground(context().window, QStringLiteral("Wczytywanie harmonogramu…"),
                    [&] { imported = readRotaImport(source, names, options); });
    if (!imported.ok()) {
        emit failed(imported.error);
        return;
    }
    const auto addPanel = [&](ScheduleImportDialog &dialog) {
        if (imported.asRota)
            dialog.insertPanel(new RotaPreviewPanel(source, imported, options, names, dialog));
    };
    if (!previewAndAddSchedule(imported.rows(), title, QStringLiteral("Importuj"), addPanel))
        return;
    // The pharmacies ticked "dodaj do listy aptek" go into lista.apt at once,
    // and the numbers with them into telefony.txt: a rota's for pharmacies
    // that have none yet, a schedule file's "telefon" column's for the
    // pharmacies they belong to.
    const RotaListAdditions additions =
        rotaListAdditions(imported, settings().BoardKind, context().lists.telephones());
    if (!additions.pharmacies.empty()) {
        for (const QByteArray &name : additions.pharmacies)
            context().lists.pharmacies().insert(name);
        const FileResult saved = context().lists.savePharmacies();
        if (!saved.ok())
            emit failed(saved.text());
    }
    addTelephones(additions.telephones);
}

void ScheduleCommands::addTelephones(const std::map<QByteArray, QString> &numbers)
{
    if (numbers.empty())
        return;
    PharmacyTelephones &telephones = context().lists.telephones();
    for (const auto &[name, telephone] : numbers)
        // A number a spreadsheet only reformatted keeps its typed form.
        telephones.setTelephoneFromSchedule(name, telephone);
    const FileResult saved = context().lists.saveTelephones();
    if (!saved.ok())
        emit failed(saved.text());
}

// The rows go into the list in one step, as if each were added by "Dodaj do
// listy"; the list then counts as changed, and the status bar says so. The
// selection stays on the date it was on; when the selected duty was
// replaced, the slots show the new one, so that neither "Wyświetl dyżur" nor
// "Dodaj do listy" can bring back the old.
bool ScheduleCommands::previewAndAddSchedule(std::vector<ScheduleRow> rows, const QString &title,
                                             const QString &confirmText,
                                             const std::function<void(ScheduleImportDialog &)> &extend)
{
    ScheduleImportDialog dialog(context().window);
    dialog.setWindowTitle(title);
    dialog.setConfirmText(confirmText);
    dialog.setSchedule(std::move(rows), duties(), ScheduleLayout::of(settings()));
    if (extend)
        extend(dialog);
    if (dialog.exec() != mrOk)
        return false;

    const int selected = m_controls.dutyList->itemIndex();
    const bool anySelected = selected >= 0 && selected < duties().count();
    const QString selectedKey = anySelected ? duties().key(selected) : QString();
    const DutyRecord selectedDuty = anySelected ? duties().record(selected) : DutyRecord();
    const ScheduleApplied applied =
        applyScheduleRows(dialog.rows(), duties(), dialog.replaceExisting(), dialog.removeWithin());
    if (applied.added + applied.replaced + applied.removed > 0)
        context().lists.setSaved(false);
    const int nowSelected = selectedKey.isEmpty() ? -1 : duties().indexOf(selectedKey);
    m_controls.dutyList->setItemIndex(nowSelected);
    if (nowSelected >= 0 && !(duties().record(nowSelected) == selectedDuty))
        m_editor.showSelectedDuty();
    else if (nowSelected < 0 && anySelected)
        m_editor.clearDuty(); // the selected duty was removed with its period
    m_controls.statusBar->showMessage(scheduleAppliedText(applied), kStatusMessageTime);
    return true;
}

void ScheduleCommands::exportSchedule()
{
    const QString path = ScheduleFileDialog::ask(context().window, ScheduleFileDialog::SaveCsv, m_folder);
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    // Without telephones the file has no "telefon" column, as before there
    // were any.
    const PharmacyTelephones &telephones = context().lists.telephones();
    const ScheduleLayout layout = ScheduleLayout::of(settings());
    const FileResult result =
        telephones.isEmpty()
            ? exportScheduleFile(path, duties(), layout)
            : exportScheduleFile(path, duties(), layout, context().lists.pharmacies().names(), telephones);
    if (!result.ok()) {
        emit failed(result.text());
        return;
    }
    m_controls.statusBar->showMessage(QStringLiteral("Zapisano harmonogram: %1").arg(QDir::toNativeSeparators(path)),
                             kStatusMessageTime);
}

// The rota starts today and runs a year unless the pharmacist says
// otherwise. Cancelling the preview goes back to the rota's dialog with its
// set-up as it was.
void ScheduleCommands::composeRota()
{
    RotaDialog dialog(context().window);
    dialog.setPharmacies(context().lists.pharmacies().names());
    dialog.setLayout(ScheduleLayout::of(settings()));
    const QDate today = context().clock.now().date();
    dialog.setDates(today, today.addYears(1).addDays(-1));
    while (dialog.exec() == mrOk) {
        if (previewAndAddSchedule(dialog.rota().rows, QStringLiteral("Ułożony harmonogram"),
                                  QStringLiteral("Dodaj do listy")))
            return;
    }
}

void ScheduleCommands::printSchedule()
{
    const std::optional<PrintRange> range = AskPrintRange(
        context().window, kPrintTitle, defaultPrintRange(duties(), settings().ExactDateOnly, context().clock.now().date()));
    if (!range)
        return;
    const SchedulePrinter schedule(
        printedSchedule(duties(), ScheduleLayout::of(settings()), settings().ExactDateOnly, *range,
                        printDetails()),
        printRangeText(*range));

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Apteki dyżurujące"));
    SchedulePrinter::setUpPage(printer);
    QPrintPreviewDialog preview(&printer, context().window);
    preview.setObjectName(QStringLiteral("schedulePrintPreview"));
    preview.setWindowTitle(kPrintTitle);
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&schedule](QPrinter *device) { schedule.paint(*device); });
    preview.exec();
}

// The document is made in memory, page by page under a progress bar, and
// written through the safe writer.
void ScheduleCommands::saveSchedulePdf()
{
    const std::optional<PrintRange> range = AskPrintRange(
        context().window, kPdfTitle, defaultPrintRange(duties(), settings().ExactDateOnly, context().clock.now().date()));
    if (!range)
        return;
    const QString path = ScheduleFileDialog::ask(context().window, ScheduleFileDialog::SavePdf, m_folder);
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();

    const SchedulePrinter schedule(
        printedSchedule(duties(), ScheduleLayout::of(settings()), settings().ExactDateOnly, *range,
                        printDetails()),
        printRangeText(*range));
    QProgressDialog progress(QStringLiteral("Tworzenie pliku PDF…"), QString(), 0, 1, context().window);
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
        emit failed(messageWithPath("Cannot write file", path));
        return;
    }
    const FileResult result = writeFileSafely(path, bytes);
    if (!result.ok()) {
        emit failed(result.text());
        return;
    }
    m_controls.statusBar->showMessage(QStringLiteral("Zapisano harmonogram: %1").arg(QDir::toNativeSeparators(path)),
                             kStatusMessageTime);
}
