/*
 * Turns the bytes of a CSV schedule into rows for a preview, each with a duty record and warnings,
 * or with an error message. importScheduleFile reads the file and hands its bytes to
 * readScheduleCsv, which receives the rows through a callback, settles the header and the own-duty
 * column first, and passes the rows that are not blank to readRow. readRow stops at the first
 * check that fails, so cells reach putOnPlace only once the whole row has passed. A faulty row
 * stays in the result with its error and does not stop the others.
 */
#include "model/ScheduleImport.h"

#include "model/Cp1250.h"
#include "model/CsvReader.h"
#include "model/NameLayout.h"
#include "model/ScheduleDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kOwnDutyTitle = QStringLiteral("dyżur własny");
const QString kOwnDutyTitleAscii = QStringLiteral("dyzur wlasny");

QString quoted(const QString &text)
{
    return QStringLiteral("„%1”").arg(text);
}

QString rowError(int line, const QString &reason)
{
    // The reason goes in last, so user text in it that happens to read "%1" is not taken for a
    // placeholder.
    return QStringLiteral("wiersz %1: %2").arg(line).arg(reason);
}

bool isBlank(const QString &cell)
{
    // An empty cell counts as blank too: all_of is true for an empty range.
    return std::all_of(cell.cbegin(), cell.cend(), [](QChar ch) { return ch.isSpace(); });
}

// The column of the header titled "dyżur własny", or -1.
int ownDutyColumn(const QStringList &header)
{
    // Starts at 1 because column 0 holds the date. The first matching title wins, and -1 can stand
    // for "no such column".
    for (int c = 1; c < header.size(); ++c) {
        // simplified() also folds inner runs of white space, so "Dyżur   Własny " matches.
        const QString title = header.at(c).simplified().toLower();
        if (title == kOwnDutyTitle || title == kOwnDutyTitleAscii)
            return c;
    }
    return -1;
}

// The characters of the cells that Windows-1250 has no byte for, each once.
QString unencodable(const QStringList &cells)
{
    QString found;
    for (const QString &cell : cells)
        for (const QChar ch : cell)
            if (!Cp1250::canEncode(ch) && !found.contains(ch))
                found.append(ch);
    return found;
}

// A cell as a pharmacy name: the text before its first line end is the first
// line, the rest (further line ends as spaces) the second, padded apart as
// the name dialogs compose a name.
QByteArray cellName(const QString &cell)
{
    // "\r\n" stands first among the alternatives, so that such a pair becomes one space below and
    // not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    if (!cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return Cp1250::fromUnicode(cell);
    const qsizetype at = cell.indexOf(lineEnd);
    // With "Apteka\r\nRynek 5" the line end is at 6 and two characters long, so the second line is
    // "Rynek 5".
    const qsizetype endLength = cell.mid(at, 2) == QLatin1String("\r\n") ? 2 : 1;
    QString second = cell.mid(at + endLength);
    second.replace(lineEnd, QStringLiteral(" "));
    return ComposeChangedName(0, Cp1250::fromUnicode(cell.left(at)), Cp1250::fromUnicode(second));
}

// Whether a typed name holds text beyond what its place takes from it.
bool textCut(const QByteArray &name, const ScheduleLayout &layout)
{
    // Counted in bytes of the encoded name, one per character. A tail of nothing but spaces does
    // not count as cut text.
    const qsizetype kept = layout.linesPerPlace() == 1 ? kNameLineLength : kNameLength;
    return !name.mid(kept).trimmed().isEmpty();
}

// Puts one filled cell on its place (1-based) and notes what the user should know about it. The
// cell must already be known to fit Windows-1250, because cellName encodes it here.
void putOnPlace(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout,
                const PharmacyIndex &pharmacies)
{
    QByteArray name = cellName(cell);
    const PharmacyIndex::Match match = pharmacies.find(name);
    // A full name and an unambiguous first line both end up as the list's own text. Such a name
    // gets no warning, not even when it is longer than the place.
    if (match.found == PharmacyIndex::WholeName || match.found == PharmacyIndex::FirstLine) {
        name = match.name;
    } else {
        // Spaces at the end of a cell are nothing anyone sees in a table; the
        // export never writes them.
        while (name.endsWith(' '))
            name.chop(1);
        // Upper-casing comes after the lookup, so the index is asked with the text as typed.
        name = Cp1250::toUpper(name);
        (match.found == PharmacyIndex::Ambiguous ? row.ambiguous : row.notOnList).append(place);
        // Tested on the whole typed name, before dropName puts it into the record.
        if (textCut(name, layout))
            row.cut.append(place);
    }
    layout.dropName(row.record, place, name);
}

