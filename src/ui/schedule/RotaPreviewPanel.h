#pragma once

#include "model/rota/RotaImport.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class RotaPreviewPanel;
}
class ScheduleImportDialog;

// What the preview of a published rota says above its rows, and the
// choices it asks for: the period read, the number of duties, the days of
// the period without a duty, dates given twice with different pharmacies and
// the notes of the reading (rotaSummaryLabel); the duties of each pharmacy
// (pharmacyCountTable: in a fair rota the counts are close); the year when
// the text states none (rotaYearSpin, with rotaYearLabel; the text is read
// again for the year chosen); and the pharmacies the list does not settle
// (rotaPharmacyTable): one the list lacks with its proposed board lines,
// which the user may edit, and the tick "dodaj do listy aptek"; a name
// several entries share with a choice among them. Every change makes the
// duties again and shows them in `dialog`. Nothing is written here.
class RotaPreviewPanel : public QWidget
{
    Q_OBJECT

public:
    enum PharmacyColumn { WrittenColumn, FirstLineColumn, SecondLineColumn, TelephoneColumn, AddColumn };

    // `import` (read from `source`) is the panel's to change and must
    // outlive it; `dialog` shows its rows.
    RotaPreviewPanel(RotaSource source, RotaImport &import, const RotaImportOptions &options,
                     std::vector<QByteArray> pharmacyNames, ScheduleImportDialog &dialog);
    ~RotaPreviewPanel() override;

private:
    void fillPharmacies();
    void showSummary();
    void remake();
    void readAgain(int year);
    void pharmacyEdited(int row, int column);

    std::unique_ptr<Ui::RotaPreviewPanel> ui;
    RotaSource m_source;
    RotaImport &m_import;
    RotaImportOptions m_options;
    std::vector<QByteArray> m_names;
    ScheduleImportDialog &m_dialog;
    std::vector<int> m_rowPharmacy; // the pharmacy (index in m_import.pharmacies.all) of each table row
};
