#pragma once

#include <QFileDialog>

// The file dialog of the schedule commands: Qt's own dialog (never the
// desktop's), so that it looks and acts the same everywhere and a whole path
// typed into its name field followed by Enter chooses the file. Its
// objectName is "scheduleFileDialog". A file to be written that exists
// already is replaced only after "Tak" to the question "Plik … już istnieje.
// Czy go zastąpić?".
class ScheduleFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    enum Purpose {
        OpenCsv, // "Importuj harmonogram"
        SaveCsv, // "Eksportuj harmonogram", harmonogram.csv
        SavePdf, // "Zapisz harmonogram jako PDF", harmonogram.pdf
        SaveNoticePdf, // "Zapisz informację dla pacjentów jako PDF", informacja.pdf
    };

    ScheduleFileDialog(QWidget *parent, Purpose purpose, const QString &folder);

    // Runs the dialog in `folder`: the path chosen, or an empty text when
    // the user cancelled.
    static QString ask(QWidget *parent, Purpose purpose, const QString &folder);

    void accept() override;
};
