/*
 * Asks for the path of a schedule to read or of a file to write, in Polish. The constructor sets
 * up titles, filters, suffix and proposed name from the purpose; ask() runs the dialog and hands
 * back one path, and accept() stands between the user's choice and the closing of the dialog. No
 * file is read or written here.
 */
#include "ui/schedule/ScheduleFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

ScheduleFileDialog::ScheduleFileDialog(QWidget *parent, Purpose purpose, const QString &folder)
    : QFileDialog(parent)
{
    setObjectName(QStringLiteral("scheduleFileDialog"));
    // Qt's own question about overwriting is off because accept() asks in its place; with both,
    // the user would be asked twice.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setDirectory(folder);
    setLabelText(QFileDialog::LookIn, QStringLiteral("Folder:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Rodzaj pliku:"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));

    const QString anyFile = QStringLiteral("Wszystkie pliki (*)");
    if (purpose == OpenCsv) {
        setWindowTitle(QStringLiteral("Importuj harmonogram"));
        setNameFilters({QStringLiteral("Harmonogram (*.csv *.txt *.htm *.html *.xlsx *.ods)"),
                        QStringLiteral("Dokument (*.pdf *.doc *.docx)"), anyFile});
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
        setLabelText(QFileDialog::Accept, QStringLiteral("Otwórz"));
        // Opening ends here: the suffix, the proposed name and the "Zapisz" button below are for
        // saving only.
        return;
    }
    const bool pdf = purpose == SavePdf || purpose == SaveNoticePdf;
    if (purpose == SaveNoticePdf)
        setWindowTitle(QStringLiteral("Zapisz informację dla pacjentów jako PDF"));
    else
        setWindowTitle(pdf ? QStringLiteral("Zapisz harmonogram jako PDF") : QStringLiteral("Eksportuj harmonogram"));
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters({pdf ? QStringLiteral("Dokument PDF (*.pdf)") : QStringLiteral("Harmonogram CSV (*.csv)"), anyFile});
    // Added to a name typed without a suffix: "maj" becomes maj.csv, and accept() looks for that
    // full name.
    setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
    if (purpose == SaveNoticePdf)
        selectFile(QStringLiteral("informacja.pdf"));
    else
        selectFile(pdf ? QStringLiteral("harmonogram.pdf") : QStringLiteral("harmonogram.csv"));
    setLabelText(QFileDialog::Accept, QStringLiteral("Zapisz"));
}

QString ScheduleFileDialog::ask(QWidget *parent, Purpose purpose, const QString &folder)
{
    ScheduleFileDialog dialog(parent, purpose, folder);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty path for an empty list, which callers take as a cancel.
    return dialog.selectedFiles().value(0);
}

void ScheduleFileDialog::accept()
{
    const QString path = selectedFiles().value(0);
    // A folder is not a file, so it passes without a question and is left to
    // QFileDialog::accept().
    if (acceptMode() == QFileDialog::AcceptSave && QFileInfo(path).isFile()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("Plik %1 już istnieje. Czy go zastąpić?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Closing the question counts as "No"; the dialog then stays open for another name.
        if (answer != QMessageBox::Yes)
            return;
    }
    QFileDialog::accept();
}
