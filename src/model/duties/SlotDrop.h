#pragma once

#include <QByteArray>
#include <QtGlobal>

// Where a pharmacy name goes when it lands on the line slots, by drag and drop
// or from a schedule: with one line per pharmacy the slot it lands on gets the
// name's first board line; otherwise the slot's pair (slots 2k-1 and 2k) gets
// both lines, whichever of the two it landed on. The lines are those of
// SplitNameForDrop (NameLayout.h).
struct SlotDrop
{
    int firstSlot = 1; // 1..16
    int slotCount = 1; // 1 or 2
    QByteArray texts[2]; // texts[i] goes into slot firstSlot + i
};

// A drop of `name` on slot `slot` (1..16). `linesPerPharmacy` is the setting
// LinesPerPharmacy ([apteki] tryb): 1 fills one slot, any other value a pair,
// as the drop has always done.
SlotDrop DropNameOnSlot(quint8 boardKind, qint32 linesPerPharmacy, int slot, const QByteArray &name);

// The places a duty offers, one pharmacy each: every enabled slot with one
// line per pharmacy, every enabled pair otherwise (EnabledSlotCount, so whole
// pairs: three pharmacies of one line give four places). 0 to 16.
int PlaceCount(qint32 linesPerPharmacy, quint8 pharmacyCount);

// The first slot of place `place` (1-based): the place itself with one line
// per pharmacy, otherwise the first slot of pair `place`.
int PlaceFirstSlot(qint32 linesPerPharmacy, int place);
