/*
 * Turns a file, its bytes or a table of cells into rows for a preview. importScheduleFile reads
 * the bytes, readScheduleCsv parts them into cells, and readScheduleTable settles what holds for
 * the table as a whole (slash order, heading, columns) before readRow reads a duty by it. A row
 * that cannot be read stays in the result with its own error, while a failure of the whole file
 * gives one message and no rows. Repeated dates and the telephones by name are gathered across the
 * rows that are ok.
 */
#include "model/schedule/ScheduleImport.h"

#include "model/files/Cp1250.h"
#include "model/schedule/CsvReader.h"
#include "model/schedule/ScheduleCell.h"
#include "model/schedule/ScheduleColumns.h"
#include "model/schedule/ScheduleDate.h"
#include "model/schedule/ScheduleHeading.h"
#include "model/schedule/SchedulePlaceCells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kOwnDutyTitle = QStringLiteral("dyżur własny");

QString quoted(const QString &text)
{
    return QStringLiteral("„%1”").arg(text);
}

// The reason goes in last, so a "%1" within cell text that it quotes is not taken for a place
// marker.
QString rowError(int line, const QString &reason)
{
    return QStringLiteral("wiersz %1: %2").arg(line).arg(reason);
}

// A place's cell that leaves the place empty: spaces alone. A cell holding a
// line end holds the place's two board lines as written, spaces included
// (a line of spaces centres or parts the board's text), so it is never
// blank.
bool isBlankPlace(const QString &cell)
{
    return !holdsLineEnd(cell) && isBlankCell(cell);
}

// The characters of the cells that Windows-1250 has no byte for, each once
// (a character beyond the first 65,536, an emoji, is a pair of halves).
QString unencodable(const QStringList &cells)
{
    QStringList found;
    for (const QString &cell : cells) {
        for (qsizetype i = 0; i < cell.size(); ++i) {
            if (Cp1250::canEncode(cell.at(i)))
                continue;
            const qsizetype length = cell.at(i).isHighSurrogate() && i + 1 < cell.size() ? 2 : 1;
            const QString character = cell.mid(i, length);
            if (!found.contains(character))
                found.append(character);
            // Steps over the second half of a pair, which would otherwise be tested again as a
            // character of its own.
            i += length - 1;
        }
    }
    return found.join(QString());
}

