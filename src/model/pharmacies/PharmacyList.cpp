/*
 * Holds the names in one vector kept in nameLess order and presents it to Qt views as a flat list.
 * The binary search in insert relies on that order, and assign sorts before it replaces the
 * vector, so both ways of adding keep it. Changes to the vector sit between the matching begin and
 * end calls, which views need to keep their row numbers right.
 */
#include "model/pharmacies/PharmacyList.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/PolishCollation.h"

#include <algorithm>

namespace {

bool nameLess(const QByteArray &a, const QByteArray &b)
{
    return polishLess(a, b);
}

} // namespace

PharmacyList::PharmacyList(QObject *parent)
    : QAbstractListModel(parent)
{
}

const QByteArray &PharmacyList::name(int i) const
{
    Q_ASSERT(i >= 0 && i < count());
    return m_names[static_cast<size_t>(i)];
}

int PharmacyList::insert(QByteArray name)
{
    const auto at = std::upper_bound(m_names.begin(), m_names.end(), name, nameLess);
    // Taken before m_names.insert, which invalidates `at`. With A, B, B held, another B gets row
    // 3.
    const int row = static_cast<int>(at - m_names.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_names.insert(at, std::move(name));
    endInsertRows();
    return row;
}

bool PharmacyList::removeAt(int i)
{
    if (i < 0 || i >= count())
        return false;
    beginRemoveRows(QModelIndex(), i, i);
    m_names.erase(m_names.begin() + i);
    endRemoveRows();
    return true;
}

void PharmacyList::assign(std::vector<QByteArray> names)
{
    // The order is total, so equal names are equal bytes and a plain sort
    // gives the same list as adding the names one by one.
    std::sort(names.begin(), names.end(), nameLess);
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int PharmacyList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PharmacyList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QByteArray &bytes = m_names[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Cp1250::toUnicode(bytes);
    case NameBytesRole:
        return bytes;
    default:
        return {};
    }
}
