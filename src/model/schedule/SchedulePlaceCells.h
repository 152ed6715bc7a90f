#pragma once

#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/ScheduleRow.h"

#include <QByteArray>
#include <QString>

// How the cells of a schedule's row go onto the places of its duty, as
// ScheduleImport.h tells: a cell holding a line end as the place's board
// lines written out, any other as a pharmacy name dropped on the place; and
// the numbers of the "telefon" column to the list entries the places name.

// Whether a cell holds a line end, and so a place's board lines as written.
bool holdsLineEnd(const QString &cell);

// Stores `text` as line `slot` of place `place`; a text longer than a line
// marks the place cut.
void putBoardLine(ScheduleRow &row, int place, int slot, const QByteArray &text);

// Puts a cell that is not blank onto place `place` (1-based).
void putCellOnPlace(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout,
                    const PharmacyIndex &pharmacies);

// The "telefon" cell: line p is the number of place p, which goes to the
// list entry the place's lines name (the export finds it the same way). A
// number may start with the apostrophe that keeps it as text in a
// spreadsheet (telephoneFromSpreadsheet).
void readPlaceTelephones(ScheduleRow &row, const QString &cell, const ScheduleLayout &layout,
                         const PharmacyIndex &pharmacies);
