/*
 * Adds and removes the leading apostrophe that makes a spreadsheet keep a cell as text. For
 * ordinary cells, writing and reading test the same marks, so that one undoes the other.
 */
#include "model/schedule/ScheduleCell.h"

namespace {

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// An apostrophe that marks the rest of the cell as text.
bool startsWithTextMark(const QString &text)
{
    return text.size() >= 2 && text.at(0) == u'\'' && (startsFormula(text.at(1)) || text.at(1) == u'\'');
}

} // namespace

QString cellForSpreadsheet(const QString &text)
{
    // Text that already looks marked gets a second apostrophe, so '=A1 is written as ''=A1 and
    // reading takes off just one; 'abc carries no mark and passes unchanged both ways.
    if ((!text.isEmpty() && startsFormula(text.at(0))) || startsWithTextMark(text))
        return QLatin1Char('\'') + text;
    return text;
}

QString cellFromSpreadsheet(const QString &cell)
{
    return startsWithTextMark(cell) ? cell.mid(1) : cell;
}

QString telephonesForSpreadsheet(const QString &numbers)
{
    if (!numbers.isEmpty() && numbers.at(0).isDigit() && !numbers.contains(QLatin1Char('\n')))
        return QLatin1Char('\'') + numbers;
    return numbers;
}

QString telephoneFromSpreadsheet(const QString &number)
{
    const QString text = number.trimmed();
    return text.startsWith(QLatin1Char('\'')) ? text.mid(1) : text;
}
