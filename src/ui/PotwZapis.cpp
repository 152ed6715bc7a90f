/*
 * Builds a fixed-size modal question whose three buttons close it with distinct answers: mrYes,
 * mrNo or mrCancel.
 */
#include "ui/PotwZapis.h"

#include "ui_PotwZapis.h"

TPotwZapis::TPotwZapis(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TPotwZapis>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrYes);
    answerWith(ui->Button2, mrNo);
    answerWith(ui->Button3, mrCancel);
}

TPotwZapis::~TPotwZapis() = default;
