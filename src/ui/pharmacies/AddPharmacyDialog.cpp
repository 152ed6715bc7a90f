/*
 * Builds the add form and hands its widgets to NameDialog, which keeps the behaviour shared with
 * the edit dialog; only the starting focus is added here.
 */
#include "ui/pharmacies/AddPharmacyDialog.h"

#include "ui/controls/UpperCaseEdit.h"
#include "ui_AddPharmacyDialog.h"

AddPharmacyDialog::AddPharmacyDialog(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::AddPharmacyDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setFields({ui->firstLineEdit, ui->secondLineEdit, ui->telephoneEdit, ui->firstLineRoomLabel,
               ui->secondLineRoomLabel, ui->pasteRefusedLabel});
    answerWith(ui->addButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);
}

AddPharmacyDialog::~AddPharmacyDialog() = default;

void AddPharmacyDialog::focusFirstLine()
{
    ui->firstLineEdit->setFocus(Qt::OtherFocusReason);
}

void AddPharmacyDialog::showEvent(QShowEvent *event)
{
    NameDialog::showEvent(event);
    // The same dialog is shown again and again, and a window remembers its last focus widget, so
    // the focus is set at each show.
    focusFirstLine();
}
