#pragma once

#include "model/duties/DutyRecord.h"
#include "model/settings/Settings.h"
#include "model/duties/SlotDrop.h"

#include <QByteArray>
#include <QtGlobal>

// The settings a schedule is read, made and written by: the slot layout
// ([apteki] tryb and ilosc) decides the places of a duty, and the board kind
// ([wyswietlacz] przesuwany) how a pharmacy name splits into its lines.
struct ScheduleLayout
{
    qint32 linesPerPharmacy = 2;
    quint8 pharmacyCount = 2;
    quint8 boardKind = 0;

    static ScheduleLayout of(const Settings &settings)
    {
        return {settings.LinesPerPharmacy, settings.PharmacyCount, settings.BoardKind};
    }

    // Pharmacies per duty: the columns after the date (PlaceCount).
    int places() const { return PlaceCount(linesPerPharmacy, pharmacyCount); }

    // Board lines per place: 1 or 2.
    int linesPerPlace() const { return linesPerPharmacy == 1 ? 1 : 2; }

    // The slot (1..16) of line `i` (0-based, below linesPerPlace()) of place
    // `place` (1-based).
    int slotOf(int place, int i) const { return PlaceFirstSlot(linesPerPharmacy, place) + i; }

    // Puts `name` onto place `place` of the record as a drop on the place's
    // first slot puts it into the slots (DropNameOnSlot).
    void dropName(DutyRecord &record, int place, const QByteArray &name) const
    {
        const SlotDrop drop = DropNameOnSlot(boardKind, linesPerPharmacy, slotOf(place, 0), name);
        for (int i = 0; i < drop.slotCount; ++i)
            record.setLine(drop.firstSlot + i, drop.texts[i]);
    }
};
