#pragma once

#include "model/settings/DutyHours.h"
#include "model/duties/DutyList.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/DutyNotice.h"
#include "model/schedule/ScheduleLayout.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class NoticeDialog;
}

// What the notice for the door is made of, as the main window holds it.
struct NoticeInputs
{
    const DutyList &duties;                // the duty list on screen
    ScheduleLayout layout;                 // ScheduleLayout::of(the settings)
    quint8 exactDateOnly = 0;              // [dyzur] zgodny
    std::vector<QByteArray> pharmacyNames; // lista.apt's names, in list order
    PharmacyTelephones telephones;         // telefony.txt
    DutyHours hours;                       // [godziny] of apteka.ini
    QDate dutyDate;                        // the duty date now (dutyDateAt): the day shown first
    QString folder;                        // where "Zapisz PDF" asks first
};

// "Drukuj informację dla pacjentów": the notice for the door (NoticePrinter)
// of the day in noticeDateEdit (the duty date at first), with the six days
// after it below while weekAheadCheck "W kolejnych dniach" is ticked.
// summaryLabel says what the notice will tell of that day. printButton
// "Drukuj…" opens the print preview (objectName noticePrintPreview),
// savePdfButton "Zapisz PDF" asks for a file (ScheduleFileDialog,
// informacja.pdf) and writes it through the safe writer, saying where in
// savedLabel or what failed in an error box; closeButton "Zamknij", Escape
// and the close box end the dialog. The dialog reads only the inputs it was
// given and changes nothing else.
class NoticeDialog : public QDialog
{
    Q_OBJECT

public:
    NoticeDialog(QWidget *parent, const NoticeInputs &inputs);
    ~NoticeDialog() override;

    // The days the notice shows now: the chosen day, and six more when
    // weekAheadCheck is ticked.
    std::vector<NoticeDay> days() const;

    // The folder of the last PDF written; empty before any.
    QString savedFolder() const { return m_savedFolder; }

private:
    void showSummary();
    void printNotice();
    void savePdf();

    std::unique_ptr<Ui::NoticeDialog> ui;
    const NoticeInputs &m_inputs;
    QString m_folder; // where the file dialog opens
    QString m_savedFolder;
};

// Runs the dialog over `parent` until the user closes it; returns the folder
// of the last PDF written (empty when none was), for the next file dialog.
QString showNoticeDialog(QWidget *parent, const NoticeInputs &inputs);
