#pragma once

#include "model/DutyRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// One duty of a schedule, read from a file or made by the rota generator,
// before it goes into the duty list: what the preview shows and what is added.
struct ScheduleRow
{
    int line = 0; // the file's line the row starts on; 0 for a generated row
    // The date as the file writes it (trimmed), for a row whose date is
    // wrong; a good row's date is the record's.
    QString dateText;
    // The duty: its date, lines and own-duty flag, exactly as it will be
    // stored. Only meaningful when the row has no error.
    DutyRecord record;
    // Why the row cannot be added, for the user ("wiersz 7: nie ma takiej
    // daty 30.02.2027"); empty for a good row.
    QString error;

    // Places (1-based) whose cell named no pharmacy of the list and went in
    // as typed, upper-cased: the row is still added.
    QList<int> notOnList;
    // Places whose cell is the first line of several different pharmacies of
    // the list, so it went in as typed.
    QList<int> ambiguous;
    // Places whose typed text was longer than the place holds; the end was
    // left out.
    QList<int> cut;

    bool ok() const { return error.isEmpty(); }

    // The warnings of a good row, one text each: "apteki nie ma na liście",
    // "kilka aptek z listy zaczyna się tak samo", "za długi tekst: koniec pominięty".
    QStringList warnings() const;
};
