/*
 * Sets up a fixed-size, screen-centred form with two red warning labels and gives callers its four
 * radio groups. What is chosen in them is read from outside, after mrOk or mrCancel.
 */
#include "ui/Ustawienia.h"

#include "ui/RadioGroup.h"
#include "ui_Ustawienia.h"

namespace {
constexpr int kWarningPixels = 16;
}

TUstawienia::TUstawienia(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::TUstawienia>())
{
    ui->setupUi(this);
    // Must follow setupUi(), which lays out the form whose size is fixed here.
    setFixedSize(size());
    setCentredOnScreen(true);

    for (QLabel *warning : {ui->Label1, ui->Label2}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        warning->setPalette(palette);
    }
    // Starts from the label's own font, so only the size changes.
    QFont large = ui->Label1->font();
    large.setPixelSize(kWarningPixels);
    ui->Label1->setFont(large);

    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

TUstawienia::~TUstawienia() = default;

RadioGroup *TUstawienia::RadioGroup1() const
{
    return ui->RadioGroup1;
}

RadioGroup *TUstawienia::RadioGroup2() const
{
    return ui->RadioGroup2;
}

RadioGroup *TUstawienia::RadioGroup3() const
{
    return ui->RadioGroup3;
}

RadioGroup *TUstawienia::RadioGroup4() const
{
    return ui->RadioGroup4;
}
