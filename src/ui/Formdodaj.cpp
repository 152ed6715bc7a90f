/*
 * Binds the form to the name dialog base and returns the focus to the first field at every
 * showing.
 */
#include "ui/Formdodaj.h"

#include "ui/UpperCaseEdit.h"
#include "ui_Formdodaj.h"

TFormdodaj::TFormdodaj(QWidget *parent)
    : NameDialog(parent)
    , ui(std::make_unique<Ui::TFormdodaj>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setFields(ui->Edit1, ui->Edit2);
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

// Defined here because unique_ptr needs the complete form class.
TFormdodaj::~TFormdodaj() = default;

void TFormdodaj::FormActivate()
{
    ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TFormdodaj::showEvent(QShowEvent *event)
{
    NameDialog::showEvent(event);
    FormActivate();
}
