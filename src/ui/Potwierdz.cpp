/*
 * Builds a fixed-size modal question answered mrOk or mrCancel. The setters write straight into
 * the title and the form's widgets, so a text stays until it is set again.
 */
#include "ui/Potwierdz.h"

#include "ui_Potwierdz.h"

TPotwierdz::TPotwierdz(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TPotwierdz>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TPotwierdz::~TPotwierdz() = default;

void TPotwierdz::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TPotwierdz::setQuestion(const QString &question)
{
    ui->Label1->setText(question);
}

void TPotwierdz::setField(const QString &text)
{
    ui->Edit1->setText(text);
}
