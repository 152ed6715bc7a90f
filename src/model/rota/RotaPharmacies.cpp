/*
 * Gathers the pharmacies of a reading into one record each and matches each record against the
 * list once. A text is looked up first as written, then by its name and address keys, and only a
 * new key costs a match. Both maps hold indexes into `all`, which stay good while that vector
 * grows.
 */
#include "model/rota/RotaPharmacies.h"

#include "model/rota/RotaBoardLines.h"
#include "model/rota/RotaPharmacyText.h"

QByteArray RotaPharmacy::listName(quint8 boardKind) const
{
    switch (match.kind) {
    case RotaMatch::Listed:
        return match.name;
    case RotaMatch::Ambiguous:
        // `chosen` starts at -1 and is checked against the candidates, so an undecided or
        // out-of-range choice gives an empty name.
        return chosen >= 0 && size_t(chosen) < match.candidates.size() ? match.candidates[size_t(chosen)]
                                                                        : QByteArray();
    case RotaMatch::Unknown:
        break;
    }
    return rotaListName(boardKind, first, second);
}

RotaPharmacies matchRotaPharmacies(const RotaReading &reading, const std::vector<QByteArray> &names)
{
    const RotaMatcher matcher(names);
    RotaPharmacies result;
    QHash<QString, int> byKey;
    for (const RotaEntry &entry : reading.entries) {
        for (const QString &written : entry.pharmacies) {
            if (result.byWritten.contains(written))
                continue;
            const RotaPharmacyText parts = splitRotaPharmacy(written);
            // The keys hold only letters and digits, so the bar cannot occur in them and keeps
            // name and address apart: "ab" with "c" differs from "a" with "bc".
            const QString key = rotaNameKey(parts.name) + u'|' + rotaAddressKey(parts.address);
            if (const auto known = byKey.constFind(key); known != byKey.cend()) {
                result.byWritten.insert(written, *known);
                RotaPharmacy &same = result.all[size_t(*known)];
                // A later spelling only fills in a missing telephone; the first one found stays.
                if (same.telephone.isEmpty())
                    same.telephone = parts.telephone;
                continue;
            }
            RotaPharmacy pharmacy;
            pharmacy.written = written;
            pharmacy.name = parts.name;
            pharmacy.address = parts.address;
            pharmacy.telephone = parts.telephone;
            pharmacy.match = matcher.match(parts.name, parts.address);
            // Board lines are proposed only here, because listName() uses them for no other kind.
            if (pharmacy.match.kind == RotaMatch::Unknown) {
                const RotaBoardLines lines = proposeRotaBoardLines(parts.name, parts.address);
                pharmacy.first = lines.first;
                pharmacy.second = lines.second;
            }
            const int index = int(result.all.size());
            result.all.push_back(std::move(pharmacy));
            byKey.insert(key, index);
            result.byWritten.insert(written, index);
        }
    }
    return result;
}
