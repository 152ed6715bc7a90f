/*
 * Maps names and places onto board slots under one rule shared by the three functions: a
 * linesPerPharmacy of 1 means single slots, any other value means pairs.
 */
#include "model/duties/SlotDrop.h"

#include "model/pharmacies/NameLayout.h"
#include "model/duties/SlotLayout.h"

SlotDrop DropNameOnSlot(quint8 boardKind, qint32 linesPerPharmacy, int slot, const QByteArray &name)
{
    const BoardLines lines = SplitNameForDrop(boardKind, name);
    SlotDrop drop;
    if (linesPerPharmacy == 1) {
        drop.firstSlot = slot;
        drop.texts[0] = lines.First;
        return drop;
    }
    // Pairs start on odd slots: slot 6 gives 5, slot 5 stays 5.
    drop.firstSlot = slot % 2 == 1 ? slot : slot - 1;
    drop.slotCount = 2;
    drop.texts[0] = lines.First;
    drop.texts[1] = lines.Second;
    return drop;
}

int PlaceCount(qint32 linesPerPharmacy, quint8 pharmacyCount)
{
    const int enabled = EnabledSlotCount(linesPerPharmacy, pharmacyCount);
    // EnabledSlotCount is even, so halving loses nothing.
    return linesPerPharmacy == 1 ? enabled : enabled / 2;
}

int PlaceFirstSlot(qint32 linesPerPharmacy, int place)
{
    return linesPerPharmacy == 1 ? place : 2 * place - 1;
}
