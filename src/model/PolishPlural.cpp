/*
 * Picks the noun form from the count's last digits and puts the number before it.
 */
#include "model/PolishPlural.h"

QString polishCount(int count, const QString &one, const QString &few, const QString &many)
{
    const int lastDigit = count % 10;
    const int lastTwo = count % 100;
    // 22 takes few; 12 and 112 end in 12 and take many, as do 0 and 21.
    const QString &noun = count == 1                                                           ? one
                          : lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14) ? few
                                                                                                : many;
    return QString::number(count) + u' ' + noun;
}
