/*
 * Feeds a Qt table view with schedule rows checked against a duty list. The constructor fixes the
 * number of columns and computes the first states; after that setReplaceExisting() and setData()
 * change one input and call classify(), which recomputes the states and tells the view. data()
 * builds a cell on demand from the row, the state at the same index and, for replaced or unchanged
 * duties, the list itself. The list is held by reference, so it must outlive the model, and a
 * change in it reaches the states only at the next classify().
 */
#include "ui/schedule/SchedulePreviewModel.h"

#include "board/BoardCharacters.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "model/schedule/ScheduleDate.h"
#include "model/schedule/TableRow.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

SchedulePreviewModel::SchedulePreviewModel(std::vector<ScheduleRow> rows, const DutyList &list,
                                           const ScheduleLayout &layout, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_list(list)
    , m_layout(layout)
    , m_places(layout.places())
{
    for (const ScheduleRow &row : m_rows) {
        m_hasSource = m_hasSource || !row.source.isEmpty();
        // The cells a spreadsheet writes empty after the last one of a
        // title or an error row make no column.
        if (!row.ok()) {
            // With a layout of 2 places, a title row with the cells A, blank, B, blank gives
            // filled = 3 and so 3 place columns: the trailing blank is dropped, the one in between
            // still counts.
            qsizetype filled = row.cells.size();
            while (filled > 0 && isBlankCell(row.cells.at(filled - 1)))
                --filled;
            m_places = std::max(m_places, int(filled));
        } else if (!row.beyondLayout.isEmpty()) {
            m_places = std::max(m_places, row.beyondLayout.constLast());
        }
    }
    // A record has DutyLineCount lines, so a place column past this quotient would have no lines
    // to show, however many cells a title row fills.
    m_places = std::min(m_places, DutyLineCount / m_layout.linesPerPlace());
    m_states = classifyScheduleRows(m_rows, m_list, m_replaceExisting);
}

void SchedulePreviewModel::classify()
{
    m_states = classifyScheduleRows(m_rows, m_list, m_replaceExisting);
    // The columns stay as the constructor set them, so dataChanged over the whole table is enough
    // and no model reset is needed. Without rows there is no valid corner index to report.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void SchedulePreviewModel::setReplaceExisting(bool replace)
{
    m_replaceExisting = replace;
    classify();
}

Qt::ItemFlags SchedulePreviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Validity is tested first because an invalid index has row -1, which must not reach m_rows.
    // setData() changes takeEmpty and not `empty`, so a ticked row keeps its box and can be
    // unticked.
    if (index.isValid() && index.column() == stateColumn() && m_rows[size_t(index.row())].ok()
        && m_rows[size_t(index.row())].empty)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool SchedulePreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() guards the row access below: it refuses invalid indexes, other columns and rows that
    // are not empty duties.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    m_rows[size_t(index.row())].takeEmpty = value.toInt() == Qt::Checked;
    classify();
    return true;
}

// The duty the row replaces, as the list holds it now: "2027-01-04: APTEKA
// POD LWEM / UL. DŁUGA 5; …".
QString SchedulePreviewModel::replacedText(const ScheduleRow &row) const
{
    const int at = m_list.indexOf(DateKey(row.record));
    if (at < 0)
        return {};
    const DutyRecord &old = m_list.record(at);
    QStringList places;
    // Goes through as many places as a record has room for, not just the table's place columns, so
    // the old duty's lines outside those are named too.
    for (int place = 1; place <= DutyLineCount / m_layout.linesPerPlace(); ++place) {
        QStringList lines;
        for (int i = 0; i < m_layout.linesPerPlace(); ++i)
            lines.append(Cp1250::toUnicode(old.line(m_layout.slotOf(place, i))).trimmed());
        lines.removeAll(QString());
        if (!lines.isEmpty())
            places.append(lines.join(QStringLiteral(" / ")));
    }
    // One arg() call with three texts fills the markers in a single pass, so a "%1" inside a
    // duty's text is left as it is.
    return QStringLiteral("Zastąpi dyżur %1%2: %3")
        .arg(m_list.key(at), old.OwnDuty != 0 ? QStringLiteral(" (dyżur własny)") : QString(),
             places.isEmpty() ? QStringLiteral("pusty") : places.join(QStringLiteral("; ")));
}

int SchedulePreviewModel::countOf(ScheduleRowState state) const
{
    return int(std::count(m_states.begin(), m_states.end(), state));
}

int SchedulePreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SchedulePreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : stateColumn() + (m_hasSource ? 2 : 1);
}

bool SchedulePreviewModel::sameAsListed(const ScheduleRow &row) const
{
    const int at = m_list.indexOf(DateKey(row.record));
    return at >= 0 && m_list.record(at) == row.record;
}

QStringList SchedulePreviewModel::placeLines(const ScheduleRow &row, int place) const
{
    QStringList lines;
    if (row.ok())
        for (int i = 0; i < m_layout.linesPerPlace(); ++i)
            lines.append(Cp1250::toUnicode(row.record.line(m_layout.slotOf(place, i))));
    return lines;
}