// Reads one row that is not blank. It needs at least one cell, since the date is taken from the
// front. On an error the record may be partly filled, so callers must look at the error first.
ScheduleRow readRow(const CsvRow &csv, int ownColumn, const ScheduleLayout &layout,
                    const PharmacyIndex &pharmacies)
{
    ScheduleRow row;
    row.line = csv.line;

    const ScheduleDate date = readScheduleDate(csv.cells.front());
    // Set before the two error returns below, which both quote it.
    if (date.kind != ScheduleDate::Valid)
        row.dateText = csv.cells.front().trimmed();
    if (date.kind == ScheduleDate::NotADate) {
        row.error = rowError(row.line, row.dateText.isEmpty()
                                           ? QStringLiteral("brak daty")
                                           : QStringLiteral("%1 nie jest datą").arg(quoted(row.dateText)));
        return row;
    }
    if (date.kind == ScheduleDate::NoSuchDate) {
        row.error = rowError(row.line, QStringLiteral("nie ma takiej daty %1").arg(row.dateText));
        return row;
    }
    row.record.Year = date.date.year();
    row.record.Month = date.date.month();
    row.record.Day = date.date.day();

    // The own-duty column is taken out before places are numbered: with that column at 2, the
    // cells 1, 3 and 4 become places 1, 2 and 3.
    QStringList places;
    for (int c = 1; c < csv.cells.size(); ++c)
        if (c != ownColumn)
            places.append(csv.cells.at(c));
    // Trailing blanks go before the count is checked, so cells that only pad the row do not make
    // it too long. Blanks between filled cells stay, or the later pharmacies would move to a lower
    // place.
    while (!places.isEmpty() && isBlank(places.constLast()))
        places.removeLast();
    if (places.size() > layout.places()) {
        row.error = rowError(row.line, QStringLiteral("za dużo aptek (%1), w dyżurze jest miejsce na %2")
                                           .arg(places.size())
                                           .arg(layout.places()));
        return row;
    }

    // A row may be shorter than the header. Without a cell in this column it is not an own duty,
    // the same as with a blank one.
    if (ownColumn >= 0 && ownColumn < csv.cells.size()) {
        const QString own = csv.cells.at(ownColumn).trimmed().toLower();
        if (own == QLatin1String("tak")) {
            row.record.OwnDuty = 1;
        } else if (!own.isEmpty() && own != QLatin1String("nie")) {
            row.error = rowError(row.line, QStringLiteral("w kolumnie %1 może być tylko %2 albo nic, a jest %3")
                                               .arg(quoted(kOwnDutyTitle), quoted(QStringLiteral("tak")),
                                                    quoted(csv.cells.at(ownColumn).trimmed())));
            return row;
        }
    }

    // Must come before putOnPlace, which encodes the names. The own-duty cell needs no check, as
    // its text is never stored.
    const QString foreign = unencodable(places);
    if (!foreign.isEmpty()) {
        row.error = rowError(row.line, QStringLiteral("tych znaków nie można zapisać w liście dyżurów: %1")
                                           .arg(foreign));
        return row;
    }

    // p counts places from 1 while the list counts from 0. Blank cells are skipped, so their
    // places stay as the new record has them.
    for (int p = 1; p <= places.size(); ++p)
        if (!isBlank(places.at(p - 1)))
            putOnPlace(row, p, places.at(p - 1), layout, pharmacies);
    return row;
}

} // namespace

ScheduleImport readScheduleCsv(QByteArrayView bytes, const QString &fileName, const ScheduleLayout &layout,
                               const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    ScheduleImport result;
    // At most a row a line: the rows are never moved while the file is read.
    result.rows.reserve(size_t(std::max(bytes.count('\n'), bytes.count('\r')) + 1));
    // Set by the first row of any kind, so that after reading a file with only a header can be
    // told from an empty one.
    bool anyRow = false;
    int ownColumn = -1;
    // The first cell of the latest row, kept outside the callback for the unclosed-quote error,
    // which is only known once readCsv has returned.
    QString lastDate;
    const CsvTable table = readCsv(bytes, [&](CsvRow &&csv) {
        lastDate = csv.cells.front();
        // Only the first row can be a header; a later row without a date becomes an error row. The
        // own-duty column has to be known before any duty row is read, as it shifts the place
        // numbers.
        if (!anyRow) {
            anyRow = true;
            if (readScheduleDate(csv.cells.front()).kind == ScheduleDate::NotADate) {
                ownColumn = ownDutyColumn(csv.cells); // a header
                return;
            }
        }
        if (std::all_of(csv.cells.cbegin(), csv.cells.cend(), isBlank))
            return;
        result.rows.push_back(readRow(csv, ownColumn, layout, pharmacies));
    });
    // Rows already read are dropped: the caller gets either the whole schedule or the message
    // alone.
    if (table.outOfMemory)
        return {{}, QStringLiteral("Za mało pamięci, by odczytać plik %1.").arg(shownName)};
    if (table.unclosedQuoteLine > 0) {
        // That row's last cell holds the rest of the file: it is the last one.
        if (result.rows.empty() || result.rows.back().line != table.unclosedQuoteLine)
            result.rows.emplace_back();
        ScheduleRow &open = result.rows.back();
        // Clears whatever readRow made of the row, since its last cell had swallowed the text
        // after the quote.
        open = ScheduleRow{};
        open.line = table.unclosedQuoteLine;
        open.dateText = lastDate.trimmed();
        open.error = rowError(open.line, QStringLiteral("cudzysłów otwarty w tym wierszu nie jest zamknięty"));
    }
    if (!anyRow)
        result.error = QStringLiteral("Plik %1 jest pusty.").arg(shownName);
    else if (result.rows.empty())
        result.error = QStringLiteral("W pliku %1 nie ma żadnego dyżuru.").arg(shownName);
    return result;
}

ScheduleImport importScheduleFile(const QString &path, const ScheduleLayout &layout,
                                  const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return {{}, QStringLiteral("Nie ma pliku %1.").arg(shownName)};
    QFile file(path);
    // The directory test comes first, so a directory gets this message whatever opening it would
    // do.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Nie można otworzyć pliku %1.").arg(shownName)};
    const QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself and may return only part of the file, so the error
    // state has to be checked before the bytes are used.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Nie można odczytać pliku %1.").arg(shownName)};
    // The view passed on does not own its data; `bytes` lives until this call has returned.
    return readScheduleCsv(bytes, path, layout, pharmacies);
}
