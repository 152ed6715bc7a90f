/*
 * Asks for the path of a schedule file to import, export or save as PDF, with Polish labels. ask()
 * runs a dialog set up for one purpose and returns the chosen path; on the way, accept() stops a
 * save over an existing file until the user agrees.
 */
#include "ui/ScheduleFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

ScheduleFileDialog::ScheduleFileDialog(QWidget *parent, Purpose purpose, const QString &folder)
    : QFileDialog(parent)
{
    setObjectName(QStringLiteral("scheduleFileDialog"));
    // Qt's own overwrite question is switched off because accept() asks it instead; without this
    // flag the user would be asked twice.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setDirectory(folder);
    setLabelText(QFileDialog::LookIn, QStringLiteral("Folder:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Rodzaj pliku:"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));

    const QString anyFile = QStringLiteral("Wszystkie pliki (*)");
    switch (purpose) {
    case OpenCsv:
        setWindowTitle(QStringLiteral("Importuj harmonogram"));
        setAcceptMode(QFileDialog::AcceptOpen);
        // Only a file that exists can be opened. The save cases leave the file mode alone, so that
        // a new name can be typed.
        setFileMode(QFileDialog::ExistingFile);
        setNameFilters({QStringLiteral("Harmonogram CSV (*.csv *.txt)"), anyFile});
        setLabelText(QFileDialog::Accept, QStringLiteral("Otwórz"));
        break;
    case SaveCsv:
        setWindowTitle(QStringLiteral("Eksportuj harmonogram"));
        setAcceptMode(QFileDialog::AcceptSave);
        setNameFilters({QStringLiteral("Harmonogram CSV (*.csv)"), anyFile});
        // Added to a name typed without an extension: "plan" becomes "plan.csv", and that is the
        // path accept() checks and ask() returns.
        setDefaultSuffix(QStringLiteral("csv"));
        selectFile(QStringLiteral("harmonogram.csv"));
        setLabelText(QFileDialog::Accept, QStringLiteral("Zapisz"));
        break;
    case SavePdf:
        setWindowTitle(QStringLiteral("Zapisz harmonogram jako PDF"));
        setAcceptMode(QFileDialog::AcceptSave);
        setNameFilters({QStringLiteral("Dokument PDF (*.pdf)"), anyFile});
        setDefaultSuffix(QStringLiteral("pdf"));
        selectFile(QStringLiteral("harmonogram.pdf"));
        setLabelText(QFileDialog::Accept, QStringLiteral("Zapisz"));
        break;
    }
}

QString ScheduleFileDialog::ask(QWidget *parent, Purpose purpose, const QString &folder)
{
    ScheduleFileDialog dialog(parent, purpose, folder);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // A cancelled dialog has already returned an empty string, so callers must take an empty path
    // as "nothing chosen".
    return dialog.selectedFiles().value(0);
}

void ScheduleFileDialog::accept()
{
    const QString path = selectedFiles().value(0);
    // A folder is not a file, so it raises no question and goes on to QFileDialog::accept().
    if (acceptMode() == QFileDialog::AcceptSave && QFileInfo(path).isFile()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("Plik %1 już istnieje. Czy go zastąpić?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Returning without calling the base accept() keeps the dialog open, so another name can
        // be given.
        if (answer != QMessageBox::Yes)
            return;
    }
    QFileDialog::accept();
}
