/*
 * Fits three parts that depend on the count, the noun phrase, the date or date range and the
 * pronoun, into one Polish sentence.
 */
#include "model/duties/PrunedDuties.h"

#include "model/PolishPlural.h"

QString prunedDutiesText(int count, const QString &firstKey, const QString &lastKey)
{
    const QString duties = polishCount(count, QStringLiteral("dawny dyżur"), QStringLiteral("dawne dyżury"),
                                       QStringLiteral("dawnych dyżurów"));
    // A single duty shows firstKey alone, without lastKey.
    const QString dates = count == 1 ? firstKey : QStringLiteral("od %1 do %2").arg(firstKey, lastKey);
    return QStringLiteral("Z listy usunięto %1 (%2); zapisanie listy usunie %3 także z pliku.")
        .arg(duties, dates, count == 1 ? QStringLiteral("go") : QStringLiteral("je"));
}
