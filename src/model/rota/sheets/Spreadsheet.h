#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A spreadsheet file (Excel's .xlsx, OpenDocument's .ods) as tables of
// text, one per sheet, for the rota's import. A cell is its text as the
// sheet shows it, with these exceptions: a date cell is its day as
// "DD.MM.RRRR" (an .xlsx date is a number of days, Excel's 1900 serial
// number, or 1904's when the workbook says so, told apart from other
// numbers by its format); a merged cell's value stands in every row it
// covers (in its first column); a cell's paragraphs and line breaks are
// line ends. Trailing empty cells and rows are left out.
//
// Bounds, so that a damaged or hostile file is refused rather than read for
// ever: a sheet's XML of at most 64 MB unpacked, at most 100,000 rows and
// 1,000 columns (more is an error naming the sheet).
struct Sheet
{
    QString name;
    std::vector<QStringList> rows;

    bool hasData() const;
};

struct Spreadsheet
{
    std::vector<Sheet> sheets; // in the workbook's order
    // Why the file cannot be read (Polish, for the user); empty otherwise.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

enum class SpreadsheetKind { Xlsx, Ods };

// `fileName` names the file in the messages.
Spreadsheet readSpreadsheet(const QByteArray &bytes, SpreadsheetKind kind, const QString &fileName);

inline constexpr int kMostSheetRows = 100000;
inline constexpr int kMostSheetColumns = 1000;
