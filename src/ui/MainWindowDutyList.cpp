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
    if (button == ui.yearUpButton)
        return DateStep::YearUp;
    if (button == ui.monthUpButton)
        return DateStep::MonthUp;
    if (button == ui.dayUpButton)
        return DateStep::DayUp;
    if (button == ui.yearDownButton)
        return DateStep::YearDown;
    if (button == ui.monthDownButton)
        return DateStep::MonthDown;
    if (button == ui.dayDownButton)
        return DateStep::DayDown;
    return std::nullopt;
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
    connect(ui->addDutyButton, &QAbstractButton::clicked, this, [this] { addDutyToList(); });
    connect(ui->addDutyAction, &QAction::triggered, this, [this] { addDutyToList(); });
    connect(ui->deleteDutyButton, &QAbstractButton::clicked, this,
            [this] { deleteSelectedDuty(); });
    connect(ui->deleteDutyAction, &QAction::triggered, this, [this] { deleteSelectedDuty(); });
    connect(ui->startDateEdit, &MaskEdit::exited, this, [this] { normaliseStartDate(); });
    for (QPushButton *arrow : {ui->yearUpButton, ui->monthUpButton, ui->dayUpButton,
                               ui->yearDownButton, ui->monthDownButton, ui->dayDownButton})
        connect(arrow, &QAbstractButton::clicked, this, [this, arrow] { stepStartDate(arrow); });
    connect(ui->highlightDateAction, &QAction::triggered, this, [this] { selectMonthAndDay(); });
}

// Stores the slots under the date in the date field. Started by a menu key,
// the command reads the date as typed, so a blank where a digit must stand is
// reported rather than guessed. Neither the slots nor the date field change,
// and the new entry is selected without being shown again.
void MainWindow::addDutyToList()
{
    const QString text = ui->startDateEdit->maskedText();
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
    record.OwnDuty = m_ownDutyShown;
    const LineTexts lines = slotTexts();
    for (int k = 1; k <= DutyLineCount; ++k)
        record.setLine(k, lines[k - 1]);

    const QString key = DateKey(record);
    const int found = m_dutyList->indexOf(key);
    if (found >= 0) {
        if (!Confirm(*dialogs().confirm, QStringLiteral("Potwierdź zamianę dyżuru"),
                     QStringLiteral("Czy na pewno chcesz zamienić dyżur z dnia:"), key))
            return;
        m_dutyList->removeAt(found);
    }
    ui->dutyList->setItemIndex(m_dutyList->insert(std::move(record)));
    m_listSaved = false;
}

// Deletes the selected duty after confirmation. The slots and the date field
// keep showing it; the last duty of the list is selected but not shown.
void MainWindow::deleteSelectedDuty()
{
    // The item is fixed before the question: the simulation may move the
    // selection while the dialog is open, and the duty named in the dialog is
    // the one the user agreed to delete.
    const int selected = ui->dutyList->itemIndex();
    if (selected < 0 || selected >= m_dutyList->count())
        return;
    if (!Confirm(*dialogs().confirm, QStringLiteral("Potwierdź usunięcie dyżuru"),
                 QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"),
                 m_dutyList->key(selected)))
        return;
    m_dutyList->removeAt(selected);
    ui->dutyList->setItemIndex(m_dutyList->count() - 1);
    m_listSaved = false;
}

void MainWindow::showDateResult(const DateResult &result)
{
    if (!result.ok())
        showError(result.error);
    else if (!result.text.isEmpty())
        ui->startDateEdit->setText(result.text);
}

// Runs when the date field is left with an accepted entry.
void MainWindow::normaliseStartDate()
{
    showDateResult(NormaliseDateText(ui->startDateEdit->maskedText()));
}

// One press of an arrow button: `sender` is the button, which tells the step.
// The result is not normalised (January 31 stepped up a month stays February
// 31 until the field is next left).
void MainWindow::stepStartDate(QObject *sender)
{
    const std::optional<DateStep> step = StepOf(*ui, sender);
    if (!step)
        return;
    showDateResult(StepDateText(ui->startDateEdit->maskedText(), *step));
}

// Selects the month and the day, so that typing replaces them.
void MainWindow::selectMonthAndDay()
{
    ui->startDateEdit->setFocus();
    ui->startDateEdit->setSelection(kMonthStart, kMonthAndDayLength);
}
