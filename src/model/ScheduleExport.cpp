/*
 * Turns the duty list into CSV text and writes it to a file. A first pass builds the cells of all
 * duties and finds how many place columns are needed; a second writes the header and the rows with
 * that fixed width. Text stays in Windows-1250 until a cell is appended, where it becomes UTF-8.
 */
#include "model/ScheduleExport.h"

#include "model/Cp1250.h"
#include "model/DateEntry.h"
#include "model/NameLayout.h"
#include "model/SafeFile.h"

#include <vector>

namespace {

// Places of a record beyond which all lines are blank.
int usedPlaces(const std::vector<QByteArray> &cells)
{
    // Counts from the end, so blanks between used places stay: "A", "", "B", "" gives 3.
    int used = static_cast<int>(cells.size());
    while (used > 0 && cells[size_t(used) - 1].isEmpty())
        --used;
    return used;
}

void appendCell(QByteArray &out, const QByteArray &text)
{
    const QByteArray utf8 = Cp1250::toUnicode(text).toUtf8();
    const bool needsQuotes = utf8.contains(';') || utf8.contains('"') || utf8.contains('\r')
        || utf8.contains('\n') || utf8.startsWith(' ');
    if (!needsQuotes) {
        out += utf8;
        return;
    }
    out += '"';
    // Going byte by byte is fine in UTF-8, where a quote byte is never part of a longer character.
    // The text a"b becomes "a""b".
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

QByteArray placeCellText(const DutyRecord &record, const ScheduleLayout &layout, int place)
{
    const QByteArray first = record.line(layout.slotOf(place, 0));
    const QByteArray second = layout.linesPerPlace() == 2 ? record.line(layout.slotOf(place, 1)) : QByteArray();
    // Padded as on the two-line boards whatever the board kind: a scrolling
    // board's first line, cut from a name at 20 characters, is already that
    // long whenever a second line follows.
    QByteArray cell = ComposeChangedName(0, first, second);
    // A place with blank lines ends up empty here, which is what usedPlaces tests for.
    while (cell.endsWith(' '))
        cell.chop(1);
    return cell;
}

QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout)
{
    // Counts the places the whole record can hold, not those of the layout, so text beyond the
    // layout is found. Rows are later indexed up to columns, so layout.places() must not exceed
    // this number.
    const int allPlaces = DutyLineCount / layout.linesPerPlace();
    std::vector<std::vector<QByteArray>> cells(size_t(list.count()));
    int columns = layout.places();
    for (int i = 0; i < list.count(); ++i) {
        std::vector<QByteArray> &row = cells[size_t(i)];
        row.reserve(size_t(allPlaces));
        for (int p = 1; p <= allPlaces; ++p)
            row.push_back(placeCellText(list.record(i), layout, p));
        columns = std::max(columns, usedPlaces(row));
    }

    // The literal is split because the hex escape would otherwise take in the "da" of "data" as
    // further hex digits.
    QByteArray out("\xEF\xBB\xBF" "data");
    for (int p = 1; p <= columns; ++p)
        out += ";apteka " + QByteArray::number(p);
    out += ";" + QStringLiteral("dyżur własny").toUtf8() + "\r\n";
    for (int i = 0; i < list.count(); ++i) {
        const DutyRecord &record = list.record(i);
        out += FormatDateText({record.Year, record.Month, record.Day}).toUtf8();
        // Blank places are written too, so that the own-duty cell stays in the last column of each
        // row.
        for (int p = 0; p < columns; ++p) {
            out += ';';
            appendCell(out, cells[size_t(i)][size_t(p)]);
        }
        out += record.OwnDuty != 0 ? ";tak\r\n" : ";\r\n";
    }
    return out;
}

FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout)
{
    return writeFileSafely(path, scheduleCsv(list, layout));
}
