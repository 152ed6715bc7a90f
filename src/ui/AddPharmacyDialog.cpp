/*
 * Sets up a two-field dialog whose fields are handed to NameDialog, and puts the focus in the
 * first one at each show.
 */
#include "ui/AddPharmacyDialog.h"

#include "ui/UpperCaseEdit.h"
#include "ui_AddPharmacyDialog.h"

AddPharmacyDialog::AddPharmacyDialog(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::AddPharmacyDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setFields(ui->Edit1, ui->Edit2);
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

AddPharmacyDialog::~AddPharmacyDialog() = default;

void AddPharmacyDialog::FormActivate()
{
    ui->Edit1->setFocus(Qt::OtherFocusReason);
}

// The dialog outlives a single use, so without this a later show could open with the focus where
// it was left.
void AddPharmacyDialog::showEvent(QShowEvent *event)
{
    NameDialog::showEvent(event);
    FormActivate();
}
