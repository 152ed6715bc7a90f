#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

// The cells of one sheet as its XML gives them, row by row (0-based), kept
// within the bounds of Spreadsheet.h: a cell beyond them marks the sheet too
// large and is dropped.
class SheetGrid
{
public:
    void set(int row, int column, const QString &text);
    // A merged cell's value in the rows below it that it covers.
    void fillDown(int row, int column, int lastRow);
    QString at(int row, int column) const;
    bool tooLarge() const { return m_tooLarge; }
    // The rows without trailing empty cells, and without empty rows at the end.
    std::vector<QStringList> rows() const;

private:
    std::vector<QStringList> m_rows;
    bool m_tooLarge = false;
};

// The attribute of the current element by its local name ("r", "t", "name"),
// whatever its namespace prefix.
QString sheetAttribute(const QXmlStreamReader &xml, QLatin1StringView name);

// A date "RRRR-MM-DD" (possibly with a time after "T") as "DD.MM.RRRR";
// the text itself when it is no such date.
QString sheetDateText(const QString &isoDate);

// "Arkusz %1 pliku %2 ma więcej niż … wierszy albo kolumn" and the like.
QString sheetTooLargeError(const QString &sheet, const QString &fileName);
