#pragma once

#include "sending/SendCommands.h"
#include "ui/WindowPart.h"

#include <array>

class ListBox;
class MaskEdit;
struct DutyRecord;
class PictureButton;
class QAbstractButton;
class QAction;
class SlotEdit;

// The duty being edited: the sixteen line slots (lineSlot1..lineSlot16), the
// date field as a duty shows it (startDateEdit), the own-duty flag the duty is
// stored and sent with, which goes with ownDutyButton "Dyżur własny" being
// enabled, and the changed-duty mark of sendDutyButton "Wyświetl dyżur".
//
// It shows the duty selected in dutyList (a click, or the selection moved by
// a key), empties the slots ("Wyczyść dyżur", clearDutyButton and
// clearDutyAction), puts in the own-duty text (ownDutyButton) and takes
// pharmacies dragged from a list box onto a slot.
//
// `changed` is emitted whenever what the board would show of the duty may
// have changed: a slot's text or enabled state, or the own-duty flag.
class DutyEditor : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        std::array<SlotEdit *, 16> lineSlots{};
        MaskEdit *startDateEdit = nullptr;
        ListBox *dutyList = nullptr;
        QAbstractButton *ownDutyButton = nullptr;
        PictureButton *sendDutyButton = nullptr;
        QAbstractButton *clearDutyButton = nullptr;
        QAction *clearDutyAction = nullptr;
        // Checked while the simulation runs.
        QAction *simulationAction = nullptr;
    };

    DutyEditor(const WindowContext &context, const Controls &controls);

    // Line slot k, 1 to 16.
    SlotEdit *lineSlot(int k) const { return m_controls.lineSlots.at(k - 1); }
    const std::array<SlotEdit *, 16> &lineSlots() const { return m_controls.lineSlots; }

    // The texts of the sixteen slots in Windows-1250, and which are enabled.
    LineTexts slotTexts() const;
    SlotStates slotStates() const;

    // The duty in the slots is the pharmacy's own duty (1) or not (0).
    quint8 ownDutyShown() const { return m_ownDutyShown; }

    // Shows the selected duty in the date field and the slots, with its
    // own-duty flag; ownDutyButton is enabled for a duty that is not the own
    // duty while the simulation is off.
    void showSelectedDuty();
    // "Wyczyść dyżur": empties the slots and takes the selection off the
    // duty list, so that no duty is selected that the slots do not show; the
    // duty is not the own duty.
    void clearDuty();
    // The slots hold `record` as showing it put it there: its sixteen lines
    // and its own-duty flag, nothing typed over them since.
    bool showsDuty(const DutyRecord &record) const;
    // "Dyżur własny": the own-duty text into slots 1..4; the duty is the own
    // duty and ownDutyButton is disabled.
    void insertOwnDuty();
    // Start-up: the duty is not the own duty and ownDutyButton is enabled.
    void forgetOwnDuty();
    // Enables the first `count` slots and disables the others; what the
    // slots hold stays, so the duty shown stays the one selected (a disabled
    // slot shows its line greyed, and it is not sent).
    void layOutSlots(int count);
    // A pharmacy dropped on a slot: its first board line goes into that slot,
    // or, with two lines per pharmacy, its two lines into the slot pair the
    // slot belongs to. The duty in the slots is then no longer the own duty,
    // and "Wyświetl dyżur" is marked until it next sends; both happen even
    // when the list has nothing selected and the drop itself fails.
    void dropPharmacy(SlotEdit *slot, ListBox *source);

    // The changed-duty mark of sendDutyButton: caption in pure red
    // (255, 0, 0), bold, picture margin 5. Without it: caption in the window
    // text colour, not bold, margin 10.
    void setChangedDutyMark(bool on);
    bool hasChangedDutyMark() const;

signals:
    void changed();

private:
    // The own-duty flag and ownDutyButton together.
    void setOwnDuty(quint8 flag, bool buttonEnabled);

    Controls m_controls;
    quint8 m_ownDutyShown = 0;
};
