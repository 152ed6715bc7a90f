#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Where a published rota comes from, made into what its readers take: the
// text (RotaText.h) and, when it came as a table, the table's rows (which
// the schedule file's import reads too).
//
// A file by its kind: .csv as the program's own schedule file; .txt as text;
// .htm/.html as a web page (HtmlText.h: its text, with each table row as a
// line, and its widest table); .xlsx and .ods as spreadsheets, the sheets
// with data each a table (the caller picks one when there are several);
// .pdf, .doc and .docx, and files whose first bytes show them to be such,
// are refused with one message saying how to paste their text instead. The
// clipboard: its HTML when it holds a table (a web page's or a
// spreadsheet's copy), else its plain text.
//
// One message, never a long wait, for what is no rota: bytes that are no
// text, more text than any rota holds (kMostRotaBytes), a table wider than
// kMostRotaColumns.
struct RotaTable
{
    QString name; // a sheet's name; empty for a page's table
    std::vector<QStringList> rows;
};

struct RotaSource
{
    QString name;                  // the file's path, or empty for the clipboard
    bool csvFile = false;          // a .csv file: the schedule file's own import reads it
    QByteArray csvBytes;           // its bytes
    QString text;                  // the rota as text
    std::vector<RotaTable> tables; // a page's widest table, or a spreadsheet's sheets with data
    QString error;                 // one message for the user; the rest is empty then

    bool ok() const { return error.isEmpty(); }
};

inline constexpr qsizetype kMostRotaBytes = 8 * 1024 * 1024;
inline constexpr int kMostRotaColumns = 200;

RotaSource rotaSourceOfFile(const QString &path);
RotaSource rotaSourceOfClipboard(const QString &html, const QString &text);

// The source with only `table` of its tables (a sheet the user picked), and
// its text made of that table.
RotaSource withRotaTable(const RotaSource &source, size_t table);

// A table's rows as lines of text for the rota's reader: the cells parted by
// two spaces, a cell's own lines by "; ", two cells holding only dates
// joined by " – " (a range).
QString rotaTableText(const std::vector<QStringList> &rows);
