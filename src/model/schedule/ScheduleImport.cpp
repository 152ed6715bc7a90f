#include "model/schedule/ScheduleImport.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/CsvReader.h"
#include "model/schedule/ScheduleCell.h"
#include "model/schedule/ScheduleDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kOwnDutyTitle = QStringLiteral("dyżur własny");
const QString kTelephoneTitle = QStringLiteral("telefon");

QString quoted(const QString &text)
{
    return QStringLiteral("„%1”").arg(text);
}

QString rowError(int line, const QString &reason)
{
    return QStringLiteral("wiersz %1: %2").arg(line).arg(reason);
}

bool isBlankCell(const QString &cell)
{
    return std::all_of(cell.cbegin(), cell.cend(), [](QChar ch) { return ch.isSpace(); });
}

bool hasDigit(const QString &cell)
{
    return std::any_of(cell.cbegin(), cell.cend(), [](QChar ch) { return ch.isDigit(); });
}

// What each column after the date holds.
class Columns
{
public:
    enum Kind { Place, Line, OwnDuty, Telephone, Ignored };

    // The titles of a header row: "dyżur własny", "linia N" (board line N,
    // as the export writes it with one line per pharmacy), a weekday column
    // ("dzień", "dzień tygodnia"). Any other title is a place.
    void readTitles(const QStringList &header)
    {
        static const QRegularExpression lineTitle(QStringLiteral("^linia ([0-9]{1,2})$"));
        static const QRegularExpression weekdayTitle(QStringLiteral("^dzie[nń]( tygodnia)?$"));
        for (int c = 1; c < header.size(); ++c) {
            const QString title = header.at(c).simplified().toLower();
            if (!title.isEmpty())
                setTitled(c);
            if (title == kOwnDutyTitle || title == QLatin1String("dyzur wlasny")) {
                set(c, OwnDuty);
            } else if (title == kTelephoneTitle) {
                set(c, Telephone);
            } else if (const auto line = lineTitle.match(title); line.hasMatch()) {
                const int slot = line.captured(1).toInt();
                if (slot >= 1 && slot <= DutyLineCount)
                    set(c, Line, slot);
            } else if (weekdayTitle.match(title).hasMatch() || isPolishWeekdayName(title)) {
                set(c, Ignored);
            }
        }
    }

    // Columns of the first duty whose cells name a weekday hold the weekday,
    // unless the header gave them a title of their own: a place titled
    // "apteka 2" whose line is "PT" stays a place.
    void readFirstDuty(const QStringList &cells)
    {
        for (int c = 1; c < cells.size(); ++c)
            if (kind(c) == Place && !isTitled(c) && isPolishWeekdayName(cells.at(c)))
                set(c, Ignored);
    }

    Kind kind(int c) const { return size_t(c) < m_kinds.size() ? m_kinds[size_t(c)] : Place; }
    int slot(int c) const { return m_slots[size_t(c)]; }

private:
    void grow(int c)
    {
        if (m_kinds.size() <= size_t(c)) {
            m_kinds.resize(size_t(c) + 1, Place);
            m_slots.resize(size_t(c) + 1, 0);
            m_titled.resize(size_t(c) + 1, false);
        }
    }
    void set(int c, Kind kind, int slot = 0)
    {
        grow(c);
        m_kinds[size_t(c)] = kind;
        m_slots[size_t(c)] = slot;
    }
    void setTitled(int c)
    {
        grow(c);
        m_titled[size_t(c)] = true;
    }
    bool isTitled(int c) const { return size_t(c) < m_titled.size() && m_titled[size_t(c)]; }

    std::vector<Kind> m_kinds;
    std::vector<int> m_slots;
    std::vector<bool> m_titled; // the header row gave the column a title
};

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

// Stores `text` as line `slot`; a text longer than a line marks the place cut.
void putLine(ScheduleRow &row, int place, int slot, const QByteArray &text)
{
    if (text.size() > DutyLineCapacity && !row.cut.contains(place))
        row.cut.append(place);
    row.record.setLine(slot, text);
}

