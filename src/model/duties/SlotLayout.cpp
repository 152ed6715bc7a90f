/*
 * Turns the two settings into an even slot count, rounding an odd product up.
 */
#include "model/duties/SlotLayout.h"

int EnabledSlotCount(qint32 linesPerPharmacy, quint8 pharmacyCount)
{
    const auto p = static_cast<quint8>(pharmacyCount * static_cast<quint8>(linesPerPharmacy));
    if (p == 0 || p > 16)
        return 0;
    return 2 * ((p + 1) / 2);
}
