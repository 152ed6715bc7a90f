/*
 * Streams content.xml from the archive once and turns each table in it into a sheet. readOds finds
 * the tables, odsTable walks the rows and cells of one and stores them in a SheetGrid, and
 * odsCellText gathers the text of one cell. All three share a single forward-only reader, so each
 * helper must leave it on the end element of what it was given, and the depth counters rely on
 * that. Repeated and spanned cells are written out in full, so that every row can be read by
 * itself.
 */
#include "model/rota/sheets/OdsReader.h"

#include "model/rota/sheets/SheetGrid.h"
#include "model/rota/sheets/ZipArchive.h"

#include <QDir>

#include <map>

namespace {

// The most that is accepted of content.xml; beyond it the read ends as TooLarge.
constexpr qint64 kMostContentBytes = 64 * 1024 * 1024;

// The text of the cell the reader stands on (its start element): its
// paragraphs parted by line ends, "<text:s text:c=N/>" as N spaces.
QString odsCellText(QXmlStreamReader &reader)
{
    QString text;
    int paragraphs = 0;
    // Counts the open elements, the cell itself included, so the loop ends on the cell's own end
    // element.
    int depth = 1;
    int paragraphDepth = 0; // the depth of the paragraph being read, 0 outside one
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const auto name = reader.name();
            if (name == QLatin1String("p") || name == QLatin1String("h")) {
                if (paragraphs++ > 0)
                    text += u'\n';
                paragraphDepth = depth;
            } else if (name == QLatin1String("s")) {
                // A missing count reads as 0 and is raised to 1, as the element alone stands for
                // one space; the upper bound keeps a huge count from filling memory.
                const int count = sheetAttribute(reader, QLatin1StringView("c")).toInt();
                text += QString(std::clamp(count, 1, 100), u' ');
            } else if (name == QLatin1String("line-break")) {
                text += u'\n';
            } else if (name == QLatin1String("tab")) {
                text += u'\t';
            } else if (name == QLatin1String("annotation")) {
                // A note's own paragraphs would otherwise join the cell's text. The skip also
                // consumes the note's end element, so its level is taken back here.
                reader.skipCurrentElement();
                --depth;
            }
        } else if (reader.isEndElement()) {
            if (depth == paragraphDepth)
                paragraphDepth = 0;
            // Lowered only after the comparison above, since a paragraph's depth was recorded with
            // its own level counted.
            --depth;
        } else if (reader.isCharacters() && paragraphDepth > 0) {
            // Characters outside a paragraph, such as the line ends and indents between elements,
            // are left out.
            text += reader.text();
        }
    }
    return text;
}

