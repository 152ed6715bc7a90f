#include "model/schedule/ScheduleHeading.h"

#include <algorithm>

namespace {

bool firstCellHoldsDigit(const TableRow &row)
{
    const QString first = row.cells.value(0);
    return std::any_of(first.cbegin(), first.cend(), [](QChar ch) { return ch.isDigit(); });
}

bool startsWithDate(const TableRow &row)
{
    return readScheduleDate(row.cells.value(0), SlashOrder::Unknown, YearDigits::TwoOrFour).kind
        != ScheduleDate::NotADate;
}

qsizetype titledCells(const TableRow &row)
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
    for (std::size_t r = 0; r < rows.size() && before.size() < ScheduleHeading::kHeadingRows; ++r) {
        if (isBlankTableRow(rows[r]))
            continue;
        if (startsWithDate(rows[r])) {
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
        if (!firstCellHoldsDigit(rows[before.front()]))
            heading.header = int(before.front());
        return heading;
    }

    for (const std::size_t r : before) {
        if (firstCellHoldsDigit(rows[r]))
            continue;
        if (heading.header < 0 || titledCells(rows[r]) >= 2 || titledCells(rows[std::size_t(heading.header)]) < 2)
            heading.header = int(r);
    }
    for (const std::size_t r : before)
        if (int(r) < heading.header || (int(r) > heading.header && titledCells(rows[r]) == 1))
            heading.titles.push_back(r);
    return heading;
}
