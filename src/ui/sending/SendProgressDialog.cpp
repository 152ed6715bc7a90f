/*
 * Keeps the user in a modal dialog while a transmission runs. runJob starts the transmission and
 * enters exec(), whose event loop delivers the progress, and the finished signal accepts the
 * dialog and lets runJob return.
 */
#include "ui/sending/SendProgressDialog.h"

#include "ui/controls/ScreenFit.h"
#include "sending/Transmission.h"
#include "ui_SendProgressDialog.h"

#include <QScreen>

SendProgressDialog::SendProgressDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::SendProgressDialog>())
{
    ui->setupUi(this);
    // A title bar without any button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

SendProgressDialog::~SendProgressDialog() = default;

QLabel *SendProgressDialog::messageLabel() const
{
    return ui->messageLabel;
}

QProgressBar *SendProgressDialog::progressBar() const
{
    return ui->progressBar;
}

bool SendProgressDialog::runJob(Transmission &transmission, int paceMs, const QString &caption,
                          const QString &label)
{
    if (transmission.isRunning())
        return false;
    // The test is for null, not for empty: QString() keeps the old title, while an empty literal
    // would clear it.
    if (!caption.isNull())
        setWindowTitle(caption);
    if (!label.isNull())
        ui->messageLabel->setText(label);

    // The connections last for this job only.
    QObject job;
    // The local object is the connections' context, so they go when it is destroyed on return;
    // without it every run would add another pair.
    connect(&transmission, &Transmission::progressChanged, &job,
            [this](int percent) { ui->progressBar->setValue(percent); });
    connect(&transmission, &Transmission::finished, &job, [this] { accept(); });

    // The end of the job has to be signalled from inside exec(): an accept() before it would be
    // lost, as exec() shows the dialog again.
    transmission.start(paceMs);
    exec();
    ui->progressBar->setValue(0);
    return true;
}

// QDialog sends both Escape and a close request here, so the empty body keeps exec() running.
void SendProgressDialog::reject()
{
}

void SendProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
        keepOnScreen(this);
    }
}