QString dateError(const ScheduleDate &date, const QString &text)
{
    switch (date.kind) {
    case ScheduleDate::NoSuchDate:
        return QStringLiteral("nie ma takiej daty %1").arg(text);
    case ScheduleDate::Ambiguous: {
        // The look-ahead keeps "03/04/2027" from matching as a two-digit year "20"; "03/04/27"
        // matches and is shown as RR.
        static const QRegularExpression twoDigitYear(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{2}(?![0-9])"));
        const QString year = twoDigitYear.match(text).hasMatch() ? QStringLiteral("RR") : QStringLiteral("RRRR");
        return QStringLiteral("nie wiadomo, czy %1 to DD/MM/%2, czy MM/DD/%2 "
                              "(żadna data w pliku tego nie rozstrzyga)")
            .arg(text, year);
    }
    case ScheduleDate::NotADate:
    case ScheduleDate::Valid:
        break;
    }
    if (text.isEmpty())
        return QStringLiteral("brak daty");
    return QStringLiteral("%1 nie jest datą (daty zapisuje się: %2)").arg(quoted(text), scheduleDateForms());
}

// A row that is no duty and never added, the header or a title: its cells as they stand.
ScheduleRow shownRow(const TableRow &table)
{
    ScheduleRow row;
    row.line = table.line;
    row.dateText = table.cells.value(0).trimmed();
    row.cells = table.cells.mid(1);
    return row;
}

// Works in three steps: the date, then the cells gathered by their column's kind, then the checks
// that can refuse the row. Text is put on the record only after the last check, so a refused row
// carries no board lines, though its record may already hold the date.
ScheduleRow readRow(const TableRow &csv, const ScheduleColumns &columns, SlashOrder slashes,
                    const ScheduleLayout &layout, const PharmacyIndex &pharmacies)
{
    ScheduleRow row;
    row.line = csv.line;
    // An error row shows the file's cells, its date as written.
    const auto refused = [&row, &csv](const QString &reason) {
        row.dateText = csv.cells.value(0).trimmed();
        row.cells = csv.cells.mid(1);
        row.error = rowError(row.line, reason);
        return row;
    };

    const ScheduleDate date = readScheduleDate(csv.cells.value(0), slashes, YearDigits::TwoOrFour);
    if (date.kind != ScheduleDate::Valid)
        return refused(dateError(date, csv.cells.value(0).trimmed()));
    row.record.Year = date.year;
    row.record.Month = date.month;
    row.record.Day = date.day;
    // The two flags exclude each other: 29 February of a common year sets noLeapDay, while 31
    // April sets noSuchDay.
    row.noLeapDay = date.isLeapDayOfACommonYear();
    row.noSuchDay = !date.date.isValid() && !row.noLeapDay;

    QStringList places;
    QStringList written;
    std::vector<std::pair<int, QString>> lines;
    QString own;
    QString telephones;
    // Cell 0 is the date. Places are numbered in the order their columns come, so an ignored
    // column between two of them leaves no gap, while a line column carries its own slot number.
    for (int c = 1; c < csv.cells.size(); ++c) {
        const QString cell = cellFromSpreadsheet(csv.cells.at(c));
        switch (columns.kind(c)) {
        case ScheduleColumns::Place:
            places.append(cell);
            break;
        case ScheduleColumns::Line:
            lines.emplace_back(columns.slot(c), cell);
            written.append(cell);
            break;
        case ScheduleColumns::OwnDuty:
            own = cell.trimmed();
            break;
        case ScheduleColumns::Telephone:
            telephones = cell;
            break;
        case ScheduleColumns::Ignored:
            break;
        }
    }
    // Only blanks at the end go; one between filled places stays, since removing it would shift
    // the later pharmacies to other places. This comes before the count below, so trailing
    // separators do not make a row too long.
    while (!places.isEmpty() && isBlankPlace(places.constLast()))
        places.removeLast();
    // With two lines per place, sixteen lines give 16 / 2 = 8 places, and a ninth refuses the row.
    const int mostPlaces = DutyLineCount / layout.linesPerPlace();
    if (places.size() > mostPlaces)
        return refused(QStringLiteral("za dużo aptek (%1), w dyżurze jest miejsce najwyżej na %2")
                           .arg(places.size())
                           .arg(mostPlaces));
    if (own.compare(QLatin1String("tak"), Qt::CaseInsensitive) == 0) {
        row.record.OwnDuty = 1;
    } else if (!own.isEmpty() && own.compare(QLatin1String("nie"), Qt::CaseInsensitive) != 0) {
        return refused(QStringLiteral("w kolumnie %1 może być tylko %2 albo nic, a jest %3")
                           .arg(quoted(kOwnDutyTitle), quoted(QStringLiteral("tak")), quoted(own)));
    }
    // A weekday where the first pharmacy belongs is a weekday column that
    // was not recognised: sent, it would stand on the board as a pharmacy.
    if (!places.isEmpty() && !holdsLineEnd(places.front()) && isPolishWeekdayName(places.front()))
        return refused(QStringLiteral("w miejscu apteki 1 jest dzień tygodnia %1; kolumnę dni tygodnia zatytułuj %2")
                           .arg(quoted(places.front().trimmed()), quoted(QStringLiteral("dzień"))));
    // Tested on the text before it becomes Windows-1250 bytes. The own-duty and telephone cells
    // are left out, as neither is written to the board lines.
    const QString foreign = unencodable(places + written);
    if (!foreign.isEmpty())
        return refused(QStringLiteral("tych znaków nie można zapisać w liście dyżurów: %1").arg(foreign));

    for (int p = 1; p <= places.size(); ++p) {
        const QString &cell = places.at(p - 1);
        if (isBlankPlace(cell))
            continue;
        // Place 1 was refused above for this, so the places noted here start at 2.
        if (!holdsLineEnd(cell) && isPolishWeekdayName(cell))
            row.weekdayPlaces.append(p);
        putCellOnPlace(row, p, cell, layout, pharmacies);
        if (p > layout.places())
            row.beyondLayout.append(p);
    }
    for (const auto &[slot, text] : lines) {
        QString line = text;
        // A board line is a single line, so line ends become spaces; a CR LF pair gives two.
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Slots and places count from 1: with two lines per place, slot 5 is on place (5 - 1) / 2
        // + 1 = 3.
        const int place = (slot - 1) / layout.linesPerPlace() + 1;
        putBoardLine(row, place, slot, Cp1250::fromUnicode(line));
        // Both lines of one place can come here, and the place is noted once.
        if (place > layout.places() && !line.isEmpty() && !row.beyondLayout.contains(place))
            row.beyondLayout.append(place);
    }
    // Must follow the places and lines above, because it finds each number's pharmacy by the text
    // already on the record.
    readPlaceTelephones(row, telephones, layout, pharmacies);
    row.empty = !ScheduleRow::hasText(row.record);
    return row;
}

} // namespace

