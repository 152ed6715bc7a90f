// The main window's daily automatic send and the simulation.

#include "ui/MainWindow.h"

#include "model/DutyList.h"
#include "model/TodaysDuty.h"
#include "sending/Clock.h"
#include "sending/Transmission.h"
#include "ui/PictureButton.h"
#include "ui_MainWindow.h"

#include <QTimer>

#include <limits>

namespace {

// The simulation's first show comes this long after it is switched on.
constexpr int kSimulationFirstTickMs = 2500;

// Timer2's interval in program milliseconds for `minutes` between simulated
// sends, or 0 when the simulation sends no more (0 or fewer minutes). A count
// too large for a timer waits as long as a timer can.
int SimulationIntervalMs(qint32 minutes)
{
    if (minutes <= 0)
        return 0;
    const qint64 ms = qint64(minutes) * 60000;
    return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(ms);
}

// The buttons the simulation takes from the user while it runs.
QList<QWidget *> SimulationLockedButtons(const Ui::MainWindow &ui)
{
    return {ui.BitBtn1, ui.BitBtn2, ui.BitBtn3, ui.BitBtn4,
            ui.BitBtn5, ui.BitBtn6, ui.BitBtn7, ui.BitBtn18};
}

} // namespace

void MainWindow::connectAutoSendHandlers()
{
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    // Qt has already moved the check mark when triggered() arrives; put it
    // back, so that the handler sees the state before the click and sets the
    // mark itself, as it does when called directly.
    connect(ui->Symulacja1, &QAction::triggered, this, [this](bool checked) {
        ui->Symulacja1->setChecked(!checked);
        Symulacja1Click();
    });
}

// The daily check, every 15 seconds. It also runs inside the progress
// dialog's event loop while another sender's job is on the line (a manual
// send, the simulation): BeginAutoSend keeps a due period to one send and
// holds back a send that falls due during a job until the first check after
// it. (Qt does not deliver Timer3's next tick while this handler still runs,
// so its own two passes are not interrupted by itself; the latch would hold
// if they were.)
void MainWindow::Timer3Timer()
{
    const QDateTime now = m_clock.now();
    const bool due = IsAutoSendDue(settings.SendHour, settings.SendMinute, now,
                                   settings.SendAtHour, settings.LastSentDate,
                                   autoSend.sentThisRun);
    if (BeginAutoSend(autoSend, due, transmission().isRunning()) != AutoSendStep::Proceed)
        return;

    // No duty for today: nothing is recorded and the latch stays set, so the
    // check does not look again until the send stops being due.
    const QString today = now.date().toString(Qt::ISODate);
    const int index = FindTodaysDuty(dutyList(), today, settings.ExactDateOnly);
    if (index < 0)
        return;

    // Both passes send these lines; the list is not read again in between.
    const DutyRecord &record = dutyList().record(index);
    JobLines job;
    for (int k = 1; k <= 16; ++k)
        job.Lines[k - 1] = record.line(k);
    // Only the pairs the slot layout offers now, whatever the duty holds.
    job.LineCount = SentLineCount(job.Lines, slotStates());
    const quint8 ownDuty = record.OwnDuty;

    // The day is recorded before anything is sent; a settings file that
    // refuses it sends nothing and leaves the latch set for this due period.
    // LastSentDate stays as read at start-up: sentThisRun stands for it.
    const FileResult recorded =
        m_ini.writeString(SettingsKey::Dyzur, SettingsKey::Ostatni, today.toLatin1());
    if (!recorded.ok()) {
        showError(recorded.error);
        return;
    }
    autoSend.sentThisRun = true;

    RunJob(job, SendKind::Automatic, false, ownDuty, QStringLiteral("Inicjalizaja"),
           QStringLiteral("Trwa przygotowanie do wysyłania"));
    RunJob(job, SendKind::Automatic, true, ownDuty, QStringLiteral("Wysyłanie"),
           QStringLiteral("Proszę czekać trwa wysyłanie"));
}

// The simulation is on while the menu item carries its check mark; with
// SimulationMinutes 0 it stays on after its single show, Timer2 stopped.
void MainWindow::Symulacja1Click()
{
    const bool switchOn = !ui->Symulacja1->isChecked();
    ui->Symulacja1->setChecked(switchOn);
    SimulationInterval = switchOn ? settings.SimulationMinutes : 0;
    // BitBtn7 comes back whatever the duty in the slots is.
    for (QWidget *button : SimulationLockedButtons(*ui))
        button->setEnabled(!switchOn);
    if (switchOn) {
        Timer2->setInterval(m_clock.timerInterval(kSimulationFirstTickMs));
        Timer2->start();
        SimulationIndex = 0;
    } else {
        Timer2->stop();
    }
}

// One simulated send: the duty at SimulationIndex is shown and sent as
// "Wyświetl dyżur" sends it, then the index moves on, back to the first duty
// after the last. A tick that comes while a transmission runs (Timer2 also
// ticks in the progress dialog's event loop) is left out whole: the slots
// are not touched, the index stays, and Timer2 keeps its interval, so the
// duty is shown at the next tick.
void MainWindow::Timer2Timer()
{
    if (transmission().isRunning())
        return;

    const int intervalMs = SimulationIntervalMs(SimulationInterval);
    if (intervalMs > 0)
        Timer2->setInterval(m_clock.timerInterval(intervalMs));
    else
        Timer2->stop();

    if (SimulationIndex >= 0 && SimulationIndex < dutyList().count()) {
        ui->ListBox2->setItemIndex(SimulationIndex);
        ListBox2Click();
        BitBtn5Click();
    }

    if (SimulationIndex < dutyList().count() - 1)
        ++SimulationIndex;
    else
        SimulationIndex = 0;
}
