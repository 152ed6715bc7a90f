/*
 * Builds the form first, since the size to fix and the three buttons tied to answers exist only
 * after setupUi.
 */
#include "ui/duties/SaveChangesDialog.h"

#include "ui_SaveChangesDialog.h"

SaveChangesDialog::SaveChangesDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::SaveChangesDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->yesButton, mrYes);
    answerWith(ui->noButton, mrNo);
    answerWith(ui->cancelButton, mrCancel);
}

SaveChangesDialog::~SaveChangesDialog() = default;
