// The main window's duty list commands and the date field.

#include "ui/MainWindow.h"

#include "model/DateEntry.h"
#include "model/DutyList.h"
#include "ui/ConfirmDialog.h"
#include "ui/ListBox.h"
#include "ui/MaskEdit.h"
#include "ui/ModalDialog.h"
#include "ui_MainWindow.h"

#include <optional>

namespace {

// The date starts in character 6 with the month; "mm-dd" is five characters.
constexpr int kMonthStart = 5;
constexpr int kMonthAndDayLength = 5;

// The step of an arrow button, or none for anything else.
std::optional<DateStep> StepOf(const Ui::MainWindow &ui, const QObject *button)
{
    if (button == ui.BitBtn12)
        return DateStep::YearUp;
    if (button == ui.BitBtn13)
        return DateStep::MonthUp;
    if (button == ui.BitBtn14)
        return DateStep::DayUp;
    if (button == ui.BitBtn15)
        return DateStep::YearDown;
    if (button == ui.BitBtn16)
        return DateStep::MonthDown;
    if (button == ui.BitBtn17)
        return DateStep::DayDown;
    return std::nullopt;
}

// Writes a normalised or stepped date back into the date field, or reports
// why the text was not a date. An empty field stays empty.
void ShowDateResult(MainWindow &window, const DateResult &result)
{
    if (!result.ok())
        window.showError(result.error);
    else if (!result.text.isEmpty())
        window.ui->MaskEdit1->setText(result.text);
}

// Asks the shared yes/no question about the duty `key`; true for "Tak".
bool Confirm(ConfirmDialog &dialog, const QString &caption, const QString &question,
             const QString &key)
{
    dialog.setField(key);
    dialog.setCaption(caption);
    dialog.setQuestion(question);
    return dialog.exec() == mrOk;
}

} // namespace

void MainWindow::connectDutyListHandlers()
{
    connect(ui->BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(); });
    connect(ui->WstawDyur1, &QAction::triggered, this, [this] { BitBtn1Click(); });
    connect(ui->BitBtn2, &QAbstractButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ui->UsuDyur1, &QAction::triggered, this, [this] { BitBtn2Click(); });
    connect(ui->MaskEdit1, &MaskEdit::exited, this, [this] { MaskEdit1Change(); });
    for (QPushButton *arrow :
         {ui->BitBtn12, ui->BitBtn13, ui->BitBtn14, ui->BitBtn15, ui->BitBtn16, ui->BitBtn17})
        connect(arrow, &QAbstractButton::clicked, this, [this, arrow] { BitBtn12Click(arrow); });
    connect(ui->PodwietlDat1, &QAction::triggered, this, [this] { PodwietlDat1Click(); });
}

// Stores the slots under the date in the date field. Started by a menu key,
// the command reads the date as typed, so a blank where a digit must stand is
// reported rather than guessed. Neither the slots nor the date field change,
// and the new entry is selected without being shown again.
void MainWindow::BitBtn1Click()
{
    const QString text = ui->MaskEdit1->maskedText();
    if (text.isEmpty())
        return;
    DateFields date;
    QString error;
    if (!ReadDateFields(text, date, error)) {
        showError(error);
        return;
    }

    DutyRecord record;
    record.Year = date.Year;
    record.Month = date.Month;
    record.Day = date.Day;
    record.OwnDuty = EditedOwnDuty;
    const LineTexts lines = slotTexts();
    for (int k = 1; k <= DutyLineCount; ++k)
        record.setLine(k, lines[k - 1]);

    const QString key = DateKey(record);
    const int found = dutyList().indexOf(key);
    if (found >= 0) {
        if (!Confirm(*dialogs().confirm, QStringLiteral("Potwierdz zamianę dyżuru"),
                     QStringLiteral("Czy na pewno chcesz zamienić dyżur z dnia:"), key))
            return;
        dutyList().removeAt(found);
    }
    ui->ListBox2->setItemIndex(dutyList().insert(std::move(record)));
    ListSaved = false;
}

// Deletes the selected duty after confirmation. The slots and the date field
// keep showing it; the last duty of the list is selected but not shown.
void MainWindow::BitBtn2Click()
{
    // The item is fixed before the question: the simulation may move the
    // selection while the dialog is open, and the duty named in the dialog is
    // the one the user agreed to delete.
    const int selected = ui->ListBox2->itemIndex();
    if (selected < 0 || selected >= dutyList().count())
        return;
    if (!Confirm(*dialogs().confirm, QStringLiteral("Potwierdz usunięcie dyżuru"),
                 QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"),
                 dutyList().key(selected)))
        return;
    dutyList().removeAt(selected);
    ui->ListBox2->setItemIndex(dutyList().count() - 1);
    ListSaved = false;
}

// Runs when the date field is left with an accepted entry.
void MainWindow::MaskEdit1Change()
{
    ShowDateResult(*this, NormaliseDateText(ui->MaskEdit1->maskedText()));
}

// One press of an arrow button: `sender` is the button, which tells the step.
// The result is not normalised (January 31 stepped up a month stays February
// 31 until the field is next left).
void MainWindow::BitBtn12Click(QObject *sender)
{
    const std::optional<DateStep> step = StepOf(*ui, sender);
    if (!step)
        return;
    ShowDateResult(*this, StepDateText(ui->MaskEdit1->maskedText(), *step));
}

// Selects the month and the day, so that typing replaces them.
void MainWindow::PodwietlDat1Click()
{
    ui->MaskEdit1->setFocus();
    ui->MaskEdit1->setSelection(kMonthStart, kMonthAndDayLength);
}
