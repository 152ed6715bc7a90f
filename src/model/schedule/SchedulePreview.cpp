/*
 * Decides what each row of a schedule does to the duty list, words that for the user, and merges
 * the accepted rows into the list. The states from classifyScheduleRows drive both the texts and
 * applyScheduleRows, so the preview and the result agree as long as rows, list and replaceExisting
 * are the same. Applying computes the states and the duties to remove from the unchanged list,
 * builds a complete merged copy, and hands it over with a single assign. The searches and the
 * merge rely on the list's keys being sorted by keyLess and on keys and records sharing their
 * indexes.
 */
#include "model/schedule/SchedulePreview.h"

#include "model/PolishPlural.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The duty list's order of keys (DutyList.cpp).
bool keyLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// Whether the list holds a key, for keys asked in mostly ascending order (a
// schedule is written by date): the search starts where the last one ended
// and widens step by step, so a schedule in date order walks the list once
// instead of searching all of it for every row.
class KeyFinder
{
public:
    // Only a reference is kept: the keys must be sorted by keyLess, outlive the finder and stay
    // unchanged while it is used, since m_at is an index into them.
    explicit KeyFinder(const std::vector<QString> &keys)
        : m_keys(keys)
    {
    }

    bool contains(const QString &key)
    {
        const auto begin = m_keys.begin();
        size_t low = 0;
        size_t high = m_keys.size();
        // With distinct keys, m_at 10 and the key at 17, low moves 10, 11, 13, 17 while step
        // doubles to 8; if keys[25] is larger, the search covers 17 to 25. A repeated key may be
        // found at a later copy than its first, which is enough for a yes or no.
        if (m_at < m_keys.size() && !keyLess(key, m_keys[m_at])) {
            low = m_at;
            size_t step = 1;
            while (low + step < m_keys.size() && !keyLess(key, m_keys[low + step])) {
                low += step;
                step *= 2;
            }
            // The + 1 takes in the element that stopped the widening, or ends the range at the
            // list's end; lower_bound then cannot stop short of the right position.
            high = std::min(m_keys.size(), low + step + 1);
        } else if (m_at > 0) {
            // A key before the last position needs only the part in front of it. The search may
            // return m_at itself, which holds a larger key and so counts as not found. After a
            // search that ran off the end, this covers the whole list.
            high = m_at;
        }
        const auto found = std::lower_bound(begin + std::ptrdiff_t(low), begin + std::ptrdiff_t(high), key, keyLess);
        m_at = size_t(found - begin);
        return found != m_keys.end() && *found == key;
    }

private:
    const std::vector<QString> &m_keys;
    size_t m_at = 0;
};

} // namespace

std::vector<ScheduleRowState> classifyScheduleRows(const std::vector<ScheduleRow> &rows, const DutyList &list,
                                                   bool replaceExisting)
{
    std::vector<ScheduleRowState> states;
    states.reserve(rows.size());
    KeyFinder listed(list.keys());
    // The state of the first row of each date the schedule brings.
    QHash<QString, ScheduleRowState> firstOfDate;
    for (const ScheduleRow &row : rows) {
        // Header and title rows must be tested before ok(), which is false for them too and would
        // turn them into errors.
        if (row.header) {
            states.push_back(ScheduleRowState::Header);
            continue;
        }
        if (row.title) {
            states.push_back(ScheduleRowState::Title);
            continue;
        }
        if (!row.ok()) {
            states.push_back(ScheduleRowState::Error);
            continue;
        }
        // An empty duty that is not ticked in leaves no entry in firstOfDate, so a later row of
        // the same date is still judged as the first one.
        if (row.empty && !row.takeEmpty) {
            states.push_back(ScheduleRowState::Empty);
            continue;
        }
        const QString key = DateKey(row.record);
        if (const auto first = firstOfDate.constFind(key); first != firstOfDate.cend()) {
            // Only the first row of a date can be Replaces. With the date in the list and
            // replacing chosen, three rows of it become Replaces, New, New: one listed duty goes
            // out and three come in.
            states.push_back(*first == ScheduleRowState::Skipped ? ScheduleRowState::Skipped : ScheduleRowState::New);
            continue;
        }
        ScheduleRowState state = ScheduleRowState::New;
        if (listed.contains(key))
            state = replaceExisting ? ScheduleRowState::Replaces : ScheduleRowState::Skipped;
        firstOfDate.insert(key, state);
        states.push_back(state);
    }
    return states;
}

