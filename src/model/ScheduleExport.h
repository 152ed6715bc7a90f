#pragma once

#include "model/DutyList.h"
#include "model/FileResult.h"
#include "model/ScheduleLayout.h"

#include <QByteArray>
#include <QString>

// The duty list as a schedule file that spreadsheets open and the import
// reads back: UTF-8 with a byte order mark (so that spreadsheets show the
// Polish letters), ";" between cells, CR LF after every row.
//
// The header row is "data;apteka 1;…;apteka N;dyżur własny". N is the number
// of places of the slot layout, or more when a duty has text on places beyond
// it (a duty made under a larger layout): no line of any duty is left out.
// Then one row per duty in list order (by date): the date as "RRRR-MM-DD"
// (a year below 1000 with zeros in front, where the list's key has blanks);
// each place's lines joined as the name dialogs compose a name (the first
// line padded with spaces to 20 characters, then the second), trailing spaces
// removed, so that the import puts them back as a dropped name; "tak" in the
// last column for an own duty. Cells holding ";", a quote, a line end or a
// leading space are quoted.
QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout);

// Writes scheduleCsv to `path` through writeFileSafely.
FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout);

// The text of place `place` (1-based) of a record as its cell holds it, in
// Windows-1250.
QByteArray placeCellText(const DutyRecord &record, const ScheduleLayout &layout, int place);