// The marks of each line, counted in the cell's text (the lines joined by
// line ends).
QList<qsizetype> SchedulePreviewModel::placeMarks(const ScheduleRow &row, int place) const
{
    QList<qsizetype> marks;
    qsizetype lineStart = 0;
    for (const QString &line : placeLines(row, place)) {
        for (qsizetype position : DroppedCharacterPositions(line))
            marks.append(lineStart + position);
        // The 1 stands for the line end that data() joins the lines with: after a first line of 5
        // characters, position 2 of the second line is 5 + 1 + 2 = 8 in the cell.
        lineStart += line.size() + 1;
    }
    return marks;
}

QString SchedulePreviewModel::stateText(size_t row) const
{
    // A duty identical to the listed one changes nothing whether it is skipped or replaces the old
    // one, so both states get the same wording.
    const bool same = (m_states[row] == ScheduleRowState::Skipped || m_states[row] == ScheduleRowState::Replaces)
        && sameAsListed(m_rows[row]);
    QStringList parts{same ? QStringLiteral("bez zmian") : scheduleRowStateText(m_rows[row], m_states[row])};
    if (m_states[row] != ScheduleRowState::Error && m_states[row] != ScheduleRowState::Title) {
        QStringList warnings = m_rows[row].warnings();
        // Counts on the first warning being the one about emptiness; an empty row in another state
        // keeps it.
        if (m_states[row] == ScheduleRowState::Empty)
            warnings.removeFirst(); // the state says it
        parts.append(warnings);
    }
    return parts.join(QStringLiteral("; "));
}

bool SchedulePreviewModel::placeIsMarked(const ScheduleRow &row, int place) const
{
    return row.notOnList.contains(place) || row.ambiguous.contains(place) || row.cut.contains(place);
}

QVariant SchedulePreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const size_t r = size_t(index.row());
    const ScheduleRow &row = m_rows[r];
    const int column = index.column();
    // Place numbers start at 1, so column 3 is place 1. For other columns the number has no
    // meaning and is used only where isPlace holds.
    const bool isPlace = column >= kFirstPlaceColumn && column < stateColumn();
    const int place = column - kFirstPlaceColumn + 1;

    switch (role) {
    case Qt::DisplayRole:
        if (column == kLineColumn)
            return row.line > 0 ? QVariant(row.line) : QVariant();
        if (column == kDateColumn)
            return row.ok() ? DateKey(row.record) : row.dateText;
        if (column == kWeekdayColumn && row.ok())
            return polishWeekdayShort(QDate(row.record.Year, row.record.Month, row.record.Day));
        if (column == kWeekdayColumn)
            return QString();
        if (isPlace && !row.ok())
            return row.cells.value(place - 1);
        if (isPlace)
            return placeLines(row, place).join(QLatin1Char('\n'));
        if (column == sourceColumn())
            return row.source;
        // Only the state column is left here, as the columns on both sides of it have returned
        // above.
        return stateText(r);
    case Qt::ToolTipRole:
        if (isPlace && row.ok())
            return UpperCaseEdit::boardMarkHint(placeLines(row, place).join(QLatin1Char(' ')));
        if (column == stateColumn() && m_states[r] == ScheduleRowState::Replaces)
            return stateText(r) + QLatin1Char('\n') + replacedText(row);
        if (column == stateColumn())
            return stateText(r);
        if (column == sourceColumn())
            return row.source;
        return {};
    case Qt::CheckStateRole:
        if (column == stateColumn() && row.ok() && row.empty)
            return row.takeEmpty ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    case BoardMarksRole:
        if (isPlace)
            return QVariant::fromValue(placeMarks(row, place));
        return {};
    case Qt::BackgroundRole:
        // The colours of these states cover the whole row and are tested first, so a marked place
        // is shaded only in rows in the remaining states.
        if (m_states[r] == ScheduleRowState::Error || m_states[r] == ScheduleRowState::Empty)
            return QBrush(QColor(255, 224, 224));
        if (m_states[r] == ScheduleRowState::Header || m_states[r] == ScheduleRowState::Title)
            return QBrush(QColor(232, 232, 232));
        if (isPlace && placeIsMarked(row, place))
            return QBrush(QColor(255, 244, 196));
        return {};
    case Qt::ForegroundRole:
        if (column == stateColumn()
            && (m_states[r] == ScheduleRowState::Skipped || m_states[r] == ScheduleRowState::Header
                || m_states[r] == ScheduleRowState::Title))
            return QBrush(QColor(110, 110, 110));
        return {};
    default:
        return {};
    }
}

QVariant SchedulePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kLineColumn)
        return QStringLiteral("Wiersz");
    if (section == kDateColumn)
        return QStringLiteral("Data");
    if (section == kWeekdayColumn)
        return QStringLiteral("Dzień");
    if (section == stateColumn())
        return QStringLiteral("Stan");
    if (section == sourceColumn())
        return QStringLiteral("Źródło");
    return QStringLiteral("Apteka %1").arg(section - kFirstPlaceColumn + 1);
}
