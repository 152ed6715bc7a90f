#pragma once

#include <QStringList>

#include <algorithm>

// One row of a table of text cells, the shape in which a schedule reaches
// the import whatever it came from: a row of a CSV file (CsvReader.h), or of
// a table pasted or published elsewhere. The import finds the header, the
// titles above it and the meaning of each column in such rows
// (ScheduleHeading.h, ScheduleColumns.h), never in the text they came from.
struct TableRow
{
    // The row's number as its source shows it (a spreadsheet's row number),
    // from 1; it names the row in the import's messages.
    int line = 0;
    // The row's cells, the date's first; a row may have none.
    QStringList cells;
};

// Whether a cell holds nothing but spaces (line ends and tabs count as
// spaces), as an empty cell of a spreadsheet does.
inline bool isBlankCell(const QString &cell)
{
    return std::all_of(cell.cbegin(), cell.cend(), [](QChar ch) { return ch.isSpace(); });
}

// Whether no cell of the row holds more than spaces (or it has no cell).
inline bool isBlankTableRow(const TableRow &row)
{
    return std::all_of(row.cells.cbegin(), row.cells.cend(), isBlankCell);
}