// A cell holding a line end: the board lines as written, the first before
// the line end and the second after it (further line ends as spaces).
void putWrittenLines(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QRegularExpressionMatch end = lineEnd.match(cell);
    QString second = cell.mid(end.capturedEnd());
    second.replace(lineEnd, QStringLiteral(" "));
    putLine(row, place, layout.slotOf(place, 0), Cp1250::fromUnicode(cell.left(end.capturedStart())));
    if (layout.linesPerPlace() == 2)
        putLine(row, place, layout.slotOf(place, 1), Cp1250::fromUnicode(second));
    else if (!isBlankCell(second) && !row.cut.contains(place))
        row.cut.append(place);
}

// A typed name no entry of the list matches, upper-cased, on a place of two
// lines: a name longer than a line is parted at its last comma within the
// first line's length (between a name and its address), or else at its last
// space there, so that no word is cut in two.
void putTypedName(ScheduleRow &row, int place, QByteArray name, const ScheduleLayout &layout)
{
    qsizetype at = -1;
    if (layout.linesPerPlace() == 2 && name.size() > kNameLineLength) {
        // A comma parts a name from its address; else the last space.
        const QByteArrayView firstLine = QByteArrayView(name).first(kNameLineLength + 1);
        at = firstLine.lastIndexOf(',');
        if (at <= 0)
            at = firstLine.lastIndexOf(' ');
        if (at <= 0)
            at = -1;
    }
    if (at < 0) {
        const qsizetype kept = layout.linesPerPlace() == 1 ? kNameLineLength : kNameLength;
        if (name.size() > kept) {
            row.cut.append(place);
            name.truncate(kept);
        }
        layout.dropName(row.record, place, name);
        return;
    }
    QByteArray first = name.left(at);
    while (first.endsWith(' ') || first.endsWith(','))
        first.chop(1);
    QByteArray second = name.mid(at + 1);
    while (second.startsWith(' ') || second.startsWith(','))
        second.remove(0, 1);
    if (layout.boardKind != 0 && first.size() < kNameLineLength)
        first.append(' '); // the scrolling board runs the lines together
    putLine(row, place, layout.slotOf(place, 0), first);
    putLine(row, place, layout.slotOf(place, 1), second);
}

void putOnPlace(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout,
                const PharmacyIndex &pharmacies)
{
    if (cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
        putWrittenLines(row, place, cell, layout);
        return;
    }
    QByteArray name = Cp1250::fromUnicode(cell);
    const PharmacyIndex::Match match = pharmacies.find(name);
    if (match.found == PharmacyIndex::WholeName || match.found == PharmacyIndex::FirstLine) {
        layout.dropName(row.record, place, match.name);
        return;
    }
    // Spaces at the end of a cell are nothing anyone sees in a table.
    while (name.endsWith(' '))
        name.chop(1);
    (match.found == PharmacyIndex::Ambiguous ? row.ambiguous : row.notOnList).append(place);
    putTypedName(row, place, Cp1250::toUpper(name), layout);
}

// The "telefon" cell: line p is the number of place p, which goes to the
// list entry the place's lines name (the export finds it the same way).
void readTelephones(ScheduleRow &row, const QString &cell, const ScheduleLayout &layout,
                    const PharmacyIndex &pharmacies)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList numbers = cell.split(lineEnd);
    const int mostPlaces = DutyLineCount / layout.linesPerPlace();
    for (int p = 1; p <= numbers.size(); ++p) {
        const QString number = numbers.at(p - 1).trimmed();
        if (number.isEmpty())
            continue;
        if (!isValidTelephone(number)) {
            row.badTelephones.append(p);
            continue;
        }
        if (p > mostPlaces)
            continue;
        QByteArray place = row.record.line(layout.slotOf(p, 0));
        if (layout.linesPerPlace() == 2)
            place += ' ' + row.record.line(layout.slotOf(p, 1));
        const PharmacyIndex::Match match = pharmacies.find(place);
        if (!place.trimmed().isEmpty()
            && (match.found == PharmacyIndex::WholeName || match.found == PharmacyIndex::FirstLine))
            row.telephones.emplace_back(match.name, number);
    }
}

