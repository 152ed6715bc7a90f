#pragma once

#include "ui/controls/ModalDialog.h"

#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/ScheduleRow.h"

#include <memory>
#include <vector>

namespace Ui {
class ScheduleImportDialog;
}
class DutyList;
class SchedulePreviewModel;

// The preview of a schedule before it goes into the duty list, "Import
// harmonogramu" (the rota generator shows its rows in it too, under a title
// of its own): every row (previewTable) with its file line, date, the
// places' board lines (characters the board drops underlined in red) and its
// state, errors and warnings; a summary (summaryLabel); the choice "Zastąp
// istniejące dyżury" (replaceExistingCheck), which classifies the rows again
// at once. When the list holds duties inside the schedule's period on dates
// the schedule does not bring (dutiesWithinSchedule), withinLabel names them
// and "Usuń dotychczasowe dyżury z tego okresu" (removeWithinCheck, unticked)
// offers to remove them; both are hidden otherwise. "Importuj" (importButton,
// the default button: Enter) answers mrOk and is enabled only when some row
// would be added or some duty removed; "Anuluj" (cancelButton),
// Escape and the close box answer mrCancel. The dialog changes nothing: the
// caller adds the rows after mrOk.
class ScheduleImportDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit ScheduleImportDialog(QWidget *parent = nullptr);
    ~ScheduleImportDialog() override;

    // Shows `rows` against `list`, which must outlive the dialog's use;
    // "Zastąp istniejące dyżury" starts unticked.
    void setSchedule(std::vector<ScheduleRow> rows, const DutyList &list, const ScheduleLayout &layout);
    // The caption of the confirming button ("Importuj" unless set).
    void setConfirmText(const QString &text);
    // Shows `panel` (which the dialog then owns) above the rows: what a
    // published rota's reading says about them (RotaPreviewPanel).
    void insertPanel(QWidget *panel);
    // Shows new rows for the same list and layout, keeping the choices
    // "Zastąp istniejące dyżury" and "Usuń dotychczasowe dyżury z tego
    // okresu" as they are.
    void replaceRows(std::vector<ScheduleRow> rows);

    const std::vector<ScheduleRow> &rows() const;
    bool replaceExisting() const;
    bool removeWithin() const;
    const SchedulePreviewModel *model() const { return m_model; }

private:
    void updateSummary();

    std::unique_ptr<Ui::ScheduleImportDialog> ui;
    SchedulePreviewModel *m_model = nullptr;
    int m_within = 0; // duties of the list inside the schedule's period
    const DutyList *m_list = nullptr;
    ScheduleLayout m_layout;
};
