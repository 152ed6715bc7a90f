#pragma once

#include "model/schedule/ScheduleDate.h"
#include "model/schedule/TableRow.h"

#include <cstddef>
#include <vector>

// The rows above a schedule's first duty: its header (the column titles,
// "data;apteka 1;apteka 2;dyżur własny") and the rows that title the table
// above it, as county sheets start ("Harmonogram dyżurów aptek na rok
// 2027;;"). Found in a table of cells, whatever file or page the table came
// from.
//
// Blank rows (no cell holds more than spaces) are no part of it wherever
// they stand, so a table may start with them. The heading is looked for
// among the first kHeadingRows rows that are not blank, up to the first of
// them whose first cell has a date's form (a date, a day no calendar has, a
// slash date the file leaves open). Among the rows before that one, the
// header is the last whose first cell holds no digit, one that titles two or
// more columns before one that titles fewer. The rows above the header are
// titles, and so are the rows between it and the first date that fill a
// single cell ("Styczeń 2027"); titles are shown and never added. A row of
// the heading that fills more cells below the header, or in a table without
// one, is read as a duty (and is likely an error row). A table whose first
// rows hold no date at all has as its header its first row that is not
// blank when that row's first cell is no date and holds no digit, and no
// titles. A table without a header is read by its columns' cells alone
// (ScheduleColumns.h).
struct ScheduleHeading
{
    static constexpr int kHeadingRows = 10;

    // The header's index among the rows, or -1 when the table has none.
    int header = -1;
    // The indexes of the title rows, in order.
    std::vector<std::size_t> titles;

    bool isTitle(std::size_t row) const;
};

ScheduleHeading findScheduleHeading(const std::vector<TableRow> &rows);
