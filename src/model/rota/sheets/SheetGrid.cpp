/*
 * Keeps a sheet's cells in rows that grow only as far as the filled cells reach, and holds the
 * helpers for attributes, dates and the size error.
 */
#include "model/rota/sheets/SheetGrid.h"

#include "model/rota/sheets/Spreadsheet.h"

#include <QDate>
#include <QDir>

void SheetGrid::set(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || row >= kMostSheetRows || column >= kMostSheetColumns) {
        // Once set, the mark stays. Empty text outside the bounds does not set it, so blank cells
        // there do no harm.
        m_tooLarge = m_tooLarge || !text.isEmpty();
        return;
    }
    // An empty text neither adds a row nor erases a value stored earlier.
    if (text.isEmpty())
        return;
    if (m_rows.size() <= size_t(row))
        m_rows.resize(size_t(row) + 1);
    QStringList &cells = m_rows[size_t(row)];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

void SheetGrid::fillDown(int row, int column, int lastRow)
{
    const QString value = at(row, column);
    // Stopping at the last allowed row keeps a merge that runs past it from marking the sheet too
    // large.
    for (int r = row + 1; r <= std::min(lastRow, kMostSheetRows - 1); ++r)
        set(r, column, value);
}

QString SheetGrid::at(int row, int column) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return {};
    // A column beyond the row's end gives an empty string.
    return m_rows[size_t(row)].value(column);
}

std::vector<QStringList> SheetGrid::rows() const
{
    std::vector<QStringList> rows = m_rows;
    // Works on a copy and trims the cells first, since a row of blanks becomes empty only then.
    // Empty cells and rows in between stay, so positions hold.
    for (QStringList &cells : rows)
        while (!cells.isEmpty() && cells.constLast().trimmed().isEmpty())
            cells.removeLast();
    while (!rows.empty() && rows.back().isEmpty())
        rows.pop_back();
    return rows;
}

QString sheetAttribute(const QXmlStreamReader &xml, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        if (attribute.name() == name)
            return attribute.value().toString();
    return {};
}

QString sheetDateText(const QString &isoDate)
{
    // Ten characters cut off a time: "2027-02-03T00:00:00" gives "03.02.2027".
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : isoDate;
}

QString sheetTooLargeError(const QString &sheet, const QString &fileName)
{
    return QStringLiteral("Arkusz „%1” w pliku %2 ma więcej niż %3 wierszy albo %4 kolumn — "
                          "to nie jest harmonogram dyżurów.")
        .arg(sheet, QDir::toNativeSeparators(fileName))
        .arg(kMostSheetRows)
        .arg(kMostSheetColumns);
}
