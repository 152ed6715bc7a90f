#pragma once

#include <QString>

// Cells that spreadsheets would take for formulas: a text starting with "=",
// "+", "-" or "@" is written with an apostrophe in front, which spreadsheets
// show as a mark of text, and the import takes that apostrophe off again. A
// text that starts with an apostrophe followed by one of these characters
// (or by another apostrophe) gets one more in front, so that every text
// comes back as it was.

// The cell to write for `text`.
QString cellForSpreadsheet(const QString &text);

// The text of a cell read from a file.
QString cellFromSpreadsheet(const QString &cell);

// A cell of telephone numbers (the export's "telefon" column): a single
// number that starts with a digit gets an apostrophe in front as well, so
// that a spreadsheet keeps "515 222 333" as the text it is instead of reading
// the number 515222333. A cell of several numbers, one a line, is text to
// every spreadsheet already.
QString telephonesForSpreadsheet(const QString &numbers);

// One number of such a cell without the apostrophe in front, whether the
// spreadsheet kept it or not. A number never starts with one.
QString telephoneFromSpreadsheet(const QString &number);
