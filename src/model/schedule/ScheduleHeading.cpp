/*
 * Finds where a table's heading ends and parts its rows in two passes. The first pass settles on
 * one header, and the second judges the other rows by their position against it, so it needs the
 * final choice.
 */
#include "model/schedule/ScheduleHeading.h"

#include <algorithm>

namespace {

bool headingFirstCellHoldsDigit(const TableRow &row)
{
    const QString first = row.cells.value(0);
    return std::any_of(first.cbegin(), first.cend(), [](QChar ch) { return ch.isDigit(); });
}

qsizetype headingTitledCells(const TableRow &row)
{
    return std::count_if(row.cells.cbegin(), row.cells.cend(),
                         [](const QString &cell) { return !isBlankCell(cell); });
}

} // namespace

bool ScheduleHeading::isTitle(std::size_t row) const
{
    return std::binary_search(titles.begin(), titles.end(), row);
}

ScheduleHeading findScheduleHeading(const std::vector<TableRow> &rows)
{
    ScheduleHeading heading;
    std::vector<std::size_t> before; // the rows that are not blank, up to the first date
    bool dateFound = false;
    // The limit counts rows that are not blank, so blank rows above a table use up none of it.
    for (std::size_t r = 0; r < rows.size() && before.size() < ScheduleHeading::kHeadingRows; ++r) {
        if (isBlankTableRow(rows[r]))
            continue;
        if (hasScheduleDateForm(rows[r].cells.value(0))) {
            dateFound = true;
            break;
        }
        before.push_back(r);
    }
    if (before.empty())
        return heading;
    if (!dateFound) {
        // No date in the first rows: only a first row that cannot be a duty
        // is a header.
        if (!headingFirstCellHoldsDigit(rows[before.front()]))
            heading.header = int(before.front());
        return heading;
    }

    for (const std::size_t r : before) {
        if (headingFirstCellHoldsDigit(rows[r]))
            continue;
        // With rows titling 1, 3 and 1 cells, the second replaces the first and the third leaves
        // it in place.
        if (heading.header < 0 || headingTitledCells(rows[r]) >= 2 || headingTitledCells(rows[std::size_t(heading.header)]) < 2)
            heading.header = int(r);
    }
    // Without a header the index is -1, so the first test never holds and just single-cell rows
    // become titles. Rows are added in ascending order, which the binary search in isTitle needs.
    for (const std::size_t r : before)
        if (int(r) < heading.header || (int(r) > heading.header && headingTitledCells(rows[r]) == 1))
            heading.titles.push_back(r);
    return heading;
}
