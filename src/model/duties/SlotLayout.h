#pragma once

#include <QtGlobal>

// How many of the sixteen line slots a duty offers: slots 1 to the returned
// number are enabled, always whole pairs. p = PharmacyCount x LinesPerPharmacy,
// both taken as bytes with the low eight bits of the product kept; p of 1 or 2
// gives 2 slots, 3 or 4 gives 4, ... 15 or 16 gives 16; p of 0 or above 16
// gives none.
int EnabledSlotCount(qint32 linesPerPharmacy, quint8 pharmacyCount);
