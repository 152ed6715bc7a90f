/*
 * Builds a fixed-size, centred box from its form, with the emblem scaled to the picture's width
 * and one button answering mrOk.
 */
#include "ui/About.h"

#include "ui/Emblem.h"
#include "ui_About.h"

TAbout::TAbout(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TAbout>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnScreen(true);
    ui->Image1->setPixmap(orvantaEmblem(ui->Image1->width()));
    answerWith(ui->Button1, mrOk);
}

TAbout::~TAbout() = default;
