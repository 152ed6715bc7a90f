#pragma once

#include "model/PharmacyIndex.h"
#include "model/ScheduleLayout.h"
#include "model/ScheduleRow.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A schedule file (CSV, see CsvReader.h) read into duties for the import's
// preview. Nothing here touches the duty list (see SchedulePreview.h).
//
// Columns: the duty's start date, then one cell per place of the slot layout
// (ScheduleLayout::places()), in order. A first row whose first cell is no
// date is a header: it is skipped, and a column it titles "dyżur własny"
// holds "tak" for an own duty (nothing or "nie" otherwise) instead of a
// pharmacy. Rows whose cells are all blank are skipped, as spreadsheets write
// them below a table.
//
// A cell goes onto its place exactly as a pharmacy name dropped there
// (DropNameOnSlot): a cell that finds an entry of the pharmacy list
// (PharmacyIndex) uses that entry's text; any other is used as typed,
// upper-cased, without the spaces at its end, and the row notes the place as
// not on the list. A line end
// inside a cell separates the pharmacy's two lines, as the name dialogs do.
// A blank cell leaves its place empty; blank cells after the last filled one
// are no places at all.
//
// A row is an error (with its line and the reason, in Polish) when its date is
// not one (or no such day), when it fills more places than the layout has,
// when its "dyżur własny" cell is neither "tak", "nie" nor blank, when a cell
// holds characters Windows-1250 has no byte for, or when a quote opened in it
// never closes.
struct ScheduleImport
{
    std::vector<ScheduleRow> rows;
    // Why there is nothing to preview: the file cannot be read, is empty, or
    // holds no duty row. Empty when `rows` holds at least one row.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// `fileName` names the file in the messages.
ScheduleImport readScheduleCsv(QByteArrayView bytes, const QString &fileName, const ScheduleLayout &layout,
                               const PharmacyIndex &pharmacies);

// Reads the file at `path` and then as readScheduleCsv.
ScheduleImport importScheduleFile(const QString &path, const ScheduleLayout &layout,
                                  const PharmacyIndex &pharmacies);
