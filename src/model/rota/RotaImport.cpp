/*
 * Reads a rota source both as a schedule table and as free text and decides which reading the
 * preview shows. The pharmacies found in the text are matched to the list, and the duties are made
 * from reading and matches together. After the user's choices only the duties are made again. On
 * confirming, the names and telephones to add to the list are collected from whichever reading was
 * chosen.
 */
#include "model/rota/RotaImport.h"

#include "model/pharmacies/PharmacyTelephones.h"

#include <algorithm>

namespace {

// How well a table reads as the program's own schedule file: its good rows
// whose places are all on the list; a date repeated on another row (a
// published rota's second pharmacy of the night) counts against it.
int scheduleTableScore(const std::vector<ScheduleRow> &rows)
{
    // The score can fall below zero when repeated dates outnumber the good rows, and then a single
    // duty found in the text is enough to win.
    int score = 0;
    for (const ScheduleRow &row : rows) {
        if (!row.ok() || row.empty)
            continue;
        if (row.sameDateLine > 0)
            --score;
        else if (row.notOnList.isEmpty() && row.ambiguous.isEmpty())
            ++score;
    }
    return score;
}

// Text whose lines mostly hold tabs: a spreadsheet's copy as plain text.
bool isTabbedText(const QString &text)
{
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    const auto tabbed = std::count_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(u'\t'); });
    // More than half of the non-empty lines must hold a tab: 3 of 5 pass, 2 of 4 do not.
    return !lines.isEmpty() && tabbed * 2 > lines.size();
}

// A page's or a sheet's table as the rows the schedule file's import reads,
// numbered as the table shows them.
std::vector<TableRow> rotaTableRows(const std::vector<QStringList> &cells)
{
    std::vector<TableRow> rows;
    rows.reserve(cells.size());
    for (const QStringList &row : cells)
        rows.push_back({int(rows.size()) + 1, row});
    return rows;
}

QString nothingFound(const RotaSource &source)
{
    const QString what = source.name.isEmpty() ? QStringLiteral("W skopiowanym tekście")
                                               : QStringLiteral("W pliku %1").arg(source.name);
    return QStringLiteral("%1 nie znaleziono żadnego dyżuru. Program czyta wiersze z datą i apteką "
                          "(„3.02.2027 Apteka Pod Lwem, ul. Rynek 1”), okresy („04.01.2027 – 11.01.2027 "
                          "Apteka …”), aptekę z dniami miesięcy („Styczeń - 4, 9, 14”), dni każdego miesiąca "
                          "i tygodnie cyklu („tydzień 1: Apteka …”).")
        .arg(what);
}

} // namespace

RotaImport readRotaImport(const RotaSource &source, const std::vector<QByteArray> &pharmacyNames,
                          const RotaImportOptions &options)
{
    RotaImport result;
    if (!source.ok()) {
        result.error = source.error;
        return result;
    }
    const PharmacyIndex index(pharmacyNames);
    const QString name = source.name.isEmpty() ? QStringLiteral("schowek") : source.name;
    // A .csv file is never tried as text, so asRota stays false and rows() returns the table's
    // rows.
    if (source.csvFile) {
        result.table = readScheduleCsv(source.csvBytes, name, options.layout, index);
        result.error = result.table.error;
        return result;
    }
    bool tableRead = false;
    // Only a single table is read as a schedule. With none or several, the text is tried as a
    // tab-separated copy, and failing that no table is read at all.
    if (source.tables.size() == 1) {
        result.table = readScheduleTable(rotaTableRows(source.tables.front().rows), name, options.layout, index);
        tableRead = true;
    } else if (isTabbedText(source.text)) {
        result.table = readScheduleCsv(source.text.toUtf8(), name, options.layout, index);
        tableRead = true;
    }
    result.reading = readRotaText(source.text, {options.year});
    // The order is fixed: matching needs the names the reading found, and the duties need both.
    result.pharmacies = matchRotaPharmacies(result.reading, pharmacyNames);
    result.duties = makeRotaDuties(result.reading, result.pharmacies, options.layout, options.exactDateOnly);

    const bool tableHasDuties = tableRead && result.table.ok()
        && std::any_of(result.table.rows.begin(), result.table.rows.end(),
                       [](const ScheduleRow &row) { return row.ok() && !row.empty; });
    const int asTable = tableHasDuties ? scheduleTableScore(result.table.rows) : 0;
    const int asText = result.duties.summary.duties;
    // With 5 points for the table and 5 duties in the text the table is taken; with 6 duties the
    // text is. A table without a usable row loses to any duty in the text, whatever its score.
    result.asRota = asText > 0 && (!tableHasDuties || asText > asTable);
    if (!tableHasDuties && asText == 0)
        result.error = nothingFound(source);
    return result;
}

// The choice between table and text is not made again, so an edit that changes the number of
// duties cannot switch the preview to the other reading. The year in the options has no effect
// here, as the dates are already read.
void remakeRotaDuties(RotaImport &import, const RotaImportOptions &options)
{
    import.duties = makeRotaDuties(import.reading, import.pharmacies, options.layout, options.exactDateOnly);
}

RotaListAdditions rotaListAdditions(const RotaImport &import, quint8 boardKind, const PharmacyTelephones &known)
{
    RotaListAdditions additions;
    if (!import.asRota) {
        additions.telephones = import.table.telephones;
        return additions;
    }
    for (const RotaPharmacy &pharmacy : import.pharmacies.all) {
        const QByteArray name = pharmacy.listName(boardKind);
        if (name.trimmed().isEmpty())
            continue;
        const bool added = pharmacy.match.kind == RotaMatch::Unknown && pharmacy.addToList;
        // Two spellings in the rota may end in the same list name, which must be added once only.
        if (added && std::find(additions.pharmacies.begin(), additions.pharmacies.end(), name)
                         == additions.pharmacies.end())
            additions.pharmacies.push_back(name);
        // A pharmacy that is not on the list and not ticked gets no telephone entry, because there
        // would be no list name for it to belong to.
        const bool listed = pharmacy.match.kind != RotaMatch::Unknown || added;
        // A telephone already known for the name is kept. If the rota gives two for one name,
        // emplace keeps the first.
        if (listed && !pharmacy.telephone.isEmpty() && known.telephone(name).isEmpty())
            additions.telephones.emplace(name, pharmacy.telephone);
    }
    return additions;
}