// One table:table, the reader on its start element.
Sheet odsTable(QXmlStreamReader &reader, bool &tooLarge)
{
    Sheet sheet;
    sheet.name = sheetAttribute(reader, QLatin1StringView("name"));
    SheetGrid grid;
    int row = -1;
    int column = 0;
    // Cells of earlier rows spanning down: column -> (text, last row).
    std::map<int, std::pair<QString, int>> spans;
    // Elements other than rows are entered, not skipped, so rows inside a group or header element
    // are found too.
    int depth = 1;
    while (depth > 0 && !reader.atEnd() && !grid.tooLarge()) {
        reader.readNext();
        if (reader.isEndElement()) {
            --depth;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        ++depth;
        const auto name = reader.name();
        if (name == QLatin1String("table-row")) {
            const int repeated = std::max(1, sheetAttribute(reader, QLatin1StringView("number-rows-repeated")).toInt());
            ++row;
            column = 0;
            // A row repeated is the same row again; an empty one (the rest of
            // the sheet) only moves the count on.
            const int firstRow = row;
            // The row is gathered here first and goes to the grid only at its end, because it may
            // have to be written several times.
            QStringList cells;
            int cellDepth = 1;
            while (cellDepth > 0 && !reader.atEnd()) {
                reader.readNext();
                if (reader.isEndElement()) {
                    --cellDepth;
                    continue;
                }
                if (!reader.isStartElement())
                    continue;
                const auto cellName = reader.name();
                if (cellName != QLatin1String("table-cell") && cellName != QLatin1String("covered-table-cell")) {
                    reader.skipCurrentElement();
                    continue;
                }
                const int times = std::max(1, sheetAttribute(reader, QLatin1StringView("number-columns-repeated")).toInt());
                const int rowsSpanned = sheetAttribute(reader, QLatin1StringView("number-rows-spanned")).toInt();
                const QString type = sheetAttribute(reader, QLatin1StringView("value-type"));
                QString text = type == QLatin1String("date")
                    ? sheetDateText(sheetAttribute(reader, QLatin1StringView("date-value")))
                    : QString();
                // Called even when the date is already known, since this is what moves the reader
                // past the cell. The shown text serves when there is no date value.
                const QString shown = odsCellText(reader);
                if (text.isEmpty())
                    text = shown;
                if (cellName == QLatin1String("covered-table-cell")) {
                    const auto span = spans.find(column);
                    // Spans are not erased when they end, so the last row decides whether one
                    // still reaches this row.
                    if (span != spans.end() && span->second.second >= firstRow)
                        text = span->second.first;
                }
                if (text.isEmpty()) {
                    // Only the position moves on, so a long run of empty cells costs nothing; the
                    // padding below fills the gap if a filled cell follows.
                    column += times;
                    continue;
                }
                // One more than the limit is enough for the grid to mark the sheet too large,
                // without looping through a huge repeat count.
                for (int t = 0; t < std::min(times, kMostSheetColumns + 1); ++t) {
                    while (cells.size() < column)
                        cells.append(QString());
                    cells.append(text);
                    // Both ends are counted: a cell in row 2 spanning 3 rows reaches row 2 + 3 - 1
                    // = 4.
                    if (rowsSpanned > 1 && cellName == QLatin1String("table-cell"))
                        spans[column] = {text, firstRow + rowsSpanned - 1};
                    ++column;
                }
            }
            // The inner loop has consumed the row's end element, which the outer loop will
            // therefore not see.
            --depth;
            if (cells.isEmpty()) {
                row += repeated - 1;
                continue;
            }
            for (int r = 0; r < std::min(repeated, kMostSheetRows + 1) && !grid.tooLarge(); ++r)
                for (qsizetype c = 0; c < cells.size(); ++c)
                    grid.set(firstRow + r, int(c), cells.at(c));
            // Row 4 repeated 3 times fills rows 4 to 6 and leaves 6 here, so the next row becomes
            // 7.
            row = firstRow + repeated - 1;
        }
    }
    tooLarge = grid.tooLarge();
    sheet.rows = grid.rows();
    return sheet;
}

} // namespace

Spreadsheet readOds(const ZipArchive &zip, const QString &fileName)
{
    Spreadsheet result;
    QByteArray xml;
    const ZipArchive::Status status = zip.read(QStringLiteral("content.xml"), xml, kMostContentBytes);
    if (status == ZipArchive::TooLarge) {
        // No sheet name has been read at this point, so "1" stands in the message.
        result.error = sheetTooLargeError(QStringLiteral("1"), fileName);
        return result;
    }
    if (status != ZipArchive::Read) {
        result.error = QStringLiteral("Plik %1 nie jest arkuszem OpenDocument (.ods) albo jest uszkodzony.")
                           .arg(QDir::toNativeSeparators(fileName));
        return result;
    }
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("table"))
            continue;
        bool tooLarge = false;
        Sheet sheet = odsTable(reader, tooLarge);
        if (tooLarge) {
            result.error = sheetTooLargeError(sheet.name, fileName);
            return result;
        }
        result.sheets.push_back(std::move(sheet));
    }
    return result;
}
