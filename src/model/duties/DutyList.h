#pragma once

#include "model/duties/DutyRecord.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The duty list held in memory while the program runs, shown in the main
// window's list dutyList (the display text of a row is its key).
//
// Every entry is a DutyRecord with its DateKey. Entries stay sorted by key in
// plain character order, which for real dates is chronological order. Several
// entries may share a key: an entry added with a key already present goes
// after the entries of that key, so records of one date keep the order in
// which they were added (loaded records keep their file order).
// Indexes count from 0. The list owns its records by value.
class DutyList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DutyList(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_records.size()); }

    // Key and record of entry i; i must be in 0..count()-1.
    const QString &key(int i) const;
    const DutyRecord &record(int i) const;

    // Adds the record at its sorted place, after any entries with the same
    // key, and returns the index where it landed.
    int insert(DutyRecord record);

    // Removes entry i with its record; false (and no change) when i is out of
    // range.
    bool removeAt(int i);

    // Removes the first `n` entries with their records in one step (the
    // start-up drops old duties this way); n is cut to the list's length.
    void removeFirst(int n);

    // The index of the first entry whose key is `key`, or -1.
    int indexOf(const QString &key) const;

    // Replaces the whole list by these records, sorted by key with records of
    // equal keys in the given order. Announced to views as one reset.
    void assign(std::vector<DutyRecord> records);

    // The records in list order (for saving), and their keys: keys()[i] is
    // the key of records()[i].
    const std::vector<DutyRecord> &records() const { return m_records; }
    const std::vector<QString> &keys() const { return m_keys; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // Two vectors of one length rather than one of pairs: a list saved by the
    // program loads already sorted and is then taken over without copying.
    std::vector<QString> m_keys;
    std::vector<DutyRecord> m_records;
};
