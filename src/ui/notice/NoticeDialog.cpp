/*
 * Lets the user pick a day, tells in words what its notice will hold, and prints it or saves it as
 * PDF. The constructor fills the form and connects the controls; from then on a change of day or
 * of the week box reruns showSummary, which also enables or disables both outputs. The summary,
 * the preview and the PDF each call days(), so each works from the controls as they stand at that
 * moment.
 */
#include "ui/notice/NoticeDialog.h"

#include "model/files/FileResult.h"
#include "model/files/SafeFile.h"
#include "model/schedule/ScheduleDate.h"
#include "ui/controls/DateField.h"
#include "ui/controls/ErrorBox.h"
#include "ui/notice/NoticePrinter.h"
#include "ui/printing/PdfDocument.h"
#include "ui/schedule/ScheduleFileDialog.h"
#include "ui_NoticeDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The notice's day and the six after it.
constexpr int kWeekDays = 7;

QString summaryOf(const NoticeDay &day)
{
    QStringList names;
    for (const NoticePharmacy &pharmacy : day.pharmacies)
        names.append(pharmacy.telephone.isEmpty() ? pharmacy.name
                                                  : QStringLiteral("%1 (tel. %2)").arg(pharmacy.name, pharmacy.telephone));
    const QString who = names.isEmpty() ? QStringLiteral("brak dyżuru na liście") : names.join(QStringLiteral(", "));
    const QString hours = day.hours.isEmpty() ? QStringLiteral("godziny nieustawione") : day.hours;
    // All four texts go into one arg() call, so a "%1" inside a pharmacy's name is not taken for a
    // placeholder. Two pharmacies are joined by a comma, and the hours follow the semicolon.
    return QStringLiteral("%1, %2: %3; %4").arg(day.dayName, polishDate(day.date), who, hours);
}

// "sobota 29.05.2027"
QString dayText(const QDate &date)
{
    return QStringLiteral("%1 %2").arg(polishWeekday(date), polishDate(date));
}

} // namespace

// `inputs` is kept by reference, not copied, so it must outlive the dialog.
NoticeDialog::NoticeDialog(QWidget *parent, const NoticeInputs &inputs)
    : QDialog(parent)
    , ui(std::make_unique<Ui::NoticeDialog>())
    , m_inputs(inputs)
    , m_folder(inputs.folder)
{
    ui->setupUi(this);
    ui->noticeDateEdit->setDate(inputs.dutyDate);
    ui->savedLabel->clear();
    QPalette red = ui->missingDaysLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    ui->missingDaysLabel->setPalette(red);
    // Connected after the date is set, so that filling the form does not trigger showSummary; the
    // call at the end does it once.
    connect(ui->noticeDateEdit, &QDateEdit::dateChanged, this, &NoticeDialog::showSummary);
    connect(ui->weekAheadCheck, &QCheckBox::toggled, this, &NoticeDialog::showSummary);
    connect(ui->printButton, &QPushButton::clicked, this, &NoticeDialog::printNotice);
    connect(ui->savePdfButton, &QPushButton::clicked, this, &NoticeDialog::savePdf);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    showSummary();
}

NoticeDialog::~NoticeDialog() = default;

std::vector<NoticeDay> NoticeDialog::days() const
{
    const int count = ui->weekAheadCheck->isChecked() ? kWeekDays : 1;
    return dutyNotice(m_inputs.duties, m_inputs.layout, m_inputs.exactDateOnly, ui->noticeDateEdit->date(), count,
                      m_inputs.pharmacyNames, m_inputs.telephones, m_inputs.hours);
}

void NoticeDialog::showSummary()
{
    const std::vector<NoticeDay> shown = days();
    ui->summaryLabel->setText(shown.empty() ? QString() : summaryOf(shown.front()));

    // Days without a duty are left out of the notice: said before it is
    // printed. Without the chosen day's duty there is nothing to print.
    const std::vector<QDate> missing = daysWithoutDuty(shown);
    // The front entry is the chosen day. If it has no pharmacy, its warning replaces the list of
    // missing days, even when later days lack a duty too.
    const bool dayHasDuty = !shown.empty() && !shown.front().pharmacies.empty();
    QString warning;
    if (!dayHasDuty) {
        warning = QStringLiteral("Na ten dzień nie ma dyżuru na liście: informacji nie da się wydrukować. "
                                 "Wybierz inny dzień albo uzupełnij listę dyżurów.");
    } else if (!missing.empty()) {
        QStringList names;
        for (const QDate &date : missing)
            names.append(dayText(date));
        warning = QStringLiteral("Bez dyżuru na liście: %1. Tych dni nie będzie na informacji — "
                                 "uzupełnij listę dyżurów, zanim ją wydrukujesz.")
                      .arg(names.join(QStringLiteral(", ")));
    }
    ui->missingDaysLabel->setText(warning);
    ui->missingDaysLabel->setVisible(!warning.isEmpty());
    ui->printButton->setEnabled(dayHasDuty);
    ui->savePdfButton->setEnabled(dayHasDuty);
}

void NoticeDialog::printNotice()
{
    if (!DateField::allHoldDates(this, {ui->noticeDateEdit}))
        return;
    // The days are taken once, before the preview opens. paintRequested can come several times,
    // for instance after a change of page setup, and each repaint draws this same notice. The
    // lambda may hold it by reference because exec() returns before it goes out of scope.
    const NoticePrinter notice(days());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Apteka dyżurna"));
    setUpA4Page(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("noticePrintPreview"));
    preview.setWindowTitle(windowTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&notice](QPrinter *device) { notice.paint(*device); });
    preview.exec();
}

// One page made in memory (well under a second, so without a progress bar)
// and written through the safe writer.
void NoticeDialog::savePdf()
{
    if (!DateField::allHoldDates(this, {ui->noticeDateEdit}))
        return;
    const QString path = ScheduleFileDialog::ask(this, ScheduleFileDialog::SaveNoticePdf, m_folder);
    if (path.isEmpty())
        return;
    const QByteArray bytes = NoticePrinter(days()).pdf();
    // Checked before writing, so a failed rendering never reaches the file at `path`.
    if (bytes.isEmpty()) {
        showErrorBox(this, messageWithPath("Cannot write file", path));
        return;
    }
    const FileResult result = writeFileSafely(path, bytes);
    if (!result.ok()) {
        showErrorBox(this, result.text());
        return;
    }
    // Reached only after a successful write. m_folder started as the folder from the inputs, while
    // m_savedFolder stays empty until here, which lets the caller tell "nothing saved" from "saved
    // in the same folder".
    m_folder = QFileInfo(path).absolutePath();
    m_savedFolder = m_folder;
    ui->savedLabel->setText(QStringLiteral("Zapisano: %1").arg(QDir::toNativeSeparators(path)));
}

QString showNoticeDialog(QWidget *parent, const NoticeInputs &inputs)
{
    // exec() blocks until the dialog is closed, so `inputs` stays valid throughout, and the folder
    // is read before the dialog is destroyed.
    NoticeDialog dialog(parent, inputs);
    dialog.exec();
    return dialog.savedFolder();
}
