/*
 * Sets up a modal box from its form: setupUi() comes first, since the size, picture and button
 * used afterwards come from it.
 */
#include "ui/AboutDialog.h"

#include "ui/Emblem.h"
#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnScreen(true);
    ui->Image1->setPixmap(orvantaEmblem(ui->Image1->width()));
    answerWith(ui->Button1, mrOk);
}

AboutDialog::~AboutDialog() = default;
