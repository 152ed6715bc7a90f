/*
 * Translates job kinds to and from the log's stored texts and gives their Polish names, all from
 * one table. A stored text is a key plus an optional retry suffix, so splitStoredKind has to run
 * before jobKindFromKey, which matches bare keys exactly.
 */
#include "sending/sendlog/JobKind.h"

#include <array>

namespace {

struct KindTexts
{
    JobKind kind;
    const char16_t *key;
    const char16_t *name;
};

// A new enumerator needs a row here: textsOf would otherwise fall back to the first row and the
// job would be stored as "daily-init".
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

// Joins the key and the number of a retry in the stored kind.
constexpr char kRetrySuffix[] = "-retry-";

} // namespace

QString jobKindKey(JobKind kind)
{
    return QString::fromUtf16(textsOf(kind).key);
}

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

QString storedKind(JobKind kind, int retry)
{
    const QString key = jobKindKey(kind);
    return retry > 0 ? key + QLatin1String(kRetrySuffix) + QString::number(retry) : key;
}

StoredKind splitStoredKind(QStringView stored)
{
    // For "daily-retry-3" the suffix is found at 5; sizeof counts the terminating zero, hence the
    // - 1, and the number is read from 5 + 8 - 1 = 12.
    const qsizetype at = stored.lastIndexOf(QLatin1String(kRetrySuffix));
    if (at > 0) {
        bool number = false;
        const int retry = stored.mid(at + qsizetype(sizeof kRetrySuffix) - 1).toInt(&number);
        if (number && retry > 0)
            return {stored.left(at).toString(), retry};
    }
    // A suffix without a positive number, as in "daily-retry-0", stays part of the key.
    return {stored.toString(), 0};
}

QString jobKindName(JobKind kind, int retry)
{
    const QString name = jobKindName(kind);
    return retry > 0 ? QStringLiteral("%1, ponowienie %2").arg(name).arg(retry) : name;
}

QString jobKindNameOfKey(QStringView key)
{
    const StoredKind stored = splitStoredKind(key);
    const std::optional<JobKind> kind = jobKindFromKey(stored.key);
    // An unknown kind comes back whole, its retry suffix included.
    return kind ? jobKindName(*kind, stored.retry) : key.toString();
}
