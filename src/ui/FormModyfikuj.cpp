#include "ui/FormModyfikuj.h"

#include "ui/UpperCaseEdit.h"
#include "ui_FormModyfikuj.h"

TFormModyfikuj::TFormModyfikuj(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TFormModyfikuj>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TFormModyfikuj::~TFormModyfikuj() = default;

UpperCaseEdit *TFormModyfikuj::Edit1() const
{
    return ui->Edit1;
}

UpperCaseEdit *TFormModyfikuj::Edit2() const
{
    return ui->Edit2;
}

void TFormModyfikuj::prepareFields(int field1Limit, bool field2Enabled)
{
    ui->Edit1->setTypingLimit(field1Limit);
    ui->Edit2->setEnabled(field2Enabled);
}
