/*
 * Keeps duty records in the order of their keys and shows the keys through a Qt list model. m_keys
 * and m_records run in parallel, the key of a row being the DateKey of its record, so each change
 * has to touch both, inside the model's begin and end calls. indexOf and insert search by halves
 * and rely on the order of keyLess, which insert and assign keep up.
 */
#include "model/duties/DutyList.h"

#include <algorithm>
#include <numeric>

namespace {

// Keys compare by their UTF-16 code units, which for the ASCII text of keys is
// byte order.
bool keyLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

DutyList::DutyList(QObject *parent)
    : QAbstractListModel(parent)
{
}

const QString &DutyList::key(int i) const
{
    Q_ASSERT(i >= 0 && i < count());
    return m_keys[static_cast<size_t>(i)];
}

const DutyRecord &DutyList::record(int i) const
{
    Q_ASSERT(i >= 0 && i < count());
    return m_records[static_cast<size_t>(i)];
}

int DutyList::insert(DutyRecord record)
{
    // Taken before the record is moved away below.
    QString key = DateKey(record);
    // The place after any equal keys, so duties with the same key stay in the order they were
    // added.
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key, keyLess);
    // Worked out before the insertion, which makes `at` invalid.
    const int row = static_cast<int>(at - m_keys.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_keys.insert(at, std::move(key));
    m_records.insert(m_records.begin() + row, std::move(record));
    endInsertRows();
    return row;
}

bool DutyList::removeAt(int i)
{
    if (i < 0 || i >= count())
        return false;
    beginRemoveRows(QModelIndex(), i, i);
    m_keys.erase(m_keys.begin() + i);
    m_records.erase(m_records.begin() + i);
    endRemoveRows();
    return true;
}

void DutyList::removeFirst(int n)
{
    // A count beyond the list empties it; zero or a negative count does nothing and sends no
    // signals.
    n = std::min(n, count());
    if (n <= 0)
        return;
    // The last row is inclusive: n = 3 removes rows 0 to 2.
    beginRemoveRows(QModelIndex(), 0, n - 1);
    m_keys.erase(m_keys.begin(), m_keys.begin() + n);
    m_records.erase(m_records.begin(), m_records.begin() + n);
    endRemoveRows();
}

int DutyList::indexOf(const QString &key) const
{
    // Finds the first of several equal keys.
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key, keyLess);
    if (at == m_keys.end() || *at != key)
        return -1;
    return static_cast<int>(at - m_keys.begin());
}

void DutyList::assign(std::vector<DutyRecord> records)
{
    std::vector<QString> keys;
    keys.reserve(records.size());
    for (const DutyRecord &record : records)
        keys.push_back(DateKey(record));

    // A list already in order skips the sort.
    if (!std::is_sorted(keys.begin(), keys.end(), keyLess)) {
        // Sort positions rather than records, then put every record in its
        // place by following the cycles of the permutation: each record moves
        // once and no second copy of the list is made.
        std::vector<size_t> order(records.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // order[i] is the old position of the record that belongs at i. The sort is stable, so
        // equal keys keep their given order.
        std::stable_sort(order.begin(), order.end(),
                         [&keys](size_t a, size_t b) { return keyLess(keys[a], keys[b]); });
        for (size_t start = 0; start < order.size(); ++start) {
            if (order[start] == start)
                continue;
            // Keys c, a, b give the order 1, 2, 0. c is held aside, a moves to 0, b to 1, and c
            // goes into the gap left at 2.
            DutyRecord record = std::move(records[start]);
            QString key = std::move(keys[start]);
            size_t to = start;
            while (order[to] != start) {
                const size_t from = order[to];
                records[to] = std::move(records[from]);
                keys[to] = std::move(keys[from]);
                // Marks the position as settled, so the outer loop does not walk the same cycle
                // again.
                order[to] = to;
                to = from;
            }
            records[to] = std::move(record);
            keys[to] = std::move(key);
            order[to] = to;
        }
    }

    // The sorting is finished by now, so views never see keys and records out of step.
    beginResetModel();
    m_keys = std::move(keys);
    m_records = std::move(records);
    endResetModel();
}

int DutyList::rowCount(const QModelIndex &parent) const
{
    // A flat list: no row has children.
    return parent.isValid() ? 0 : count();
}

QVariant DutyList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
        return {};
    return m_keys[static_cast<size_t>(index.row())];
}
