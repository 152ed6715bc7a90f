/*
 * Builds a modal form with four upper-case fields, answered mrOk or mrCancel; callers set its
 * title and the text of Button1.
 */
#include "ui/WyslijTekst.h"

#include "ui/UpperCaseEdit.h"
#include "ui_WyslijTekst.h"

#include <array>

TWyslijTekst::TWyslijTekst(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TWyslijTekst>())
{
    ui->setupUi(this);
    setFixedSize(size());
    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TWyslijTekst::~TWyslijTekst() = default;

void TWyslijTekst::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TWyslijTekst::setButtonCaption(const QString &caption)
{
    ui->Button1->setText(caption);
}

UpperCaseEdit *TWyslijTekst::field(int n) const
{
    // Numbered from 1: field(1) is Edit1, field(4) is Edit4. With 0, at() throws
    // std::out_of_range.
    const std::array<UpperCaseEdit *, kFieldCount> fields{ui->Edit1, ui->Edit2, ui->Edit3,
                                                          ui->Edit4};
    return fields.at(n - 1);
}