QString dateError(const ScheduleDate &date, const QString &text)
{
    switch (date.kind) {
    case ScheduleDate::NoSuchDate:
        return QStringLiteral("nie ma takiej daty %1").arg(text);
    case ScheduleDate::Ambiguous:
        return QStringLiteral("nie wiadomo, czy %1 to DD/MM/RRRR, czy MM/DD/RRRR "
                              "(żadna data w pliku tego nie rozstrzyga)")
            .arg(text);
    case ScheduleDate::NotADate:
    case ScheduleDate::Valid:
        break;
    }
    if (text.isEmpty())
        return QStringLiteral("brak daty");
    return QStringLiteral("%1 nie jest datą (daty zapisuje się: %2)").arg(quoted(text), scheduleDateForms());
}

ScheduleRow readRow(const CsvRow &csv, const Columns &columns, SlashOrder slashes, const ScheduleLayout &layout,
                    const PharmacyIndex &pharmacies)
{
    ScheduleRow row;
    row.line = csv.line;

    const ScheduleDate date = readScheduleDate(csv.cells.front(), slashes);
    if (date.kind != ScheduleDate::Valid) {
        row.dateText = csv.cells.front().trimmed();
        row.cells = csv.cells.mid(1);
        row.error = rowError(row.line, dateError(date, row.dateText));
        return row;
    }
    row.record.Year = date.year;
    row.record.Month = date.month;
    row.record.Day = date.day;
    row.noLeapDay = !date.date.isValid();

    QStringList places;
    QStringList written;
    std::vector<std::pair<int, QString>> lines;
    QString own;
    QString telephones;
    for (int c = 1; c < csv.cells.size(); ++c) {
        const QString cell = cellFromSpreadsheet(csv.cells.at(c));
        switch (columns.kind(c)) {
        case Columns::Place:
            places.append(cell);
            break;
        case Columns::Line:
            lines.emplace_back(columns.slot(c), cell);
            written.append(cell);
            break;
        case Columns::OwnDuty:
            own = cell.trimmed();
            break;
        case Columns::Telephone:
            telephones = cell;
            break;
        case Columns::Ignored:
            break;
        }
    }
    while (!places.isEmpty() && isBlankCell(places.constLast()))
        places.removeLast();
    const int mostPlaces = DutyLineCount / layout.linesPerPlace();
    if (places.size() > mostPlaces) {
        row.cells = csv.cells.mid(1);
        row.error = rowError(row.line, QStringLiteral("za dużo aptek (%1), w dyżurze jest miejsce najwyżej na %2")
                                           .arg(places.size())
                                           .arg(mostPlaces));
        return row;
    }
    if (own.compare(QLatin1String("tak"), Qt::CaseInsensitive) == 0) {
        row.record.OwnDuty = 1;
    } else if (!own.isEmpty() && own.compare(QLatin1String("nie"), Qt::CaseInsensitive) != 0) {
        row.cells = csv.cells.mid(1);
        row.error = rowError(row.line, QStringLiteral("w kolumnie %1 może być tylko %2 albo nic, a jest %3")
                                           .arg(quoted(kOwnDutyTitle), quoted(QStringLiteral("tak")), quoted(own)));
        return row;
    }
    const QString foreign = unencodable(places + written);
    if (!foreign.isEmpty()) {
        row.cells = csv.cells.mid(1);
        row.error = rowError(row.line, QStringLiteral("tych znaków nie można zapisać w liście dyżurów: %1")
                                           .arg(foreign));
        return row;
    }

    for (int p = 1; p <= places.size(); ++p) {
        if (isBlankCell(places.at(p - 1)))
            continue;
        putOnPlace(row, p, places.at(p - 1), layout, pharmacies);
        if (p > layout.places())
            row.beyondLayout.append(p);
    }
    for (const auto &[slot, text] : lines) {
        QString line = text;
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const int place = (slot - 1) / layout.linesPerPlace() + 1;
        putLine(row, place, slot, Cp1250::fromUnicode(line));
        if (place > layout.places() && !line.isEmpty() && !row.beyondLayout.contains(place))
            row.beyondLayout.append(place);
    }
    readTelephones(row, telephones, layout, pharmacies);
    row.empty = !ScheduleRow::hasText(row.record);
    return row;
}

