/*
 * Sets up a two-field dialog on NameDialog, which gets the fields only after setupUi() has created
 * them; Button1 answers mrOk, Button2 mrCancel.
 */
#include "ui/EditPharmacyDialog.h"

#include "ui/UpperCaseEdit.h"
#include "ui_EditPharmacyDialog.h"

EditPharmacyDialog::EditPharmacyDialog(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::EditPharmacyDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setFields(ui->Edit1, ui->Edit2);
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

EditPharmacyDialog::~EditPharmacyDialog() = default;
