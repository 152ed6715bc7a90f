/*
 * Turns a rota's reading into preview rows and a summary. The entries are first spread over a map
 * keyed by date, which settles days covered more than once and gives the later steps their date
 * order. Each day that starts a duty then becomes a row, with its pharmacies dropped onto the
 * layout's places. Pharmacies travel as indexes into RotaPharmacies::all, so the reading and the
 * pharmacies passed in must belong together.
 */
#include "model/rota/RotaDuties.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace {

// The pharmacies of one day, and the entry that brought the first of them.
struct RotaDutyDay
{
    std::vector<int> places;
    // Index into the reading's entries. The row takes its line number and source text from this
    // entry, even when later entries add pharmacies to the day.
    int entry = -1;
    bool fromRange = false;
};

QString rotaDateText(const QDate &date)
{
    return date.toString(QStringLiteral("d.MM.yyyy"));
}

// The name shown in the summary: the list's own first line when the match has one, otherwise the
// proposed board line, and the text as written when there is neither.
QString pharmacyLabel(const RotaPharmacy &pharmacy)
{
    switch (pharmacy.match.kind) {
    case RotaMatch::Listed:
        return Cp1250::toUnicode(pharmacy.match.name.left(kNameLineLength)).trimmed();
    case RotaMatch::Ambiguous:
        if (!pharmacy.listName(0).isEmpty())
            return Cp1250::toUnicode(pharmacy.listName(0).left(kNameLineLength)).trimmed();
        return pharmacy.written;
    case RotaMatch::Unknown:
        break;
    }
    return pharmacy.first.isEmpty() ? pharmacy.written : pharmacy.first;
}

// Entries are applied in reading order, so "later" means later in the text and not later in the
// calendar. givenTwice and sharedDay are filled for the summary.
std::map<QDate, RotaDutyDay> rotaDays(const RotaReading &reading, const RotaPharmacies &pharmacies,
                                  std::vector<QDate> &givenTwice, QDate &sharedDay)
{
    std::map<QDate, RotaDutyDay> days;
    for (size_t e = 0; e < reading.entries.size(); ++e) {
        const RotaEntry &entry = reading.entries[e];
        std::vector<int> places;
        for (const QString &written : entry.pharmacies) {
            const int index = pharmacies.indexOf(written);
            if (index >= 0 && places.size() < size_t(DutyLineCount)
                && std::find(places.begin(), places.end(), index) == places.end())
                places.push_back(index);
        }
        // An entry none of whose pharmacies is known claims no day, so its dates can still show up
        // as days without a duty.
        if (places.empty())
            continue;
        for (QDate d = entry.first; d.isValid() && d <= entry.last; d = d.addDays(1)) {
            const auto [at, inserted] = days.try_emplace(d);
            RotaDutyDay &day = at->second;
            if (inserted) {
                day = {places, int(e), entry.range()};
                continue;
            }
            // With ranges 4–11 January and 11–18 January, the 11th is replaced by the second
            // range's pharmacies instead of getting both. A day first made by a single date keeps
            // fromRange false, so a range covering it adds its pharmacies to that day. Only the
            // first shared day met is kept, as the example in the note.
            if (entry.range() && day.fromRange) {
                if (!sharedDay.isValid())
                    sharedDay = d;
                day = {places, int(e), true};
                continue;
            }
            // A duty holds at most sixteen lines: pharmacies beyond are left
            // out (dutyRow says so), and the search stays short.
            bool added = false;
            for (const int p : places)
                if (day.places.size() < size_t(DutyLineCount)
                    && std::find(day.places.begin(), day.places.end(), p) == day.places.end()) {
                    day.places.push_back(p);
                    added = true;
                }
            // Repeating the same pharmacies for a date is not reported; only a line that adds one
            // is. The check against the last item stops immediate repeats, and the sort and unique
            // below remove the others.
            if (added && (givenTwice.empty() || givenTwice.back() != d))
                givenTwice.push_back(d);
        }
    }
    std::sort(givenTwice.begin(), givenTwice.end());
    givenTwice.erase(std::unique(givenTwice.begin(), givenTwice.end()), givenTwice.end());
    return days;
}

ScheduleRow dutyRow(const QDate &date, const RotaDutyDay &day, const RotaReading &reading,
                    const RotaPharmacies &pharmacies, const ScheduleLayout &layout, int &overfull)
{
    ScheduleRow row;
    const RotaEntry &entry = reading.entries[size_t(day.entry)];
    row.line = entry.line;
    row.source = entry.source;
    row.record.Year = date.year();
    row.record.Month = date.month();
    row.record.Day = date.day();
    QStringList undecided;
    // With sixteen lines and two lines per place, eight pharmacies fit and the ninth is counted as
    // overfull.
    const int mostPlaces = DutyLineCount / layout.linesPerPlace();
    for (size_t i = 0; i < day.places.size(); ++i) {
        const int place = int(i) + 1;
        const RotaPharmacy &pharmacy = pharmacies.all[size_t(day.places[i])];
        row.cells.append(pharmacy.written);
        if (place > mostPlaces) {
            ++overfull;
            continue;
        }
        // The undecided pharmacy's place stays vacant, as the place number comes from the position
        // in the day. The pharmacies after it do not move up.
        if (pharmacy.undecided()) {
            undecided.append(QStringLiteral("„%1”").arg(pharmacy.written));
            continue;
        }
        layout.dropName(row.record, place, pharmacy.listName(layout.boardKind));
        if (pharmacy.match.kind == RotaMatch::Unknown && !pharmacy.addToList)
            row.notOnList.append(place);
        // Such a place still fits the record and has been filled; it is only marked as lying
        // outside the current layout.
        if (place > layout.places())
            row.beyondLayout.append(place);
    }
    // The written names are kept as cells only for a row with an error, where the user needs to
    // see what was read. A row without one is shown by its record.
    if (!undecided.isEmpty())
        row.error = QStringLiteral("nierozpoznana apteka: %1 — kilka aptek z listy ma tę nazwę; "
                                   "wybierz właściwą w tabeli aptek poniżej")
                        .arg(undecided.join(QStringLiteral(", ")));
    else
        row.cells.clear();
    row.dateText = rotaDateText(date);
    // This has to come after the error is set, because a row with an error must not also be marked
    // empty.
    row.empty = row.ok() && !ScheduleRow::hasText(row.record);
    return row;
}

} // namespace

