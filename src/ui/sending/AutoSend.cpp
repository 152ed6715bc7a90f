#include "ui/sending/AutoSend.h"

#include "model/ListStore.h"
#include "model/settings/SendTime.h"
#include "model/settings/SettingsStore.h"
#include "sending/DailySend.h"
#include "sending/FailedSend.h"
#include "sending/SendWording.h"
#include "sending/Simulation.h"
#include "sending/Transmission.h"
#include "ui/sending/BoardSender.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MaskEdit.h"

#include <QAction>

AutoSend::AutoSend(const WindowContext &context, const Controls &controls, DutyEditor &editor,
                   BoardSender &sender)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
    , m_sender(sender)
    , m_dailySend(new DailySend(context.clock, this))
    , m_simulation(new Simulation(context.clock, this))
{
    connect(m_dailySend, &DailySend::checkDue, this, [this] { checkDailySend(); });
    connect(m_simulation, &Simulation::tick, this, [this] { showNextSimulatedDuty(); });
    // Qt has already moved the check mark when triggered() arrives; put it
    // back, so that the handler sees the state before the click and sets the
    // mark itself, as it does when called directly.
    connect(controls.simulationAction, &QAction::triggered, this, [this](bool checked) {
        m_controls.simulationAction->setChecked(!checked);
        toggleSimulation();
    });
    // Enter stores the time as leaving the field does; the next daily check
    // goes by it.
    connect(controls.sendTimeEdit, &MaskEdit::exited, this, [this] { storeSendTime(); });
    connect(controls.sendTimeEdit, &MaskEdit::confirmed, this, [this] { storeSendTime(); });
}

void AutoSend::start()
{
    m_simulation->stop();
    m_dailySend->start();
}

void AutoSend::showSendTime()
{
    const Settings &settings = context().settings.settings();
    QString timeError;
    m_controls.sendTimeEdit->setText(SetTimeText(settings.SendHour, settings.SendMinute, &timeError));
    if (!timeError.isEmpty())
        emit failed(timeError);
}

void AutoSend::stop()
{
    m_simulation->stop();
    m_dailySend->stop();
    storeSendTime();
}

bool AutoSend::storeSendTime()
{
    const SendTime time = ParseSendTimeText(m_controls.sendTimeEdit->maskedText());
    Settings &settings = context().settings.settings();
    settings.SendHour = time.Hour;
    settings.SendMinute = time.Minute;
    const bool stored = writeSetting(SettingsKey::Dyzur, SettingsKey::Godzina, time.Hour)
                        && writeSetting(SettingsKey::Dyzur, SettingsKey::Minuta, time.Minute);
    if (stored)
        m_controls.sendTimeEdit->setText(FormatSendTimeText(time));
    emit sendTimeStored();
    return stored;
}

// The daily check, every 15 seconds (DailySend decides whether to send and
// what). Qt does not deliver the check timer's next tick while this handler
// still runs, so its own two passes are not interrupted by itself; the latch
// would hold if they were.
//
// The send counts only when both passes ended with every frame out; then the
// day is recorded. A send that lost a frame is tried again later (DailySend),
// its retries without error boxes: the status bar tells why and when.
void AutoSend::checkDailySend()
{
    SettingsStore &store = context().settings;
    const std::optional<DailySendJob> job = m_dailySend->check(
        store.settings(), context().lists.duties(), m_editor.slotStates(), m_sender.isRunning());
    if (!job)
        return;

    // Both passes' failures, told in one box when the day's first try fails.
    std::vector<SendPass> passes(2);
    int failedFrames = 0;
    QString failure;
    {
        QObject counter;
        std::size_t pass = 0;
        connect(&m_sender.transmission(), &Transmission::frameFailed, &counter,
                [&](const QString &message, const QString &advice) {
                    if (failedFrames++ == 0)
                        failure = failureInShort(message, advice);
                    passes[pass].failures.append({message, advice});
                });
        const JobOrigin origin{false, job->retry};
        const bool prepared = m_sender.runJob(job->lines, SendKind::Automatic, false, job->ownDuty, origin,
                                              QStringLiteral("Inicjalizacja"),
                                              QStringLiteral("Trwa przygotowanie do wysyłania"));
        passes[0].frames = m_sender.transmission().job().lineCount;
        pass = 1;
        // Ended in the middle of a pass (the system ends the program): not
        // every frame went out.
        const bool sent = prepared && !m_sender.isRunning()
                          && m_sender.runJob(job->lines, SendKind::Automatic, true, job->ownDuty, origin,
                                             QStringLiteral("Wysyłanie"),
                                             QStringLiteral("Proszę czekać trwa wysyłanie"))
                          && !m_sender.isRunning();
        passes[1].frames = m_sender.transmission().job().lineCount;
        if (!sent && failedFrames == 0) {
            failedFrames = 1;
            failure = QStringLiteral("wysyłanie przerwane");
        }
    }
    if (failedFrames > 0) {
        m_dailySend->markFailed(failure);
        // The first try of the day is told in a box; its retries only in
        // the status bar.
        const QString text = failedSendText(SendKind::Automatic, passes,
                                            m_dailySend->news().retryAt.value_or(QDateTime()));
        if (job->retry == 0 && !text.isEmpty())
            emit failed(text);
        return;
    }

    // The duty date is recorded once the send has counted. A settings file
    // that refuses it is reported, but the send has been made and counts for
    // this run. LastSentDate stays as read at start-up: the run's record
    // stands for it.
    m_dailySend->markCounted();
    const FileResult recorded =
        store.ini().writeString(SettingsKey::Dyzur, SettingsKey::Ostatni, job->dutyDate.toLatin1());
    if (!recorded.ok())
        emit failed(recorded.text());
}

// The simulation is on while the menu item carries its check mark; with
// SimulationMinutes 0 it stays on after its single show, its timer stopped.
void AutoSend::toggleSimulation()
{
    const bool switchOn = !m_controls.simulationAction->isChecked();
    m_controls.simulationAction->setChecked(switchOn);
    // ownDutyButton comes back whatever the duty in the slots is.
    for (QWidget *button : std::as_const(m_controls.lockedButtons))
        button->setEnabled(!switchOn);
    if (switchOn)
        m_simulation->start(context().settings.settings().SimulationMinutes);
    else
        m_simulation->stop();
}

// One simulated send: the duty at the simulation's next index is shown and
// sent as "Wyświetl dyżur" sends it, then the index moves on, back to the
// first duty after the last. A tick that comes while a transmission runs (the
// simulation's timer also ticks in the progress dialog's event loop) is left
// out whole: the slots are not touched, the index stays, and the timer keeps
// its interval, so the duty is shown at the next tick.
void AutoSend::showNextSimulatedDuty()
{
    if (m_sender.isRunning())
        return;

    m_simulation->scheduleNextTick();

    const DutyList &duties = context().lists.duties();
    const int index = m_simulation->nextIndex();
    if (index >= 0 && index < duties.count()) {
        m_controls.dutyList->setItemIndex(index);
        m_editor.showSelectedDuty();
        m_sender.sendShownDuty(true);
    }

    m_simulation->moveOn(duties.count());
}
