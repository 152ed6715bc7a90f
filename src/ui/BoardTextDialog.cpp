/*
 * Lets one four-field form serve several uses: the caller sets the title and the OK button's text,
 * then reaches the fields by number.
 */
#include "ui/BoardTextDialog.h"

#include "ui/UpperCaseEdit.h"
#include "ui_BoardTextDialog.h"

#include <array>

BoardTextDialog::BoardTextDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::BoardTextDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

BoardTextDialog::~BoardTextDialog() = default;

void BoardTextDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void BoardTextDialog::setButtonCaption(const QString &caption)
{
    ui->Button1->setText(caption);
}

// Numbers run from 1 to kFieldCount: field(1) is Edit1. Any other number makes at() throw
// std::out_of_range, 0 included, as the index wraps to a huge value.
UpperCaseEdit *BoardTextDialog::field(int n) const
{
    const std::array<UpperCaseEdit *, kFieldCount> fields{ui->Edit1, ui->Edit2, ui->Edit3,
                                                          ui->Edit4};
    return fields.at(n - 1);
}
