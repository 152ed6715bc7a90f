#pragma once

#include "ui/WindowPart.h"

#include <QList>

class BoardSender;
class DailySend;
class DutyEditor;
class ListBox;
class MaskEdit;
class QAction;
class Simulation;

// The sends nobody asks for: the daily send of the duty on now (its check timer,
// "dailyCheckTimer", decides when and what: DailySend), the send time it is
// made at (sendTimeEdit, [dyzur] godzina and minuta, stored when the field
// is left or Enter is pressed in it), and the hidden
// simulation (simulationAction "Symulacja", its timer "simulationTimer"),
// which shows and sends the duties of the list one after another and takes
// the buttons of `lockedButtons` from the user while it runs. Both timers are
// stopped as created; start() starts the daily check.
class AutoSend : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        MaskEdit *sendTimeEdit = nullptr;
        QAction *simulationAction = nullptr;
        ListBox *dutyList = nullptr;
        // The buttons the simulation disables while it runs.
        QList<QWidget *> lockedButtons;
    };

    // `editor` and `sender` must outlive the part.
    AutoSend(const WindowContext &context, const Controls &controls, DutyEditor &editor,
             BoardSender &sender);

    const DailySend &dailySend() const { return *m_dailySend; }
    const Simulation &simulation() const { return *m_simulation; }

    // Start-up: the simulation off, the daily check running.
    void start();
    // Start-up: the stored send time shown (one that is not a time is
    // reported).
    void showSendTime();
    // Shutdown: both timers stop and the send time typed is stored.
    void stop();

    // Stores the send time typed into sendTimeEdit; false (after `failed`)
    // when the settings file refused it.
    bool storeSendTime();

    // The daily check: sends the duty on now when it is due (DailySend).
    void checkDailySend();
    // "Symulacja" on or off.
    void toggleSimulation();
    // The simulation's tick: the next duty of the list shown and sent.
    void showNextSimulatedDuty();

signals:
    // The send time has been stored, changed or not.
    void sendTimeStored();

private:
    Controls m_controls;
    DutyEditor &m_editor;
    BoardSender &m_sender;
    DailySend *m_dailySend = nullptr;
    Simulation *m_simulation = nullptr;
};