// The first row is the header when its first cell is no date and holds no
// digit (a date of a form not read is a wrong duty, not a title).
bool isHeader(const CsvRow &row, SlashOrder slashes)
{
    const QString &first = row.cells.front();
    return readScheduleDate(first, slashes).kind == ScheduleDate::NotADate && !hasDigit(first);
}

} // namespace

ScheduleImport readScheduleCsv(QByteArrayView bytes, const QString &fileName, const ScheduleLayout &layout,
                               const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    const CsvTable table = readCsv(bytes);
    if (table.notText)
        return {{}, QStringLiteral("To nie jest plik CSV: %1.").arg(shownName), {}};
    if (table.rows.empty())
        return {{}, QStringLiteral("Plik %1 jest pusty.").arg(shownName), {}};

    QStringList dates;
    dates.reserve(qsizetype(table.rows.size()));
    for (const CsvRow &csv : table.rows)
        dates.append(csv.cells.front());
    const SlashOrder slashes = slashOrderOf(dates);

    ScheduleImport result;
    result.rows.reserve(table.rows.size());
    Columns columns;
    size_t first = 0;
    if (isHeader(table.rows.front(), slashes)) {
        const CsvRow &header = table.rows.front();
        columns.readTitles(header.cells);
        ScheduleRow row;
        row.line = header.line;
        row.header = true;
        row.dateText = header.cells.front().trimmed();
        row.cells = header.cells.mid(1);
        result.rows.push_back(std::move(row));
        first = 1;
    }
    if (first < table.rows.size())
        columns.readFirstDuty(table.rows[first].cells);

    QHash<QString, int> dateLines;
    bool anyDuty = false;
    for (size_t r = first; r < table.rows.size(); ++r) {
        const CsvRow &csv = table.rows[r];
        if (std::all_of(csv.cells.cbegin(), csv.cells.cend(), isBlankCell))
            continue; // spreadsheets write such rows below a table
        ScheduleRow row = readRow(csv, columns, slashes, layout, pharmacies);
        if (row.ok()) {
            const QString key = DateKey(row.record);
            if (const auto earlier = dateLines.constFind(key); earlier != dateLines.cend())
                row.sameDateLine = *earlier;
            else
                dateLines.insert(key, row.line);
        }
        result.rows.push_back(std::move(row));
        anyDuty = true;
    }
    if (table.unclosedQuoteLine > 0) {
        // That row's last cell holds the rest of the file: it is the last one.
        const CsvRow &csv = table.rows.back();
        if (result.rows.empty() || result.rows.back().line != csv.line)
            result.rows.emplace_back();
        ScheduleRow &open = result.rows.back();
        open = ScheduleRow{};
        open.line = csv.line;
        open.dateText = csv.cells.front().trimmed();
        open.error = rowError(open.line, QStringLiteral("cudzysłów otwarty w tym wierszu nie jest zamknięty; "
                                                        "dalszej części pliku nie odczytano"));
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

ScheduleImport importScheduleFile(const QString &path, const ScheduleLayout &layout,
                                  const PharmacyIndex &pharmacies)
{
    const QString shownName = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return {{}, QStringLiteral("Nie ma pliku %1.").arg(shownName), {}};
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Nie można otworzyć pliku %1.").arg(shownName), {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Nie można odczytać pliku %1.").arg(shownName), {}};
    return readScheduleCsv(bytes, path, layout, pharmacies);
}
