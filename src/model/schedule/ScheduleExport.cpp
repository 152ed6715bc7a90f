/*
 * Builds the schedule as CSV text in memory and then hands it to writeFileSafely whole. The
 * overloads meet in csvOf, where a null pointer means no telephone column. It first fixes one
 * place count for the table, so that header and rows have the same number of cells, then writes a
 * row per record. Places are decoded from CP1250 and written as UTF-8, with quoting left to
 * appendCell.
 */
#include "model/schedule/ScheduleExport.h"

#include "model/files/Cp1250.h"
#include "model/calendar/DateEntry.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/files/SafeFile.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/ScheduleCell.h"

#include <QStringList>

#include <algorithm>

namespace {

// The text of place `place` (1-based) of a record as its cell holds it.
QString placeCell(const DutyRecord &record, const ScheduleLayout &layout, int place)
{
    const QByteArray first = record.line(layout.slotOf(place, 0));
    if (layout.linesPerPlace() == 1)
        return Cp1250::toUnicode(first);
    const QByteArray second = record.line(layout.slotOf(place, 1));
    // A wholly blank place gives an empty cell and not a lone line break. With just one line
    // filled the break stays, so the text keeps its upper or lower position.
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
    // The apostrophe goes on before quoting, so it lands inside the quotes. The UTF-8 bytes can be
    // tested for these ASCII characters because no byte of a multi-byte character is below 0x80.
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

// The numbers of places 1 .. `columns`, one a line (see the header).
QString telephoneCell(const DutyRecord &record, const ScheduleLayout &layout, int columns,
                      const PharmacyIndex &index, const PharmacyTelephones &telephones)
{
    QStringList numbers;
    for (int p = 1; p <= columns; ++p) {
        QByteArray place = record.line(layout.slotOf(p, 0));
        if (layout.linesPerPlace() == 2)
            place += ' ' + record.line(layout.slotOf(p, 1));
        // A blank place still adds an entry, so line n of the cell belongs to place n; just the
        // blanks at the end are dropped below.
        numbers.append(place.trimmed().isEmpty() ? QString() : telephones.telephoneOfPlace(index, place));
    }
    while (!numbers.isEmpty() && numbers.constLast().isEmpty())
        numbers.removeLast();
    // A single 515222333 gets its apostrophe here, and appendCell adds no second one, because an
    // apostrophe before a digit does not count as a text mark.
    return telephonesForSpreadsheet(numbers.join(QLatin1Char('\n')));
}

struct TelephoneColumn
{
    const std::vector<QByteArray> &pharmacyNames;
    const PharmacyTelephones &telephones;
};

QByteArray csvOf(const DutyList &list, const ScheduleLayout &layout, const TelephoneColumn *telephones)
{
    int columns = layout.places();
    // A record may hold lines beyond the layout's places; the table widens for them so that their
    // text is not lost.
    for (const DutyRecord &record : list.records())
        columns = std::max(columns, usedPlaces(record, layout));

    const QByteArray title = layout.linesPerPlace() == 1 ? ";linia " : ";apteka ";
    // The UTF-8 byte order mark comes first. The literal is split because d and a are hex digits
    // and would be read as part of the \xBF escape.
    QByteArray out("\xEF\xBB\xBF" "data");
    for (int p = 1; p <= columns; ++p)
        out += title + QByteArray::number(p);
    out += ";" + QStringLiteral("dyżur własny").toUtf8();
    out += telephones ? ";telefon\r\n" : "\r\n";
    const PharmacyIndex index(telephones ? telephones->pharmacyNames : std::vector<QByteArray>{});
    for (const DutyRecord &record : list.records()) {
        out += FormatDateText({record.Year, record.Month, record.Day}).toUtf8();
        for (int p = 1; p <= columns; ++p) {
            out += ';';
            appendCell(out, placeCell(record, layout, p));
        }
        // The separator is written in either case, which keeps the telephone column aligned.
        out += record.OwnDuty != 0 ? ";tak" : ";";
        if (telephones) {
            out += ';';
            appendCell(out, telephoneCell(record, layout, columns, index, telephones->telephones));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace

QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout)
{
    return csvOf(list, layout, nullptr);
}

QByteArray scheduleCsv(const DutyList &list, const ScheduleLayout &layout,
                       const std::vector<QByteArray> &pharmacyNames, const PharmacyTelephones &telephones)
{
    const TelephoneColumn column{pharmacyNames, telephones};
    return csvOf(list, layout, &column);
}

FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout)
{
    return writeFileSafely(path, scheduleCsv(list, layout));
}

FileResult exportScheduleFile(const QString &path, const DutyList &list, const ScheduleLayout &layout,
                              const std::vector<QByteArray> &pharmacyNames, const PharmacyTelephones &telephones)
{
    return writeFileSafely(path, scheduleCsv(list, layout, pharmacyNames, telephones));
}
