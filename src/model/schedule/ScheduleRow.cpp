/*
 * Tells whether a duty has any visible text, and turns the findings stored in a schedule row into
 * Polish warnings. The findings are filled in elsewhere; nothing is checked again here.
 */
#include "model/schedule/ScheduleRow.h"

#include <algorithm>

bool ScheduleRow::hasText(const DutyRecord &record)
{
    return std::any_of(record.Lines.cbegin(), record.Lines.cend(), [](const DutyLine &line) {
        const QByteArrayView text = line.view();
        // Only the space character counts as blank, so a tab would make the line count as text.
        return std::any_of(text.begin(), text.end(), [](char c) { return c != ' '; });
    });
}

// The conditions are independent: a row can give several texts, in this fixed order, or none. The
// place numbers are not part of the texts.
QStringList ScheduleRow::warnings() const
{
    QStringList texts;
    if (empty)
        texts.append(QStringLiteral("pusty dyżur: tablica niczego nie pokaże"));
    if (sameDateLine > 0)
        texts.append(QStringLiteral("ta data jest już w wierszu %1 pliku").arg(sameDateLine));
    if (noLeapDay)
        texts.append(QStringLiteral("w tym roku nie ma 29 lutego"));
    if (noSuchDay)
        texts.append(QStringLiteral("nie ma takiej daty w kalendarzu: wejdzie tak, jak ją zapisano"));
    // The same field serves two cases: a header reports a whole column of weekday names, a duty
    // row a single cell.
    if (!weekdayPlaces.isEmpty())
        texts.append(header ? QStringLiteral("kolumna apteki z samymi dniami tygodnia")
                            : QStringLiteral("dzień tygodnia zamiast apteki"));
    if (!notOnList.isEmpty())
        texts.append(QStringLiteral("apteki nie ma na liście"));
    if (!ambiguous.isEmpty())
        texts.append(QStringLiteral("kilka aptek z listy zaczyna się tak samo"));
    if (!cut.isEmpty())
        texts.append(QStringLiteral("za długi tekst: koniec pominięty"));
    if (!badTelephones.isEmpty())
        texts.append(QStringLiteral("zły numer telefonu: pominięty"));
    if (!beyondLayout.isEmpty())
        texts.append(QStringLiteral("apteki poza miejscami z ustawień (pola ich nie pokażą)"));
    return texts;
}
