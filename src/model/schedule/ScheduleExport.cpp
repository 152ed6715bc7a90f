#include "model/schedule/ScheduleExport.h"

#include "model/Cp1250.h"
#include "model/DateEntry.h"
#include "model/SafeFile.h"
#include "model/schedule/ScheduleCell.h"

#include <algorithm>

namespace {

// The text of place `place` (1-based) of a record as its cell holds it.
QString placeCell(const DutyRecord &record, const ScheduleLayout &layout, int place)
{
    const QByteArray first = record.line(layout.slotOf(place, 0));
    if (layout.linesPerPlace() == 1)
        return Cp1250::toUnicode(first);
    const QByteArray second = record.line(layout.slotOf(place, 1));
    if (first.isEmpty() && second.isEmpty())
        return {};
    return Cp1250::toUnicode(first) + QLatin1Char('\n') + Cp1250::toUnicode(second);
}

// The last place of a record that holds a line, 0 for none.
int usedPlaces(const DutyRecord &record, const ScheduleLayout &layout)
{
    for (int k = DutyLineCount; k >= 1; --k)
        if (!record.line(k).isEmpty())
            return (k - 1) / layout.linesPerPlace() + 1;
    return 0;
}

void appendCell(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = cellForSpreadsheet(text).toUtf8();
    const bool needsQuotes = utf8.contains(';') || utf8.contains('"') || utf8.contains('\r')
        || utf8.contains('\n') || utf8.startsWith(' ') || utf8.endsWith(' ') || utf8.contains('\t');
    if (!needsQuotes) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout)
{
    int columns = layout.places();
    for (const DutyRecord &record : list.records())
        columns = std::max(columns, usedPlaces(record, layout));

    const QByteArray title = layout.linesPerPlace() == 1 ? ";linia " : ";apteka ";
    QByteArray out("\xEF\xBB\xBF" "data");
    for (int p = 1; p <= columns; ++p)
        out += title + QByteArray::number(p);
    out += ";" + QStringLiteral("dyżur własny").toUtf8() + "\r\n";
    for (const DutyRecord &record : list.records()) {
        out += FormatDateText({record.Year, record.Month, record.Day}).toUtf8();
        for (int p = 1; p <= columns; ++p) {
            out += ';';
            appendCell(out, placeCell(record, layout, p));
        }
        out += record.OwnDuty != 0 ? ";tak\r\n" : ";\r\n";
    }
    return out;
}

FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout)
{
    return writeFileSafely(path, scheduleCsv(list, layout));
}
