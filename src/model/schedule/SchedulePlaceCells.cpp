#include "model/schedule/SchedulePlaceCells.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "model/pharmacies/PharmacyTelephones.h"
#include "model/schedule/ScheduleCell.h"

#include <QRegularExpression>

bool holdsLineEnd(const QString &cell)
{
    return cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
}

// Stores `text` as line `slot`; a text longer than a line marks the place cut.
void putBoardLine(ScheduleRow &row, int place, int slot, const QByteArray &text)
{
    if (text.size() > DutyLineCapacity && !row.cut.contains(place))
        row.cut.append(place);
    row.record.setLine(slot, text);
}

namespace {

// A cell holding a line end: the board lines as written, the first before
// the line end and the second after it (further line ends as spaces).
void putWrittenLines(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QRegularExpressionMatch end = lineEnd.match(cell);
    QString second = cell.mid(end.capturedEnd());
    second.replace(lineEnd, QStringLiteral(" "));
    putBoardLine(row, place, layout.slotOf(place, 0), Cp1250::fromUnicode(cell.left(end.capturedStart())));
    if (layout.linesPerPlace() == 2)
        putBoardLine(row, place, layout.slotOf(place, 1), Cp1250::fromUnicode(second));
    else if (!second.trimmed().isEmpty() && !row.cut.contains(place))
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
    putBoardLine(row, place, layout.slotOf(place, 0), first);
    putBoardLine(row, place, layout.slotOf(place, 1), second);
}

} // namespace

void putCellOnPlace(ScheduleRow &row, int place, const QString &cell, const ScheduleLayout &layout,
                const PharmacyIndex &pharmacies)
{
    if (holdsLineEnd(cell)) {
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
void readPlaceTelephones(ScheduleRow &row, const QString &cell, const ScheduleLayout &layout,
                    const PharmacyIndex &pharmacies)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList numbers = cell.split(lineEnd);
    const int mostPlaces = DutyLineCount / layout.linesPerPlace();
    for (int p = 1; p <= numbers.size(); ++p) {
        const QString number = telephoneFromSpreadsheet(numbers.at(p - 1)).trimmed();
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

