/*
 * Builds the fixed-size confirmation form; the setters pass the caller's texts to its widgets
 * unchanged.
 */
#include "ui/controls/ConfirmDialog.h"

#include "ui_ConfirmDialog.h"

ConfirmDialog::ConfirmDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::ConfirmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->yesButton, mrOk);
    answerWith(ui->noButton, mrCancel);
}

// Defaulted here, not in the header, because unique_ptr needs the complete Ui::ConfirmDialog to
// delete it.
ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void ConfirmDialog::setQuestion(const QString &question)
{
    ui->questionLabel->setText(question);
}

void ConfirmDialog::setField(const QString &text)
{
    ui->subjectEdit->setText(text);
}
