#include "ui/duties/DutyListCommands.h"

#include "model/calendar/DateEntry.h"
#include "model/duties/DutyList.h"
#include "model/ListStore.h"
#include "model/duties/PrunedDuties.h"
#include "model/settings/SettingsStore.h"
#include "model/duties/TodaysDuty.h"
#include "sending/Clock.h"
#include "ui/controls/ConfirmDialog.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/ModalDialog.h"

#include <QAction>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <optional>

namespace {

// The date starts in character 6 with the month; "mm-dd" is five characters.
constexpr int kMonthStart = 5;
constexpr int kMonthAndDayLength = 5;

// Duties kept before today's at start-up; older ones are dropped from the
// list (and from the file at the next save).
constexpr int kDutiesKeptBeforeToday = 10;

// How long the status bar tells which of them were dropped.
constexpr int kPrunedNoteMs = 120000;

// The step of an arrow button, or none for anything else.
std::optional<DateStep> StepOf(const std::array<QPushButton *, 6> &arrows, const QObject *button)
{
    static constexpr std::array<DateStep, 6> kSteps{DateStep::YearUp,   DateStep::MonthUp,
                                                    DateStep::DayUp,    DateStep::YearDown,
                                                    DateStep::MonthDown, DateStep::DayDown};
    for (std::size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i] == button)
            return kSteps[i];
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

DutyListCommands::DutyListCommands(const WindowContext &context, const Controls &controls,
                                   DutyEditor &editor)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
{
    connect(controls.saveListButton, &QAbstractButton::clicked, this, [this] { saveList(); });
    connect(controls.saveListAction, &QAction::triggered, this, [this] { saveList(); });
    connect(controls.addDutyButton, &QAbstractButton::clicked, this, [this] { addDutyToList(); });
    connect(controls.addDutyAction, &QAction::triggered, this, [this] { addDutyToList(); });
    connect(controls.deleteDutyButton, &QAbstractButton::clicked, this,
            [this] { deleteSelectedDuty(); });
    connect(controls.deleteDutyAction, &QAction::triggered, this, [this] { deleteSelectedDuty(); });
    connect(controls.startDateEdit, &MaskEdit::exited, this, [this] { normaliseStartDate(); });
    connect(controls.startDateEdit, &MaskEdit::confirmed, this, [this] { normaliseStartDate(); });
    for (QPushButton *arrow : controls.dateArrows)
        connect(arrow, &QAbstractButton::clicked, this, [this, arrow] { stepStartDate(arrow); });
    connect(controls.highlightDateAction, &QAction::triggered, this, [this] { selectMonthAndDay(); });
}

void DutyListCommands::showTodaysDuty()
{
    DutyList &duties = context().lists.duties();
    const Settings &settings = context().settings.settings();
    const QString dutyDate = dutyKeyAt(context().clock.now(), settings.DutyChange);
    int index = FindTodaysDuty(duties, dutyDate, settings.ExactDateOnly);
    if (index < 0)
        return;
    if (index > kDutiesKeptBeforeToday) {
        const int removed = index - kDutiesKeptBeforeToday;
        m_controls.statusBar->showMessage(
            prunedDutiesText(removed, duties.key(0), duties.key(removed - 1)), kPrunedNoteMs);
        duties.removeFirst(removed);
        index = kDutiesKeptBeforeToday;
        context().lists.setSaved(false);
    }
    m_controls.dutyList->setItemIndex(index);
    m_editor.showSelectedDuty();
}

bool DutyListCommands::saveList()
{
    const FileResult result = context().lists.saveDuties();
    if (!result.ok())
        emit failed(result.text());
    return result.ok();
}

// Stores the slots under the date in the date field. Started by a menu key
// while the user types, the command reads a complete date as leaving the
// field would, and an incomplete one as typed, so a blank where a digit must
// stand is reported rather than guessed. A date more than five years away is
// asked about first. The slots do not change, and the new entry is selected
// without being shown again.
void DutyListCommands::addDutyToList()
{
    MaskEdit *field = m_controls.startDateEdit;
    if (field->isModified() && field->isComplete())
        normaliseStartDate();
    const QString text = field->maskedText();
    if (text.isEmpty())
        return;
    DateFields date;
    QString error;
    if (!ReadDateFields(text, date, error)) {
        emit failed(error);
        return;
    }
    if (IsFarFromToday(date, context().clock.now().date())
        && !Confirm(*context().dialogs.confirm, QStringLiteral("Potwierdź datę dyżuru"),
                    QStringLiteral("Ta data jest o ponad pięć lat od dzisiejszej. Czy na pewno "
                                   "chcesz dodać dyżur z dnia:"),
                    FormatDateText(date)))
        return;

    DutyRecord record;
    record.Year = date.Year;
    record.Month = date.Month;
    record.Day = date.Day;
    record.OwnDuty = m_editor.ownDutyShown();
    const LineTexts lines = m_editor.slotTexts();
    for (int k = 1; k <= DutyLineCount; ++k)
        record.setLine(k, lines[k - 1]);

    DutyList &duties = context().lists.duties();
    const QString key = DateKey(record);
    const int found = duties.indexOf(key);
    if (found >= 0) {
        if (!Confirm(*context().dialogs.confirm, QStringLiteral("Potwierdź zamianę dyżuru"),
                     QStringLiteral("Czy na pewno chcesz zamienić dyżur z dnia:"), key))
            return;
        duties.removeAt(found);
    }
    m_controls.dutyList->setItemIndex(duties.insert(std::move(record)));
    context().lists.setSaved(false);
}

// Deletes the selected duty after confirmation. When the slots showed it as
// it was stored, the duty after it (or, for the last, the one before) is
// selected and shown, and an empty list leaves both cleared; when the user
// had typed over it, the slots keep what was typed and nothing is selected.
void DutyListCommands::deleteSelectedDuty()
{
    // The item is fixed before the question: the simulation may move the
    // selection while the dialog is open, and the duty named in the dialog is
    // the one the user agreed to delete.
    DutyList &duties = context().lists.duties();
    const int selected = m_controls.dutyList->itemIndex();
    if (selected < 0 || selected >= duties.count())
        return;
    if (!Confirm(*context().dialogs.confirm, QStringLiteral("Potwierdź usunięcie dyżuru"),
                 QStringLiteral("Czy na pewno chcesz usunąć dyżur z dnia:"),
                 duties.key(selected)))
        return;
    const bool shown = m_editor.showsDuty(duties.record(selected));
    duties.removeAt(selected);
    context().lists.setSaved(false);
    if (!shown) {
        m_controls.dutyList->setItemIndex(-1);
        return;
    }
    if (duties.count() == 0) {
        m_editor.clearDuty();
        return;
    }
    m_controls.dutyList->setItemIndex(std::min(selected, duties.count() - 1));
    m_editor.showSelectedDuty();
}

void DutyListCommands::showDateResult(const DateResult &result)
{
    if (!result.ok())
        emit failed(result.error);
    else if (!result.text.isEmpty())
        m_controls.startDateEdit->setText(result.text);
}

// Runs when the date field is left, or Enter pressed in it, with an accepted
// entry. Only a date the user changed is normalised: a duty from the list
// dated a day that does not exist (written before the field fitted days to
// their month) keeps its date, so that it can be replaced.
void DutyListCommands::normaliseStartDate()
{
    if (m_controls.startDateEdit->isModified())
        showDateResult(NormaliseDateText(m_controls.startDateEdit->maskedText()));
}

// One press of an arrow button, which tells the step; the day is fitted to
// the month it lands in (StepDateText).
void DutyListCommands::stepStartDate(const QObject *arrow)
{
    const std::optional<DateStep> step = StepOf(m_controls.dateArrows, arrow);
    if (!step)
        return;
    showDateResult(StepDateText(m_controls.startDateEdit->maskedText(), *step));
}

// Selects the month and the day, so that typing replaces them.
void DutyListCommands::selectMonthAndDay()
{
    m_controls.startDateEdit->setFocus();
    m_controls.startDateEdit->setSelection(kMonthStart, kMonthAndDayLength);
}
