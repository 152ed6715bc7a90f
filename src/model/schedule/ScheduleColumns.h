#pragma once

#include "model/schedule/TableRow.h"

#include <QList>
#include <QStringList>

#include <vector>

// What each column of a schedule's table holds after the date, read from
// the header's titles and from the cells of the duties (rows whose first
// cell has a date's form), never from the file the table came from.
//
// Titles: "dyżur własny" (an own duty's "tak"), "telefon" (the numbers of
// the places), "linia N" (board line N as written, as the export writes it
// with one line per pharmacy), and a weekday column ("dzień", "dzień
// tygodnia", "dzień tyg.", "dz."), which is left out. Any other column is a
// place, in order.
//
// A column whose cells are all Polish weekday names (in full or short, in
// any case, with or without a dot; blank cells aside, at least one name) is
// a weekday column whatever its title ("Dzień tyg.", "Dz.", none at all),
// unless its title names a place ("apteka 1", "linia 1", "miejsce 1"): then
// it stays a place and weekdayPlaces() names it, for the preview to warn.
class ScheduleColumns
{
public:
    enum Kind { Place, Line, OwnDuty, Telephone, Ignored };

    ScheduleColumns() = default;
    // `header` holds the header's cells (none without a header); the duties
    // are the rows of `rows` whose first cell has a date's form.
    ScheduleColumns(const QStringList &header, const std::vector<TableRow> &rows);

    Kind kind(int c) const { return std::size_t(c) < m_kinds.size() ? m_kinds[std::size_t(c)] : Place; }
    // The board line (1..16) of a Line column.
    int slot(int c) const { return m_slots[std::size_t(c)]; }

    // The places (1-based, counted among the Place columns) whose column is
    // titled as a place but holds nothing but weekday names.
    const QList<int> &weekdayPlaces() const { return m_weekdayPlaces; }

private:
    void readTitles(const QStringList &header);
    void readCells(const std::vector<TableRow> &rows);
    void grow(int c);
    void set(int c, Kind kind, int slot = 0);

    std::vector<Kind> m_kinds;
    std::vector<int> m_slots;
    std::vector<bool> m_namesPlace; // the header titles the column as a place
    QList<int> m_weekdayPlaces;
};
