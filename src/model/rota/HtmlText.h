#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A web page as a rota is read from it (a saved .htm/.html file, or the HTML
// a browser or a spreadsheet puts on the clipboard), without a browser: its
// tables, cell by cell, and its text, line by line, where every table row is
// one line of its cells. Tags are read leniently, as browsers read them
// (unclosed cells, rows and paragraphs end where the next begins); scripts,
// styles and comments are left out; entities (&nbsp;, &amp;, &#261;, …) are
// decoded. A cell's line breaks (<br>, paragraphs) stay line ends in the
// cell. A cell spanning rows (rowspan) gives its text to every row it
// covers, as a spreadsheet's merged cell does.
struct HtmlTable
{
    std::vector<QStringList> rows;
};

struct HtmlText
{
    std::vector<HtmlTable> tables; // in the order they start, nested ones included
    QString text;                  // the page as lines
    int widestTable = 0;           // the most cells in a row of any table
};

HtmlText readHtml(const QString &html);

// The page's bytes as text: the charset its <meta> names (UTF-8,
// windows-1250, iso-8859-2), else UTF-8 when the bytes are valid UTF-8,
// else Windows-1250.
QString decodeHtml(const QByteArray &bytes);
