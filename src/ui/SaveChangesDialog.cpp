/*
 * Builds a fixed-size modal question that Button1, Button2 and Button3 answer with mrYes, mrNo and
 * mrCancel.
 */
#include "ui/SaveChangesDialog.h"

#include "ui_SaveChangesDialog.h"

SaveChangesDialog::SaveChangesDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::SaveChangesDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrYes);
    answerWith(ui->Button2, mrNo);
    answerWith(ui->Button3, mrCancel);
}

SaveChangesDialog::~SaveChangesDialog() = default;
