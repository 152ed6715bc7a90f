#pragma once

#include "model/duties/DutyList.h"
#include "model/files/FileResult.h"
#include "model/schedule/ScheduleLayout.h"

#include <QByteArray>
#include <QString>

#include <vector>

class PharmacyTelephones;

// The duty list as a schedule file that spreadsheets open and the import
// reads back to the same records: UTF-8 with a byte order mark (so that
// spreadsheets show the Polish letters), ";" between cells, CR LF after every
// row.
//
// Every duty is written whole: its date as stored ("RRRR-MM-DD", a year
// below 1000 with zeros in front, 29 February of any year), all of its
// sixteen lines exactly (spaces that centre a line, small letters), and
// "tak" in the last column for an own duty.
//
// With two lines per pharmacy the header is "data;apteka 1;…;apteka N;dyżur
// własny" and each place's cell holds its two lines as written, parted by a
// line end (also when the second is empty; a place with both lines empty is
// an empty cell); the import takes such a cell as it stands. With one line
// per pharmacy the columns are "linia 1"…"linia N", one board line each,
// which the import also takes as they stand. N is the number of places of
// the slot layout, or more when a duty has text beyond them (a duty made
// under a larger layout). Cells holding ";", a quote, a line end or a space
// at either end are quoted; a cell a spreadsheet would run as a formula
// starts with an apostrophe (ScheduleCell.h).
QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout);

// The same with one more column after "dyżur własny", titled "telefon": the
// numbers of the duty's pharmacies (telefony.txt), one a line in the order of
// the places (the first line for place 1 ...), a place without a number or
// naming no entry of `pharmacyNames` (lista.apt's names, looked up as
// PharmacyTelephones::telephoneOfPlace does) an empty line, empty lines at
// the end left out; a cell of one number for a duty of one pharmacy, written
// after an apostrophe so that spreadsheets keep it as text
// (telephonesForSpreadsheet, ScheduleCell.h). The import reads the column
// back (ScheduleImport.h) and takes the duties' cells exactly as without it.
QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout,
                       const std::vector<QByteArray> &pharmacyNames, const PharmacyTelephones &telephones);

// Writes scheduleCsv to `path` through writeFileSafely.
FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout);
FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout,
                              const std::vector<QByteArray> &pharmacyNames, const PharmacyTelephones &telephones);