ScheduleImport readScheduleTable(const std::vector<TableRow> &rows, const QString &sourceName,
                                 const ScheduleLayout &layout, const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(sourceName);
    if (rows.empty())
        return {{}, QStringLiteral("Plik %1 jest pusty.").arg(shownName), {}};

    // The first cells of all rows are gathered before any row is read, because one date such as
    // 25/03/2027 can settle the order for the others.
    QStringList dates;
    dates.reserve(qsizetype(rows.size()));
    for (const TableRow &table : rows)
        dates.append(table.cells.value(0));
    const SlashOrder slashes = slashOrderOf(dates);

    const ScheduleHeading heading = findScheduleHeading(rows);
    const ScheduleColumns columns(heading.header >= 0 ? rows[std::size_t(heading.header)].cells : QStringList(),
                                  rows);
    ScheduleImport result;
    result.rows.reserve(rows.size());
    QHash<QString, int> dateLines;
    bool anyDuty = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow &table = rows[r];
        if (int(r) == heading.header) {
            ScheduleRow row = shownRow(table);
            row.header = true;
            row.weekdayPlaces = columns.weekdayPlaces();
            result.rows.push_back(std::move(row));
            continue;
        }
        if (heading.isTitle(r)) {
            ScheduleRow row = shownRow(table);
            row.title = true;
            result.rows.push_back(std::move(row));
            continue;
        }
        if (isBlankTableRow(table))
            continue; // spreadsheets write such rows below a table
        ScheduleRow row = readRow(table, columns, slashes, layout, pharmacies);
        if (row.ok()) {
            const QString key = DateKey(row.record);
            if (const auto earlier = dateLines.constFind(key); earlier != dateLines.cend())
                row.sameDateLine = *earlier;
            else
                dateLines.insert(key, row.line);
        }
        result.rows.push_back(std::move(row));
        // Set for a row with an error too, so a file of nothing but faulty duties is still shown
        // with its reasons. A table of just a header and titles gives the message below.
        anyDuty = true;
    }
    if (!anyDuty)
        return {{}, QStringLiteral("W pliku %1 nie ma żadnego dyżuru.").arg(shownName), {}};
    for (const ScheduleRow &row : result.rows)
        if (row.ok())
            for (const auto &[name, number] : row.telephones)
                result.telephones[name] = number;
    return result;
}

ScheduleImport readScheduleCsv(QByteArrayView bytes, const QString &fileName, const ScheduleLayout &layout,
                               const PharmacyIndex &pharmacies)
{
    const CsvTable table = readCsv(bytes);
    if (table.notText)
        return {{}, QStringLiteral("To nie jest plik CSV: %1.").arg(QDir::toNativeSeparators(fileName)), {}};
    ScheduleImport result = readScheduleTable(table.rows, fileName, layout, pharmacies);
    if (table.unclosedQuoteLine == 0 || table.rows.empty())
        return result;
    // That row's last cell holds the rest of the file: it is the last one.
    const TableRow &csv = table.rows.back();
    // The table may have been reported as holding no duty, but the open row is now there to show,
    // so that message no longer applies.
    result.error.clear();
    // The open row may be missing from the result, when it was blank or the result came back
    // without rows; then a row is added for it. Otherwise the last row is that one and is
    // overwritten.
    if (result.rows.empty() || result.rows.back().line != csv.line)
        result.rows.emplace_back();
    ScheduleRow &open = result.rows.back();
    open = ScheduleRow{};
    open.line = csv.line;
    open.dateText = csv.cells.value(0).trimmed();
    open.error = rowError(open.line, QStringLiteral("cudzysłów otwarty w tym wierszu nie jest zamknięty; "
                                                    "dalszej części pliku nie odczytano"));
    return result;
}

ScheduleImport importScheduleFile(const QString &path, const ScheduleLayout &layout,
                                  const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return {{}, QStringLiteral("Nie ma pliku %1.").arg(shownName), {}};
    QFile file(path);
    // A directory passes the test for existence above, so it is turned away here.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Nie można otworzyć pliku %1.").arg(shownName), {}};
    const QByteArray bytes = file.readAll();
    // readAll does not report a failure itself and may return just part of the file, so the error
    // state is asked before the bytes are used.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Nie można odczytać pliku %1.").arg(shownName), {}};
    return readScheduleCsv(bytes, path, layout, pharmacies);
}
