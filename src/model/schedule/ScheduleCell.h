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
