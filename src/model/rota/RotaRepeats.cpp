/*
 * Turns days given by month and a numbered weekly cycle into dated entries, appended to a reading.
 * Both functions run after the text is read, because the year and the period they need may stand
 * anywhere in it. Their entries carry the line and source text they came from, and what had to be
 * assumed or left out goes into the notes.
 */
#include "model/rota/RotaRepeats.h"

#include <algorithm>

void addRotaBlockDays(const std::vector<RotaBlockDays> &blocks, int year, const QDate &first, const QDate &last,
                      RotaReading &reading)
{
    QStringList lacking;
    for (const RotaBlockDays &block : blocks) {
        QList<std::pair<int, int>> months; // year, month
        if (block.month != 0) {
            months.append({block.year != 0 ? block.year : year, block.month});
        } else if (first.isValid()) {
            // Stepping from the first of the month reaches the month that holds `last` whatever
            // its day. For a period from 15.01 to 10.03, day 12 is tried in three months and the
            // check below keeps only 12.02.
            for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
                months.append({month.year(), month.month()});
        }
        for (const auto &[y, month] : months) {
            for (const int day : block.days) {
                const QDate date(y, month, day);
                if (!date.isValid()) {
                    // Only days some month could have are reported, such as 30.02; a 0 or a 45 is
                    // dropped without a note.
                    if (day >= 1 && day <= 31)
                        lacking.append(QStringLiteral("%1.%2.%3")
                                           .arg(day, 2, 10, QLatin1Char('0'))
                                           .arg(month, 2, 10, QLatin1Char('0'))
                                           .arg(y));
                    continue;
                }
                if (block.month == 0 && (date < first || date > last))
                    continue;
                RotaEntry entry;
                entry.first = entry.last = date;
                entry.pharmacies = {block.pharmacy};
                entry.line = block.line;
                entry.source = block.source;
                reading.entries.push_back(std::move(entry));
            }
        }
    }
    if (!lacking.isEmpty())
        reading.notes.append(QStringLiteral("Pominięto dni, których nie ma w kalendarzu: %1.")
                                 .arg(lacking.join(QStringLiteral(", "))));
}

void addRotaWeeks(std::vector<std::pair<int, QString>> weeks, const QDate &start, const QDate &first,
                  const QDate &last, int line, const QString &source, RotaReading &reading)
{
    if (weeks.empty())
        return;
    // A stable sort keeps weeks with the same number in the order of the text.
    std::stable_sort(weeks.begin(), weeks.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QDate from = start;
    if (!from.isValid()) {
        from = first;
        reading.notes.append(QStringLiteral("Cykl tygodniowy liczony od %1 (tekst nie podaje początku).")
                                 .arg(first.toString(QStringLiteral("dd.MM.yyyy"))));
    }
    const size_t cycle = weeks.size();
    size_t k = 0;
    // An invalid date sorts before valid ones and stays invalid when days are added, so without
    // the isValid() test the loop would not end.
    for (QDate day = from; day.isValid() && day <= last; day = day.addDays(7), ++k) {
        RotaEntry entry;
        entry.first = day;
        // The last week is cut off at the end of the period: one that begins two days before
        // `last` covers three days.
        entry.last = std::min(day.addDays(6), last);
        // With three weeks in the cycle, k = 3 takes the first pharmacy again.
        entry.pharmacies = {weeks[k % cycle].second};
        entry.line = line;
        entry.source = source;
        reading.entries.push_back(std::move(entry));
    }
}
