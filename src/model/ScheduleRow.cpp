/*
 * Turns the lists of affected places into warning texts, one per kind however many places share
 * it.
 */
#include "model/ScheduleRow.h"

QStringList ScheduleRow::warnings() const
{
    QStringList texts;
    if (!notOnList.isEmpty())
        texts.append(QStringLiteral("apteki nie ma na liście"));
    if (!ambiguous.isEmpty())
        texts.append(QStringLiteral("kilka aptek z listy zaczyna się tak samo"));
    if (!cut.isEmpty())
        texts.append(QStringLiteral("za długi tekst: koniec pominięty"));
    return texts;
}
