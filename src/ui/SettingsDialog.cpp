#include "ui/SettingsDialog.h"

#include "ui/RadioGroup.h"
#include "ui_SettingsDialog.h"

namespace {
constexpr int kWarningPixels = 16;
}

SettingsDialog::SettingsDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnScreen(true);

    for (QLabel *warning : {ui->Label1, ui->Label2}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        warning->setPalette(palette);
    }
    QFont large = ui->Label1->font();
    large.setPixelSize(kWarningPixels);
    ui->Label1->setFont(large);

    answerWith(ui->Button1, mrOk);
    answerWith(ui->Button2, mrCancel);
}

SettingsDialog::~SettingsDialog() = default;

RadioGroup *SettingsDialog::RadioGroup1() const
{
    return ui->RadioGroup1;
}

RadioGroup *SettingsDialog::RadioGroup2() const
{
    return ui->RadioGroup2;
}

RadioGroup *SettingsDialog::RadioGroup3() const
{
    return ui->RadioGroup3;
}

RadioGroup *SettingsDialog::RadioGroup4() const
{
    return ui->RadioGroup4;
}