QString scheduleRowStateText(const ScheduleRow &row, ScheduleRowState state)
{
    switch (state) {
    case ScheduleRowState::New:
        return QStringLiteral("nowy");
    case ScheduleRowState::Replaces:
        return QStringLiteral("zastąpi istniejący");
    case ScheduleRowState::Skipped:
        return QStringLiteral("pominięty: dyżur z tą datą już jest");
    case ScheduleRowState::Empty:
        return QStringLiteral("pusty dyżur: nie zostanie dodany (zaznacz, by dodać)");
    case ScheduleRowState::Header:
        return QStringLiteral("nagłówek");
    case ScheduleRowState::Title:
        return QStringLiteral("pominięty: tytuł tabeli");
    case ScheduleRowState::Error:
        break;
    }
    // Reached for Error only, as the other states return their text inside the switch.
    return row.error;
}

// Collects the dates of the good rows with their smallest and largest key, then walks the sorted
// list between these two. Rows of 1, 3 and 5 January against duties of 31 December, 2, 3 and 6
// January give index 1 alone, the duty of 2 January.
std::vector<int> dutiesWithinSchedule(const std::vector<ScheduleRow> &rows, const DutyList &list)
{
    QSet<QString> brought;
    QString first;
    QString last;
    for (const ScheduleRow &row : rows) {
        // Empty duties pass this test whether ticked in or not, so their dates widen the period
        // and protect the list's duties of the same date.
        if (!row.ok())
            continue;
        const QString key = DateKey(row.record);
        brought.insert(key);
        if (first.isEmpty() || keyLess(key, first))
            first = key;
        if (last.isEmpty() || keyLess(last, key))
            last = key;
    }
    std::vector<int> within;
    if (first.isEmpty())
        return within;
    const std::vector<QString> &keys = list.keys();
    for (auto at = std::lower_bound(keys.begin(), keys.end(), first, keyLess);
         at != keys.end() && !keyLess(last, *at); ++at)
        if (!brought.contains(*at))
            within.push_back(int(at - keys.begin()));
    return within;
}

