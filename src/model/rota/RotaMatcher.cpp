/*
 * Resolves a pharmacy as a rota writes it to an entry of the pharmacy list. The constructor
 * reduces list entries to comparison keys and files their positions by name key; match() then
 * tries the index's whole-name lookup, an equal name key, and last the beginnings of cut names.
 * The address is consulted only when distinct entries still share the name. match() changes
 * nothing, so one matcher can serve a whole reading.
 */
#include "model/rota/RotaMatcher.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "model/rota/RotaPharmacyText.h"
#include "model/rota/RotaWords.h"

namespace {

// A key and the beginning of another, as a list cuts a line: the shorter is
// long enough to tell pharmacies apart.
bool startsLike(const QString &longer, const QString &shorter)
{
    return shorter.size() >= 4 && longer.startsWith(shorter);
}

} // namespace

RotaMatcher::RotaMatcher(const std::vector<QByteArray> &names)
    : m_index(names)
{
    m_entries.reserve(names.size());
    for (const QByteArray &name : names) {
        const QString first = Cp1250::toUnicode(name.left(kNameLineLength)).trimmed();
        const QString second = Cp1250::toUnicode(name.mid(kNameLineLength)).trimmed();
        const QString whole = (first + QLatin1Char(' ') + second).trimmed();
        Entry entry;
        entry.name = name;
        const qsizetype address = RotaWords::addressStart(whole);
        // An address at position 0 would leave no name, so such an entry is split at the board
        // line, like one without an address.
        if (address > 0) {
            entry.nameKey = rotaNameKey(whole.left(address));
            entry.addressKey = rotaAddressKey(whole.mid(address));
        } else {
            entry.nameKey = rotaNameKey(first);
            entry.addressKey = rotaAddressKey(second);
            // Windows-1250 has one byte for each character, so a trimmed line that is still full
            // length has no space at either end, and the name may run on.
            entry.cut = name.left(kNameLineLength).trimmed().size() == kNameLineLength;
        }
        if (entry.nameKey.isEmpty())
            continue;
        // The position is taken before the push, so it is the one the entry is about to get.
        m_byName[entry.nameKey].push_back(int(m_entries.size()));
        m_entries.push_back(std::move(entry));
    }
}

RotaMatch RotaMatcher::match(const QString &name, const QString &address) const
{
    RotaMatch result;
    const QString written = address.isEmpty() ? name : name + QStringLiteral(", ") + address;
    const PharmacyIndex::Match exact = m_index.find(Cp1250::fromUnicode(written));
    if (exact.found == PharmacyIndex::WholeName) {
        result.kind = RotaMatch::Listed;
        result.name = exact.name;
        return result;
    }

    const QString nameKey = rotaNameKey(name);
    if (nameKey.isEmpty())
        return result;
    std::vector<int> found;
    // Cut names are searched only when no key is equal, so a complete match wins over a mere
    // beginning.
    if (const auto same = m_byName.constFind(nameKey); same != m_byName.cend())
        found = *same;
    else
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].cut && startsLike(nameKey, m_entries[i].nameKey))
                found.push_back(int(i));
    // Entries of one text are one pharmacy.
    std::vector<int> distinct;
    for (const int i : found)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](int d) { return m_entries[size_t(d)].name == m_entries[size_t(i)].name; }))
            distinct.push_back(i);
    if (distinct.empty())
        return result;
    if (distinct.size() > 1) {
        const QString addressKey = rotaAddressKey(address);
        std::vector<int> here;
        // The beginning is tried both ways, since either side may be the shorter one. An entry
        // with an empty address key fits nothing here.
        if (!addressKey.isEmpty())
            for (const int i : distinct) {
                const QString &listed = m_entries[size_t(i)].addressKey;
                if (listed == addressKey || startsLike(addressKey, listed) || startsLike(listed, addressKey))
                    here.push_back(i);
            }
        // With no fitting address or several, all distinct entries become candidates, not just
        // those whose address fitted.
        if (here.size() != 1) {
            result.kind = RotaMatch::Ambiguous;
            for (const int i : distinct)
                result.candidates.push_back(m_entries[size_t(i)].name);
            return result;
        }
        distinct = here;
    }
    result.kind = RotaMatch::Listed;
    result.name = m_entries[size_t(distinct.front())].name;
    return result;
}