RotaDuties makeRotaDuties(const RotaReading &reading, const RotaPharmacies &pharmacies,
                          const ScheduleLayout &layout, bool exactDateOnly)
{
    RotaDuties result;
    RotaSummary &summary = result.summary;
    summary.notes = reading.notes;
    QDate sharedDay;
    const std::map<QDate, RotaDutyDay> days = rotaDays(reading, pharmacies, summary.givenTwice, sharedDay);
    if (sharedDay.isValid())
        summary.notes.append(QStringLiteral("Ostatni dzień okresu jest też pierwszym dniem następnego "
                                            "(np. %1): taki dzień dostaje późniejszy okres.")
                                 .arg(rotaDateText(sharedDay)));

    // Skipped lines go in before any duty, which is what puts them at the top of the preview.
    for (const RotaSkipped &skipped : reading.skipped) {
        ScheduleRow row;
        row.line = skipped.line;
        row.source = skipped.source;
        row.cells = QStringList{skipped.source};
        row.error = QStringLiteral("pominięty wiersz: %1").arg(skipped.reason);
        result.rows.push_back(std::move(row));
    }

    int overfull = 0;
    QDate previous;
    // Points into the days map, which is const and outlives the loop, so the pointer stays valid
    // from one day to the next.
    const std::vector<int> *previousPlaces = nullptr;
    QHash<int, int> daysOf;
    for (const auto &[date, day] : days) {
        // Counted before the test for a continued duty, so the totals are days on duty and not
        // duties.
        for (const int p : day.places)
            ++daysOf[p];
        // If A is on duty on days 1 to 3 and B on day 4, rows are made for days 1 and 4. If day 3
        // is missing, A on day 4 starts a new row. The lists are compared in order, so the same
        // pharmacies in another order count as a change.
        const bool continues = !exactDateOnly && previousPlaces && previous.addDays(1) == date
            && *previousPlaces == day.places;
        // Updated also for a day that makes no row, otherwise the third day of a run would look
        // like one after a gap.
        previous = date;
        previousPlaces = &day.places;
        if (continues)
            continue;
        result.rows.push_back(dutyRow(date, day, reading, pharmacies, layout, overfull));
        if (result.rows.back().ok())
            ++summary.duties;
    }
    if (overfull > 0)
        summary.notes.append(QStringLiteral("Niektóre dni mają więcej aptek, niż mieści dyżur (%1 linii): "
                                            "dalsze apteki pominięto.")
                                 .arg(DutyLineCount));

    if (reading.periodFirst.isValid()) {
        summary.first = reading.periodFirst;
        summary.last = reading.periodLast;
    } else if (!days.empty()) {
        summary.first = days.begin()->first;
        summary.last = days.rbegin()->first;
    }
    // With neither a stated period nor any day, summary.first is invalid and the loop does not
    // run.
    for (QDate d = summary.first; d.isValid() && d <= summary.last; d = d.addDays(1))
        if (!days.count(d))
            summary.daysWithoutDuty.push_back(d);

    for (auto it = daysOf.cbegin(); it != daysOf.cend(); ++it)
        summary.perPharmacy.emplace_back(pharmacyLabel(pharmacies.all[size_t(it.key())]), it.value());
    // Equal counts are put in order of name, since the hash gives no stable order of its own.
    std::sort(summary.perPharmacy.begin(), summary.perPharmacy.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return result;
}

QString rotaDaysText(const std::vector<QDate> &days, int most)
{
    QStringList items;
    // Each pass takes one run of consecutive days, from i to j. 1, 2, 3 and 7 March 2027 give
    // "1.03–3.03.2027, 7.03.2027"; a run over New Year writes both years. The limit counts runs
    // and not days, and the "…" comes on top of it.
    for (size_t i = 0; i < days.size();) {
        size_t j = i;
        while (j + 1 < days.size() && days[j].addDays(1) == days[j + 1])
            ++j;
        if (items.size() >= most) {
            items.append(QStringLiteral("…"));
            break;
        }
        if (j == i)
            items.append(rotaDateText(days[i]));
        else if (days[i].year() == days[j].year())
            items.append(days[i].toString(QStringLiteral("d.MM")) + QStringLiteral("–") + rotaDateText(days[j]));
        else
            items.append(rotaDateText(days[i]) + QStringLiteral("–") + rotaDateText(days[j]));
        i = j + 1;
    }
    return items.join(QStringLiteral(", "));
}
