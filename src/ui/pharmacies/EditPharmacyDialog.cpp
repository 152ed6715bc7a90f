/*
 * Builds the change form and hands its widgets to NameDialog, which runs them.
 */
#include "ui/pharmacies/EditPharmacyDialog.h"

#include "ui/controls/UpperCaseEdit.h"
#include "ui_EditPharmacyDialog.h"

EditPharmacyDialog::EditPharmacyDialog(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::EditPharmacyDialog>())
{
    // setupUi creates the widgets, so it has to come before setFields and answerWith, which take
    // their pointers.
    ui->setupUi(this);
    setFixedSize(size());
    setFields({ui->firstLineEdit, ui->secondLineEdit, ui->telephoneEdit, ui->firstLineRoomLabel,
               ui->secondLineRoomLabel, ui->pasteRefusedLabel});
    answerWith(ui->changeButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);
}

EditPharmacyDialog::~EditPharmacyDialog() = default;
