#pragma once

#include "model/schedule/TableRow.h"

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <vector>

// A CSV file (RFC 4180) as the schedule import reads it: fields may be
// quoted, a doubled quote inside quotes stands for one quote, and separators
// and line ends inside quotes belong to the field. A quoted field ends at its
// closing quote: blanks after it are dropped, any other text up to the next
// separator is kept as part of the field (as spreadsheets read such a line).
// Nothing else of a field is trimmed, so leading spaces (which centre a board
// line) survive.
//
// The separator is ";", "," or a tab: the first of them that stands outside
// quotes in the first row (a schedule's first cell is a date or a column
// title, neither of which holds one); ";" when the first row has none.
//
// The text is UTF-8 when it starts with a byte order mark (which is not part
// of the first field), or when all of its bytes are valid UTF-8, unless it is
// plainly Windows-1250 read wrongly: a few pairs of Polish letters in
// Windows-1250 are valid UTF-8 of foreign letters ("PÓŁNOCNA"), so a text
// without any Polish letter of its own whose only characters that
// Windows-1250 lacks are such pairs is Windows-1250. Otherwise it is
// Windows-1250, the code page of older spreadsheets. A character of UTF-8
// text that Windows-1250 lacks ("→") stays in its cell, for the import to
// tell.
//
// Rows end at CR, LF or CR LF outside quotes. Empty lines outside quotes are
// no rows, but count in the rows' numbers, as a spreadsheet shows them.

// A row of the file: its number as a spreadsheet that opens the file shows
// it (line ends inside quoted fields do not count, empty lines do; from 1)
// and at least one cell.
using CsvRow = TableRow;

struct CsvTable
{
    std::vector<CsvRow> rows;
    char separator = ';';
    bool utf8 = true;
    // The number of the row whose quoted field is still open at the end of
    // the file (that field then holds the rest of the file, so it is the last
    // row); 0 when every quote closes.
    int unclosedQuoteLine = 0;
    // The bytes are no text at all (a picture or a spreadsheet's own file
    // renamed .csv): they hold NUL bytes or other control characters. No
    // rows are read then.
    bool notText = false;
};

CsvTable readCsv(QByteArrayView bytes);

// The same, handing each row to `onRow` as soon as it is read instead of
// keeping it (the returned table has no rows), so that a long file is never
// held a second time as cells.
CsvTable readCsv(QByteArrayView bytes, const std::function<void(CsvRow &&)> &onRow);