ScheduleApplied applyScheduleRows(const std::vector<ScheduleRow> &rows, DutyList &list, bool replaceExisting,
                                  bool removeWithin)
{
    const std::vector<ScheduleRowState> states = classifyScheduleRows(rows, list, replaceExisting);
    ScheduleApplied applied;
    // One flag per duty of the list as it stands before the merge; the indexes hold because the
    // list is not touched until assign.
    std::vector<bool> dropped(size_t(list.count()), false);
    if (removeWithin) {
        for (const int i : dutiesWithinSchedule(rows, list))
            dropped[size_t(i)] = true;
        applied.removed = int(std::count(dropped.begin(), dropped.end(), true));
    }
    struct Incoming
    {
        QString key;
        size_t row;
    };
    std::vector<Incoming> incoming;
    for (size_t r = 0; r < rows.size(); ++r) {
        switch (states[r]) {
        case ScheduleRowState::New:
            ++applied.added;
            break;
        case ScheduleRowState::Replaces:
            ++applied.replaced;
            break;
        case ScheduleRowState::Skipped:
            ++applied.skipped;
            // This continues the loop over the rows, not just the switch: only New and Replaces
            // get as far as incoming.
            continue;
        case ScheduleRowState::Empty:
            ++applied.empty;
            continue;
        case ScheduleRowState::Header:
        case ScheduleRowState::Title:
            continue;
        case ScheduleRowState::Error:
            ++applied.errors;
            continue;
        }
        incoming.push_back({DateKey(rows[r].record), r});
    }
    // Leaves without calling assign, so the list is not reset when nothing would change.
    if (incoming.empty() && applied.removed == 0)
        return applied;
    // The sort has to be stable, so that rows of one date stay in file order.
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const Incoming &a, const Incoming &b) { return keyLess(a.key, b.key); });

    // One pass over the list and the sorted rows. For each date the rows
    // bring: the list's duties of that date, then the rows in file order,
    // each replacing row taking out the first duty of the date so far.
    const std::vector<QString> &keys = list.keys();
    const std::vector<DutyRecord> &records = list.records();
    std::vector<DutyRecord> merged;
    merged.reserve(records.size() + incoming.size());
    size_t i = 0;
    for (size_t j = 0; j < incoming.size();) {
        const QString &key = incoming[j].key;
        for (; i < keys.size() && keyLess(keys[i], key); ++i)
            if (!dropped[i])
                merged.push_back(records[i]);
        const auto dateStart = static_cast<std::ptrdiff_t>(merged.size());
        // No look at dropped is needed here: dutiesWithinSchedule leaves out every date that a
        // good row brings.
        for (; i < keys.size() && keys[i] == key; ++i)
            merged.push_back(records[i]);
        for (; j < incoming.size() && incoming[j].key == key; ++j) {
            // There is a duty to erase at dateStart, because Replaces is given once per date and
            // only if the list holds it. Listed duties A, B and rows R (Replaces), S (New) go from
            // A B to B R and end as B R S.
            if (states[incoming[j].row] == ScheduleRowState::Replaces)
                merged.erase(merged.begin() + dateStart);
            merged.push_back(rows[incoming[j].row].record);
        }
    }
    // Copies what lies after the last incoming date. When no row goes in and duties are only
    // removed, this loop does the whole merge, so it must check dropped as well.
    for (; i < records.size(); ++i)
        if (!dropped[i])
            merged.push_back(records[i]);
    // keys and records refer to the list's own data and must not be used after this call.
    list.assign(std::move(merged));
    return applied;
}

// The noun is spelled out once, for the first count; later counts are bare numbers. Added 2,
// replaced 1 and removed 3 give "Dodano 2 dyżury, zastąpiono 1, usunięto 3 z tego okresu" and the
// reminder to save. Skipped, empty and faulty rows are not mentioned.
QString scheduleAppliedText(const ScheduleApplied &applied)
{
    const QString removed = applied.removed > 0
        ? QStringLiteral(", usunięto %1 z tego okresu").arg(applied.removed)
        : QString();
    if (applied.added + applied.replaced == 0)
        return applied.removed > 0 ? QStringLiteral("Usunięto %1 z okresu harmonogramu — zapisz listę (Ctrl+S)")
                                         .arg(polishCount(applied.removed, QStringLiteral("dyżur"),
                                                          QStringLiteral("dyżury"), QStringLiteral("dyżurów")))
                                   : QStringLiteral("Nie dodano żadnego dyżuru.");
    QString text = applied.added > 0
        ? QStringLiteral("Dodano %1").arg(polishCount(applied.added, QStringLiteral("dyżur"),
                                                      QStringLiteral("dyżury"), QStringLiteral("dyżurów")))
        : QStringLiteral("Zastąpiono %1").arg(polishCount(applied.replaced, QStringLiteral("dyżur"),
                                                          QStringLiteral("dyżury"), QStringLiteral("dyżurów")));
    if (applied.added > 0 && applied.replaced > 0)
        text += QStringLiteral(", zastąpiono %1").arg(applied.replaced);
    return text + removed + QStringLiteral(" — zapisz listę (Ctrl+S)");
}
