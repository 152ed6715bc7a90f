/*
 * Moves the settings between the caller and the form's widgets, which alone hold the values. Each
 * edit of a duty row runs showNextDay, which greys the times, sets the next-day label and ends in
 * showChangeProposal; an edit of the change time goes straight there. The radio groups are handed
 * out as they are, so the caller sets and reads their item index itself.
 */
#include "ui/settings/SettingsDialog.h"

#include "model/settings/DutyChange.h"
#include "ui/controls/RadioGroup.h"
#include "ui_SettingsDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimeEdit>

namespace {
constexpr int kWarningPixels = 16;
constexpr DayKind kDayKinds[] = {DayKind::Weekday, DayKind::Saturday, DayKind::SundayOrHoliday};

// The duty a row shows, greyed, while "brak" is ticked.
DutyHoursRange commonHours(DayKind kind)
{
    switch (kind) {
    case DayKind::Weekday:
        return {QTime(20, 0), QTime(8, 0)};
    case DayKind::Saturday:
        return {QTime(15, 0), QTime(8, 0)};
    case DayKind::SundayOrHoliday:
        break;
    }
    return {QTime(8, 0), QTime(8, 0)};
}
} // namespace

// The widgets of one kind's row, borrowed from the form, which keeps owning them; a copy must not
// outlive the dialog.
struct SettingsDialog::HoursRow
{
    QTimeEdit *from;
    QTimeEdit *to;
    QCheckBox *none;
    QLabel *nextDay;
};

SettingsDialog::SettingsDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnScreen(true);

    for (QLabel *warning : {ui->warningLabel, ui->warningTextLabel}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        warning->setPalette(palette);
    }
    QFont large = ui->warningLabel->font();
    large.setPixelSize(kWarningPixels);
    ui->warningLabel->setFont(large);

    answerWith(ui->saveButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);

    for (const DayKind kind : kDayKinds) {
        const HoursRow row = hoursRow(kind);
        connect(row.none, &QCheckBox::toggled, this, [this, kind] { showNextDay(kind); });
        connect(row.from, &QTimeEdit::timeChanged, this, [this, kind] { showNextDay(kind); });
        connect(row.to, &QTimeEdit::timeChanged, this, [this, kind] { showNextDay(kind); });
    }
    connect(ui->dutyChangeEdit, &QTimeEdit::timeChanged, this, &SettingsDialog::showChangeProposal);
    connect(ui->dutyChangeProposalButton, &QPushButton::clicked, this, [this] {
        // The proposal is worked out again at the click; the new time emits timeChanged, which
        // hides the button.
        if (const std::optional<QTime> proposed = proposedDutyChange(dutyHours()))
            ui->dutyChangeEdit->setTime(*proposed);
    });
    setDutyHours({});
    setDutyChange(midnightDutyChange());
}

SettingsDialog::HoursRow SettingsDialog::hoursRow(DayKind kind) const
{
    switch (kind) {
    case DayKind::Weekday:
        return {ui->weekdayFromEdit, ui->weekdayToEdit, ui->weekdayNoneCheck, ui->weekdayNextDayLabel};
    case DayKind::Saturday:
        return {ui->saturdayFromEdit, ui->saturdayToEdit, ui->saturdayNoneCheck, ui->saturdayNextDayLabel};
    case DayKind::SundayOrHoliday:
        break;
    }
    return {ui->holidayFromEdit, ui->holidayToEdit, ui->holidayNoneCheck, ui->holidayNextDayLabel};
}

void SettingsDialog::showNextDay(DayKind kind)
{
    const HoursRow row = hoursRow(kind);
    const bool none = row.none->isChecked();
    row.from->setEnabled(!none);
    row.to->setEnabled(!none);
    // Equal times count as the next day: 8:00 to 8:00 shows the label, and so does 20:00 to 8:00,
    // but 8:00 to 20:00 does not.
    row.nextDay->setVisible(!none && row.to->time() <= row.from->time());
    showChangeProposal();
}

void SettingsDialog::showChangeProposal()
{
    const std::optional<QTime> proposed = proposedDutyChange(dutyHours());
    // An empty proposal is tested first, as it must not be dereferenced. With weekday hours
    // 20:00–8:00 and the field at 00:00 the button reads "Przyjmij 08:00"; with the field at 08:00
    // it is hidden.
    const bool shown = proposed && *proposed != ui->dutyChangeEdit->time();
    if (shown) {
        const QString time = proposed->toString(QStringLiteral("HH:mm"));
        ui->dutyChangeProposalButton->setText(QStringLiteral("Przyjmij %1").arg(time));
        ui->dutyChangeProposalButton->setToolTip(
            QStringLiteral("Dyżur w dni robocze kończy się o %1 następnego dnia: od tej godziny "
                           "tablica pokaże następny dyżur.")
                .arg(time));
    }
    ui->dutyChangeProposalButton->setVisible(shown);
}

QTime SettingsDialog::dutyChange() const
{
    return ui->dutyChangeEdit->time();
}

void SettingsDialog::setDutyChange(QTime change)
{
    // QTimeEdit ignores an invalid time and would keep showing the old one, hence the fallback.
    ui->dutyChangeEdit->setTime(change.isValid() ? change : midnightDutyChange());
    showChangeProposal();
}

DutyHours SettingsDialog::dutyHours() const
{
    DutyHours hours;
    for (const DayKind kind : kDayKinds) {
        const HoursRow row = hoursRow(kind);
        // The greyed times of a ticked row are left out, so the common duty shown there is not
        // taken for one the user set.
        hours.forKind(kind) =
            row.none->isChecked() ? DutyHoursRange{} : DutyHoursRange{row.from->time(), row.to->time()};
    }
    return hours;
}

void SettingsDialog::setDutyHours(const DutyHours &hours)
{
    for (const DayKind kind : kDayKinds) {
        const HoursRow row = hoursRow(kind);
        const DutyHoursRange &range = hours.forKind(kind);
        const DutyHoursRange shown = range.isSet() ? range : commonHours(kind);
        row.from->setTime(shown.from);
        row.to->setTime(shown.to);
        row.none->setChecked(!range.isSet());
        // Called although the setters above emit signals, since Qt emits these only on a change.
        // The proposal reads all three rows, so it is settled only by the last pass.
        showNextDay(kind);
    }
}

SettingsDialog::~SettingsDialog() = default;

RadioGroup *SettingsDialog::portGroup() const
{
    return ui->portGroup;
}

RadioGroup *SettingsDialog::boardKindGroup() const
{
    return ui->boardKindGroup;
}

RadioGroup *SettingsDialog::sendAtHourGroup() const
{
    return ui->sendAtHourGroup;
}

RadioGroup *SettingsDialog::exactDateOnlyGroup() const
{
    return ui->exactDateOnlyGroup;
}
