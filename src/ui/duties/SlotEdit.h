#pragma once

#include "ui/controls/UpperCaseEdit.h"

class ListBox;
class QMimeData;

// One line slot of the main window (lineSlot1 to lineSlot16): an upper-case
// field of at most 20 typed characters in Arial, that also takes drops of items
// dragged from a list box. A disabled slot is no drop target.
class SlotEdit : public UpperCaseEdit
{
    Q_OBJECT

public:
    // Characters a line holds on the board, and so what can be typed.
    static constexpr int kLineLength = 20;

    explicit SlotEdit(QWidget *parent = nullptr);

    // Whether a drag from `data` may land on this slot: only while the slot is
    // enabled, and only when the drag came from a list box that still exists.
    bool acceptsDrag(const QMimeData *data) const;

signals:
    // A drag from `source` was dropped on this slot.
    void dropped(SlotEdit *slot, ListBox *source);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
