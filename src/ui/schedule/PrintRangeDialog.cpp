/*
 * Carries a pair of days between the caller and two date fields: setRange() fills them and range()
 * reads them back. The accept handler closes the dialog only after its two checks pass.
 */
#include "ui/schedule/PrintRangeDialog.h"

#include "ui/controls/DateField.h"
#include "ui/controls/ErrorBox.h"
#include "ui_PrintRangeDialog.h"

PrintRangeDialog::PrintRangeDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::PrintRangeDialog>())
{
    ui->setupUi(this);
    answerWith(ui->cancelButton, mrCancel);
    connect(ui->acceptButton, &QAbstractButton::clicked, this, [this] {
        // Both texts must be dates before the comparison below, which reads them through range().
        if (!DateField::allHoldDates(this, {ui->fromDateEdit, ui->toDateEdit}))
            return;
        // Equal days pass, so 5 May to 5 May is a range of one day.
        if (range().to < range().from) {
            showErrorBox(this, QStringLiteral("Ostatni dzień jest przed pierwszym"));
            return;
        }
        done(mrOk);
    });
}

PrintRangeDialog::~PrintRangeDialog() = default;

void PrintRangeDialog::setRange(const PrintRange &range)
{
    ui->fromDateEdit->setDate(range.from);
    ui->toDateEdit->setDate(range.to);
}

PrintRange PrintRangeDialog::range() const
{
    return {ui->fromDateEdit->date(), ui->toDateEdit->date()};
}
