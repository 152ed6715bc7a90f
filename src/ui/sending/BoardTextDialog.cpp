/*
 * Gives BoardSender a modal form whose text fields it fills, enables and reads through field()
 * around each exec().
 */
#include "ui/sending/BoardTextDialog.h"

#include "ui/controls/UpperCaseEdit.h"
#include "ui_BoardTextDialog.h"

#include <array>

BoardTextDialog::BoardTextDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::BoardTextDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->confirmButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);
}

BoardTextDialog::~BoardTextDialog() = default;

void BoardTextDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void BoardTextDialog::setButtonCaption(const QString &caption)
{
    ui->confirmButton->setText(caption);
}

UpperCaseEdit *BoardTextDialog::field(int n) const
{
    const std::array<UpperCaseEdit *, kFieldCount> fields{ui->line1Edit, ui->line2Edit,
                                                          ui->line3Edit, ui->line4Edit};
    // The array counts from 0, so field(3) takes index 2, line3Edit. An n outside 1 to 4 makes
    // at() throw std::out_of_range.
    return fields.at(n - 1);
}
