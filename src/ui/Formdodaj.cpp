#include "ui/Formdodaj.h"

#include "ui/UpperCaseEdit.h"
#include "ui_Formdodaj.h"

TFormdodaj::TFormdodaj(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TFormdodaj>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TFormdodaj::~TFormdodaj() = default;

UpperCaseEdit *TFormdodaj::Edit1() const
{
    return ui->Edit1;
}

UpperCaseEdit *TFormdodaj::Edit2() const
{
    return ui->Edit2;
}

void TFormdodaj::prepareFields(int field1Limit, bool field2Enabled)
{
    ui->Edit1->setTypingLimit(field1Limit);
    ui->Edit2->setEnabled(field2Enabled);
}

void TFormdodaj::FormActivate()
{
    ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TFormdodaj::showEvent(QShowEvent *event)
{
    ModalDialog::showEvent(event);
    FormActivate();
}
