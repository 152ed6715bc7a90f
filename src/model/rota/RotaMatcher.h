#pragma once

#include "model/pharmacies/PharmacyIndex.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// Finds the entry of the pharmacy list that a rota's pharmacy names,
// whatever the spelling: quotes „…” "…" or none (also unbalanced), "Apteka"
// written or not, case, Polish letters without their marks, spaces, a comma
// inside a name ("Cefarm 36,6"), the address after it and a parenthesis
// after the address. A list entry's name is its text up to its address
// ("ul.", "os.", "pl.", "al."), else its first board line; its address is
// the rest. A name the list cuts at its first line's 20 characters is found
// by its beginning.
//
// When several entries share the name (four pharmacies called "DUOS" in one
// town), the address decides: the one entry whose address is the one
// written (or its beginning, as the list cuts it); when none or several are,
// the match is Ambiguous and names them.
struct RotaMatch
{
    enum Kind { Listed, Ambiguous, Unknown };
    Kind kind = Unknown;
    QByteArray name;                    // Listed: the entry (Windows-1250)
    std::vector<QByteArray> candidates; // Ambiguous: the entries, in list order
};

class RotaMatcher
{
public:
    // `names`: the pharmacy list, Windows-1250.
    explicit RotaMatcher(const std::vector<QByteArray> &names);

    // `name` and `address` as splitRotaPharmacy parts them.
    RotaMatch match(const QString &name, const QString &address) const;

private:
    struct Entry
    {
        QByteArray name;
        QString nameKey;
        QString addressKey;
        bool cut = false; // the name fills its first board line: it may go on
    };

    std::vector<Entry> m_entries;
    QHash<QString, std::vector<int>> m_byName;
    PharmacyIndex m_index;
};
