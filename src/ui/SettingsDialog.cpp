/*
 * Sets up the settings form and hands out its radio groups. The dialog neither loads nor stores a
 * choice itself: the caller works on the groups through the accessors and acts on the answer, mrOk
 * or mrCancel.
 */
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

    // The palette is changed as a copy and must be set back on the label to take effect.
    for (QLabel *warning : {ui->warningLabel, ui->warningTextLabel}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        warning->setPalette(palette);
    }
    QFont large = ui->warningLabel->font();
    large.setPixelSize(kWarningPixels);
    // Only warningLabel is enlarged; warningTextLabel keeps the form's font.
    ui->warningLabel->setFont(large);

    answerWith(ui->saveButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);
}

SettingsDialog::~SettingsDialog() = default;

RadioGroup *SettingsDialog::portGroup() const
{
    return ui->portGroup;
}

RadioGroup *SettingsDialog::boardKindGroup() const
{
    return ui->boardKindGroup;
}

RadioGroup *SettingsDialog::sendAtHourGroup() const
{
    return ui->sendAtHourGroup;
}

RadioGroup *SettingsDialog::exactDateOnlyGroup() const
{
    return ui->exactDateOnlyGroup;
}
