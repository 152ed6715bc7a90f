/*
 * Fills in the form, asks for an emblem by its label's width and lets the one button answer mrOk.
 */
#include "ui/settings/AboutDialog.h"

#include "ui/controls/Emblem.h"
#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnScreen(true);
    ui->emblem->setPixmap(orvantaEmblem(ui->emblem->width()));
    answerWith(ui->okButton, mrOk);
}

// Defined here, where Ui::AboutDialog is complete, as unique_ptr needs to delete it.
AboutDialog::~AboutDialog() = default;
