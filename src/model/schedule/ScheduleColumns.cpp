/*
 * Decides what each column after the date holds in two passes: the titles first, then the cells of
 * the duty rows for columns the titles left as places. The order matters, since the second pass
 * starts from the kinds the first one set and from its record of which titles name a place. The
 * three vectors grow together and just as far as needed; kind() reads a column beyond them as a
 * place.
 */
#include "model/schedule/ScheduleColumns.h"

#include "model/duties/DutyRecord.h"
#include "model/schedule/ScheduleDate.h"

#include <QRegularExpression>

#include <algorithm>

ScheduleColumns::ScheduleColumns(const QStringList &header, const std::vector<TableRow> &rows)
{
    readTitles(header);
    readCells(rows);
}

void ScheduleColumns::grow(int c)
{
    if (m_kinds.size() <= std::size_t(c)) {
        m_kinds.resize(std::size_t(c) + 1, Place);
        m_slots.resize(std::size_t(c) + 1, 0);
        m_namesPlace.resize(std::size_t(c) + 1, false);
    }
}

void ScheduleColumns::set(int c, Kind kind, int slot)
{
    grow(c);
    m_kinds[std::size_t(c)] = kind;
    m_slots[std::size_t(c)] = slot;
}

void ScheduleColumns::readTitles(const QStringList &header)
{
    static const QRegularExpression lineTitle(QStringLiteral("^linia ([0-9]{1,2})$"));
    static const QRegularExpression weekdayTitle(QStringLiteral("^(dzie[nń]|dz\\.?)( ?tyg(odnia|\\.)?)?$"));
    static const QRegularExpression placeTitle(QStringLiteral("aptek|miejsc|linia"));
    for (int c = 1; c < header.size(); ++c) {
        const QString title = header.at(c).simplified().toLower();
        if (title == QStringLiteral("dyżur własny") || title == QLatin1String("dyzur wlasny")) {
            set(c, OwnDuty);
        } else if (title == QLatin1String("telefon")) {
            set(c, Telephone);
        } else if (const auto line = lineTitle.match(title); line.hasMatch()) {
            const int slot = line.captured(1).toInt();
            // A number off the board, such as linia 0, leaves the column an ordinary place.
            if (slot >= 1 && slot <= DutyLineCount)
                set(c, Line, slot);
        } else if (weekdayTitle.match(title).hasMatch() || isPolishWeekdayName(title)) {
            set(c, Ignored);
        }
        if (placeTitle.match(title).hasMatch()) {
            grow(c);
            m_namesPlace[std::size_t(c)] = true;
        }
    }
}

// One pass over the duties, for the place columns that might still hold
// weekdays only: most columns fall out at the first duty.
void ScheduleColumns::readCells(const std::vector<TableRow> &rows)
{
    std::vector<int> open; // columns whose cells so far are all weekdays or blank
    std::vector<bool> named;
    bool first = true;
    for (const TableRow &row : rows) {
        if (!hasScheduleDateForm(row.cells.value(0)))
            continue;
        // The first duty row fixes the candidates; later rows can only strike columns out, and a
        // cell missing from a shorter row reads as an empty string.
        if (first) {
            for (int c = 1; c < row.cells.size(); ++c)
                if (kind(c) == Place)
                    open.push_back(c);
            named.assign(open.size(), false);
            first = false;
        }
        for (std::size_t i = 0; i < open.size();) {
            const QString cell = row.cells.value(open[i]);
            if (isBlankCell(cell)) {
                ++i;
            } else if (isPolishWeekdayName(cell)) {
                named[i] = true;
                ++i;
            } else {
                // No ++i here, because the next candidate moves into this position. Both vectors
                // lose the same entry to stay in step.
                open.erase(open.begin() + std::ptrdiff_t(i));
                named.erase(named.begin() + std::ptrdiff_t(i));
            }
        }
        if (open.empty())
            return;
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        // A column that is blank in every duty proves nothing and stays a place.
        if (!named[i])
            continue;
        const int c = open[i];
        grow(c);
        if (!m_namesPlace[std::size_t(c)]) {
            set(c, Ignored);
            continue;
        }
        int place = 0;
        // Candidates come in ascending order, so weekday columns further left are already Ignored
        // and not counted: with "dz." in column 1 and a weekday-filled "apteka 1" in column 2,
        // this gives place 1.
        for (int k = 1; k <= c; ++k)
            place += kind(k) == Place ? 1 : 0;
        m_weekdayPlaces.append(place);
    }
}
