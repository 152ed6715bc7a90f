// The main window's daily automatic send and the simulation.

#include "ui/MainWindow.h"

#include "model/DutyList.h"
#include "sending/DailySend.h"
#include "sending/SendWording.h"
#include "sending/Simulation.h"
#include "sending/Transmission.h"
#include "ui/PictureButton.h"
#include "ui_MainWindow.h"

#include <QScopedValueRollback>

namespace {

// The buttons the simulation takes from the user while it runs.
QList<QWidget *> SimulationLockedButtons(const Ui::MainWindow &ui)
{
    return {ui.addDutyButton, ui.deleteDutyButton, ui.clearDutyButton, ui.saveListButton,
            ui.sendDutyButton, ui.sendTextButton, ui.ownDutyButton, ui.blankBoardButton};
}

} // namespace

void MainWindow::connectAutoSendHandlers()
{
    connect(m_dailySend, &DailySend::checkDue, this, [this] { checkDailySend(); });
    connect(m_simulation, &Simulation::tick, this, [this] { showNextSimulatedDuty(); });
    // Qt has already moved the check mark when triggered() arrives; put it
    // back, so that the handler sees the state before the click and sets the
    // mark itself, as it does when called directly.
    connect(ui->simulationAction, &QAction::triggered, this, [this](bool checked) {
        ui->simulationAction->setChecked(!checked);
        toggleSimulation();
    });
}

// The daily check, every 15 seconds (DailySend decides whether to send and
// what). Qt does not deliver the check timer's next tick while this handler
// still runs, so its own two passes are not interrupted by itself; the latch
// would hold if they were.
//
// The send counts only when both passes ended with every frame out; then the
// day is recorded. A send that lost a frame is tried again later (DailySend),
// its retries without error boxes: the status bar tells why and when.
void MainWindow::checkDailySend()
{
    const std::optional<DailySendJob> job =
        m_dailySend->check(m_settings, *m_dutyList, slotStates(), m_transmission->isRunning());
    if (!job)
        return;

    int failedFrames = 0;
    QString failure;
    {
        QObject counter;
        connect(m_transmission, &Transmission::frameFailed, &counter,
                [&](const QString &message, const QString &advice) {
                    if (failedFrames++ == 0)
                        failure = failureInShort(message, advice);
                });
        const QScopedValueRollback retry(m_dailyRetry, job->retry);
        const bool prepared =
            runJob(job->lines, SendKind::Automatic, false, job->ownDuty,
                   QStringLiteral("Inicjalizacja"), QStringLiteral("Trwa przygotowanie do wysyłania"));
        // Ended in the middle of a pass (the system ends the program): not
        // every frame went out.
        const bool sent = prepared && !m_transmission->isRunning()
                          && runJob(job->lines, SendKind::Automatic, true, job->ownDuty,
                                    QStringLiteral("Wysyłanie"),
                                    QStringLiteral("Proszę czekać trwa wysyłanie"))
                          && !m_transmission->isRunning();
        if (!sent && failedFrames == 0) {
            failedFrames = 1;
            failure = QStringLiteral("wysyłanie przerwane");
        }
    }
    if (failedFrames > 0) {
        m_dailySend->markFailed(failure);
        return;
    }

    // The day is recorded once the send has counted. A settings file that
    // refuses it is reported, but the send has been made and counts for this
    // run. LastSentDate stays as read at start-up: the run's record stands
    // for it.
    m_dailySend->markCounted();
    const FileResult recorded =
        m_ini.writeString(SettingsKey::Dyzur, SettingsKey::Ostatni, job->today.toLatin1());
    if (!recorded.ok())
        showError(recorded.text());
}

// The simulation is on while the menu item carries its check mark; with
// SimulationMinutes 0 it stays on after its single show, its timer stopped.
void MainWindow::toggleSimulation()
{
    const bool switchOn = !ui->simulationAction->isChecked();
    ui->simulationAction->setChecked(switchOn);
    // ownDutyButton comes back whatever the duty in the slots is.
    for (QWidget *button : SimulationLockedButtons(*ui))
        button->setEnabled(!switchOn);
    if (switchOn)
        m_simulation->start(m_settings.SimulationMinutes);
    else
        m_simulation->stop();
}

// One simulated send: the duty at the simulation's next index is shown and
// sent as "Wyświetl dyżur" sends it, then the index moves on, back to the
// first duty after the last. A tick that comes while a transmission runs (the
// simulation's timer also ticks in the progress dialog's event loop) is left
// out whole: the slots are not touched, the index stays, and the timer keeps
// its interval, so the duty is shown at the next tick.
void MainWindow::showNextSimulatedDuty()
{
    if (m_transmission->isRunning())
        return;

    m_simulation->scheduleNextTick();

    const int index = m_simulation->nextIndex();
    if (index >= 0 && index < m_dutyList->count()) {
        ui->dutyList->setItemIndex(index);
        showSelectedDuty();
        const QScopedValueRollback simulated(m_sendingSimulatedDuty, true);
        sendShownDuty();
    }

    m_simulation->moveOn(m_dutyList->count());
}
