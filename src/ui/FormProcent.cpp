/*
 * Runs a transmission behind a modal progress window. runJob() connects the transmission's
 * signals, starts it and blocks in exec() until finished() accepts the dialog.
 */
#include "ui/FormProcent.h"

#include "sending/Transmission.h"
#include "ui_FormProcent.h"

#include <QScreen>

TFormProcent::TFormProcent(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFormProcent>())
{
    ui->setupUi(this);
    // A title bar without any button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

TFormProcent::~TFormProcent() = default;

QLabel *TFormProcent::Label1() const
{
    return ui->Label1;
}

QProgressBar *TFormProcent::ProgressBar1() const
{
    return ui->ProgressBar1;
}

bool TFormProcent::runJob(Transmission &transmission, int paceMs, const QString &caption,
                          const QString &label)
{
    // A running transmission is left alone, and neither title nor label changes.
    if (transmission.isRunning())
        return false;
    // A null caption keeps the previous title, while an empty one that is not null clears it.
    if (!caption.isNull())
        setWindowTitle(caption);
    if (!label.isNull())
        ui->Label1->setText(label);

    // The connections last for this job only.
    QObject job;
    connect(&transmission, &Transmission::progressChanged, &job,
            [this](int percent) { ui->ProgressBar1->setValue(percent); });
    connect(&transmission, &Transmission::finished, &job, [this] { accept(); });

    transmission.start(paceMs);
    exec();
    ui->ProgressBar1->setValue(0);
    return true;
}

// QDialog sends Escape and close requests here; doing nothing keeps the window up while the job
// runs.
void TFormProcent::reject()
{
}

void TFormProcent::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the whole frame, title bar included, within the area left free by taskbars.
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
