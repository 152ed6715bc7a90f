/*
 * Maps job kinds to their stored keys and Polish names through one table, searched in either
 * direction, so a key written by jobKindKey is read back as the same kind by jobKindFromKey.
 */
#include "sending/JobKind.h"

#include <array>

namespace {

struct KindTexts
{
    JobKind kind;
    const char16_t *key;
    const char16_t *name;
};

// A new kind needs a row here and a larger array size; without its row, textsOf would give it the
// first row's key and name.
constexpr std::array<KindTexts, 6> kKinds{{
    {JobKind::DailyInit, u"daily-init", u"przygotowanie tablicy"},
    {JobKind::Daily, u"daily", u"dyżur dzienny"},
    {JobKind::Duty, u"duty", u"dyżur"},
    {JobKind::Text, u"text", u"tekst"},
    {JobKind::Blank, u"blank", u"gaszenie tablicy"},
    {JobKind::Simulation, u"simulation", u"symulacja"},
}};

const KindTexts &textsOf(JobKind kind)
{
    for (const KindTexts &texts : kKinds)
        if (texts.kind == kind)
            return texts;
    return kKinds.front(); // every enumerator is in the table
}

} // namespace

QString jobKindKey(JobKind kind)
{
    return QString::fromUtf16(textsOf(kind).key);
}

// The match is exact, including case.
std::optional<JobKind> jobKindFromKey(QStringView key)
{
    for (const KindTexts &texts : kKinds)
        if (key == QStringView(texts.key))
            return texts.kind;
    return std::nullopt;
}

QString jobKindName(JobKind kind)
{
    return QString::fromUtf16(textsOf(kind).name);
}

QString jobKindNameOfKey(QStringView key)
{
    const std::optional<JobKind> kind = jobKindFromKey(key);
    return kind ? jobKindName(*kind) : key.toString();
}
