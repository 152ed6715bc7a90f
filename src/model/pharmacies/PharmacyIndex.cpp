/*
 * Finds a listed pharmacy from a loosely typed name by hashing both in one normalised form. The
 * constructor fills a table keyed by whole names and another keyed by first lines, with the
 * entry's original bytes as the value. Both it and find() rely on normalised(), so stored and
 * typed names must keep sharing that one function.
 */
#include "model/pharmacies/PharmacyIndex.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"

#include <algorithm>

PharmacyIndex::PharmacyIndex(const std::vector<QByteArray> &names)
{
    m_wholeNames.reserve(qsizetype(names.size()));
    m_firstLines.reserve(qsizetype(names.size()));
    for (const QByteArray &name : names) {
        const QByteArray whole = normalised(name);
        if (whole.isEmpty())
            continue; // a blank entry stands for no pharmacy
        // insert() would replace the value, so this check keeps the earliest of equal names.
        if (!m_wholeNames.contains(whole))
            m_wholeNames.insert(whole, name);
        // Cut before normalising, while byte 20 still marks the line's end; first() also needs a
        // length within the name.
        const QByteArray first = normalised(QByteArrayView(name).first(
            std::min<qsizetype>(name.size(), kNameLineLength)));
        if (first.isEmpty())
            continue;
        // Identical entries do not clash, and once two different names have emptied the value, a
        // third cannot fill it again.
        const auto existing = m_firstLines.constFind(first);
        if (existing == m_firstLines.cend())
            m_firstLines.insert(first, name);
        else if (!existing->isEmpty() && *existing != name)
            m_firstLines.insert(first, QByteArray());
    }
}

PharmacyIndex::Match PharmacyIndex::find(QByteArrayView typed) const
{
    const QByteArray key = normalised(typed);
    if (key.isEmpty())
        return {};
    // Goes first so that an entry "APTEKA A" is found even when a longer entry has the same first
    // line.
    if (const auto whole = m_wholeNames.constFind(key); whole != m_wholeNames.cend())
        return {WholeName, *whole};
    if (const auto first = m_firstLines.constFind(key); first != m_firstLines.cend())
        return first->isEmpty() ? Match{Ambiguous, {}} : Match{FirstLine, *first};
    return {};
}

QByteArray PharmacyIndex::normalised(QByteArrayView name)
{
    // The Polish capitals of Windows-1250 and the letters they are written
    // as without their marks.
    static constexpr struct { unsigned char marked; char plain; } kPlain[] = {
        {0xA5, 'A'}, {0xC6, 'C'}, {0xCA, 'E'}, {0xA3, 'L'}, {0xD1, 'N'},
        {0xD3, 'O'}, {0x8C, 'S'}, {0x8F, 'Z'}, {0xAF, 'Z'},
    };
    QByteArray result;
    result.reserve(name.size());
    for (const char c : name) {
        if (c == ' ' || c == ',')
            continue;
        // Upper case comes first, since the table lists capitals only.
        auto upper = static_cast<unsigned char>(Cp1250::toUpper(static_cast<unsigned char>(c)));
        for (const auto &letter : kPlain)
            if (upper == letter.marked)
                upper = static_cast<unsigned char>(letter.plain);
        result.append(static_cast<char>(upper));
    }
    return result;
}
