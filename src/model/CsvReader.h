#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <vector>

// A CSV file (RFC 4180) as the schedule import reads it, through libcsv:
// fields may be quoted, a doubled quote inside quotes stands for one quote,
// and separators and line ends inside quotes belong to the field. Nothing of
// a field is trimmed, so leading spaces (which centre a board line) survive.
//
// The separator is ";", "," or a tab: the first of them that stands outside
// quotes in the first row (a schedule's first cell is a date or a column
// title, neither of which holds one); ";" when the first row has none.
//
// The text is UTF-8 when it starts with a byte order mark (which is not part
// of the first field) or when all of its bytes are valid UTF-8; otherwise it
// is Windows-1250, the code page of older spreadsheets.
//
// Lines end at CR, LF or CR LF. Empty lines outside quotes are no rows.
struct CsvRow
{
    int line = 0;      // the line the row starts on, counting from 1
    QStringList cells; // at least one cell
};

struct CsvTable
{
    std::vector<CsvRow> rows;
    char separator = ';';
    bool utf8 = true;
    // The line of the row whose quoted field is still open at the end of the
    // file (that field then holds the rest of the file, so it is the last
    // row); 0 when every quote closes.
    int unclosedQuoteLine = 0;
    // libcsv ran out of memory: the rows read before that are kept.
    bool outOfMemory = false;
};

CsvTable readCsv(QByteArrayView bytes);

// The same, handing each row to `onRow` as soon as it is read instead of
// keeping it (the returned table has no rows), so that a long file is never
// held a second time as cells.
CsvTable readCsv(QByteArrayView bytes, const std::function<void(CsvRow &&)> &onRow);
