#pragma once

#include <QAbstractListModel>
#include <QByteArray>

#include <vector>

// The pharmacy list held in memory while the program runs, shown in the main
// window's list pharmacyList.
//
// Names are Windows-1250 bytes, kept sorted in Polish alphabetical order
// (PolishCollation.h); a name equal to names already present goes after them.
// Names are taken as they come: duplicates, blank names and trailing blanks
// are kept. Indexes count from 0. The display text of a row is the decoded
// name; NameBytesRole gives its bytes.
class PharmacyList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameBytesRole = Qt::UserRole };

    explicit PharmacyList(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_names.size()); }

    // Name i; i must be in 0..count()-1.
    const QByteArray &name(int i) const;

    // Adds the name at its sorted place and returns the index where it landed.
    int insert(QByteArray name);

    // Removes name i; false (and no change) when i is out of range.
    bool removeAt(int i);

    // Replaces the whole list by these names, sorted. Announced to views as
    // one reset.
    void assign(std::vector<QByteArray> names);

    // The names in list order (for saving).
    const std::vector<QByteArray> &names() const { return m_names; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<QByteArray> m_names;
};
