#pragma once

#include "model/rota/RotaDuties.h"
#include "model/rota/RotaPharmacies.h"
#include "model/rota/RotaSource.h"
#include "model/rota/RotaText.h"
#include "model/schedule/ScheduleImport.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

// A rota from its source into the preview's rows, read both ways when it
// could be either: as the program's own schedule table (ScheduleImport.h:
// a date column, a column per place) and as a published rota's text
// (RotaText.h). The reading that finds more duties is taken, the schedule
// table's on a tie; as a schedule table only the rows whose pharmacies are
// all on the list count, and a date that another row repeats (a published
// rota's second pharmacy of the night) counts against it. A .csv file is the
// schedule table alone.
struct RotaImportOptions
{
    ScheduleLayout layout;
    bool exactDateOnly = true; // [dyzur] zgodny
    int year = 0;              // the year when the text states none (RotaTextOptions)
};

struct RotaImport
{
    bool asRota = false;  // read as a published rota (else as a schedule table)
    ScheduleImport table; // !asRota: the schedule table's rows and telephones
    RotaReading reading;  // asRota: what the text says,
    RotaPharmacies pharmacies; // the pharmacies it names, with the user's choices,
    RotaDuties duties;         // and the duties they make
    // Why there is nothing to preview (one message); empty otherwise.
    QString error;

    bool ok() const { return error.isEmpty(); }
    // The rows for the preview.
    const std::vector<ScheduleRow> &rows() const { return asRota ? duties.rows : table.rows; }
};

RotaImport readRotaImport(const RotaSource &source, const std::vector<QByteArray> &pharmacyNames,
                          const RotaImportOptions &options);

// The duties made again after the user's choices in `import.pharmacies`
// (a shared name decided, board lines edited, a tick changed).
void remakeRotaDuties(RotaImport &import, const RotaImportOptions &options);

// What confirming adds besides the duties: the pharmacies the user keeps
// ticked "dodaj do listy aptek" (their list names), and the telephones the
// rota gives pharmacies that have none yet in `known` (by list name).
struct RotaListAdditions
{
    std::vector<QByteArray> pharmacies;
    std::map<QByteArray, QString> telephones;
};

class PharmacyTelephones;
RotaListAdditions rotaListAdditions(const RotaImport &import, quint8 boardKind, const PharmacyTelephones &known);
