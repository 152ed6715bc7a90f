/*
 * Binds the generated form's two fields and two buttons to the name dialog base, which ends with
 * mrOk or mrCancel.
 */
#include "ui/FormModyfikuj.h"

#include "ui/UpperCaseEdit.h"
#include "ui_FormModyfikuj.h"

TFormModyfikuj::TFormModyfikuj(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::TFormModyfikuj>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setFields(ui->Edit1, ui->Edit2);
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TFormModyfikuj::~TFormModyfikuj() = default;
