#pragma once

#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/ScheduleRow.h"
#include "model/schedule/TableRow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <vector>

// A schedule read into duties for the import's preview, from a CSV file (see
// CsvReader.h) or from any table of cells (TableRow.h). Nothing here touches
// the duty list (see SchedulePreview.h).
//
// Columns: the duty's start date (the forms of ScheduleDate.h, two-digit
// years included; whether slash dates write the day or the month first is
// read from the table as a whole), then one cell per place of the slot
// layout (ScheduleLayout::places()), in order, also beyond the layout's
// places up to the sixteen lines a duty holds. Above the first duty the
// table may have a header and title rows, after blank rows
// (ScheduleHeading.h): both are shown and never added. The header's titles
// and the duties' cells tell what each column holds (ScheduleColumns.h): a
// column titled "dyżur własny" holds "tak" for an own duty (nothing or "nie"
// otherwise), one titled "linia N" holds board line N as written, a weekday
// column is left out. Rows whose cells are all blank are skipped wherever
// they stand, as spreadsheets write them below a table.
//
// A date the calendar lacks but the duty list holds (31.02, 31.04, in the
// list's own form any month and day) is read as written, with a warning, so
// that every duty the export writes comes back.
//
// A cell holding a line end holds a place's two board lines as written: the
// text before the first line end and the text after it, kept exactly, spaces
// too (the export writes every place so). Any other cell goes onto its place
// as a pharmacy name dropped there (DropNameOnSlot): a cell that finds an
// entry of the pharmacy list (PharmacyIndex: also "name, address", without
// Polish marks) uses that entry's text; any other is used as typed,
// upper-cased, without the spaces at its end, parted at its last space or
// comma within the first line when longer than a line, and the row notes the
// place as not on the list. A line longer than 20 characters is cut, with a
// warning. A cell starting with an apostrophe before "=", "+", "-", "@" or
// another apostrophe loses that apostrophe (ScheduleCell.h). A cell of
// spaces alone leaves its place empty; such cells after the last filled one
// are no places at all. A name cell that is a weekday's name is noted
// (weekdayPlaces), on the first place it makes the row an error.
//
// A column titled "telefon" (as the export writes it with the numbers) holds
// the telephones of the row's places, one a line in the order of the places;
// an empty line is no number, an apostrophe in front of a number is taken
// off. A number goes to the list entry that its place's cell names (found as
// above, or by the two lines of a written cell); the numbers of places
// naming no entry, or no place at all, are left out; a number
// isValidTelephone refuses is ignored with a warning on its row. The column
// never changes the duty. Without the column nothing differs.
//
// A good row that puts no text on the board is marked empty (the preview
// adds it only when ticked in); a row whose date an earlier row of the file
// has notes that row's number.
//
// A row is an error (with its row number and the reason, in Polish) when its
// date is not one (or no date a list holds, or a slash date the file leaves
// ambiguous), when it fills more places than a duty has lines for, when its
// "dyżur własny" cell is neither "tak", "nie" nor blank, when its first
// place names a weekday instead of a pharmacy, when a cell holds characters
// Windows-1250 has no byte for (naming them), or when a quote opened in it
// never closes (the rest of the file is then not read).
struct ScheduleImport
{
    std::vector<ScheduleRow> rows;
    // Why there is nothing to preview: the file cannot be read, is no text
    // ("To nie jest plik CSV"), is empty, or holds no duty row. Empty when
    // `rows` holds at least one row besides the header.
    QString error;
    // The numbers of the "telefon" column of all good rows by the list
    // entry's name (a later row's number for a name wins): what the window
    // gives PharmacyTelephones once the import is confirmed. Empty without
    // the column.
    std::map<QByteArray, QString> telephones;

    bool ok() const { return error.isEmpty(); }
};

// The rows of a table, from whatever file or page it came: `sourceName`
// names it in the messages ("W pliku %1 nie ma żadnego dyżuru.").
ScheduleImport readScheduleTable(const std::vector<TableRow> &rows, const QString &sourceName,
                                 const ScheduleLayout &layout, const PharmacyIndex &pharmacies);

// A CSV file's bytes (CsvReader.h), then as readScheduleTable; `fileName`
// names the file in the messages.
ScheduleImport readScheduleCsv(QByteArrayView bytes, const QString &fileName, const ScheduleLayout &layout,
                               const PharmacyIndex &pharmacies);

// Reads the file at `path` and then as readScheduleCsv.
ScheduleImport importScheduleFile(const QString &path, const ScheduleLayout &layout,
                                  const PharmacyIndex &pharmacies);
