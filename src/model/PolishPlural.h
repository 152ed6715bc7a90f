#pragma once

#include <QString>

// A count with its noun in the Polish plural that the count takes:
// "1 linia", "2 linie", "5 linii", "12 linii", "22 linie". `one` follows 1,
// `few` 2-4 (and 22-24, 32-34, … but not 12-14), `many` every other count.
QString polishCount(int count, const QString &one, const QString &few, const QString &many);
