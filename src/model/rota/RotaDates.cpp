/*
 * Reads the date or dates at the head of a rota line and hands back the text after them. Matching
 * runs on the plain form of the line: fillers are skipped, one date is read, then a separator and
 * a second date are tried. Every step takes and returns an offset, and each pattern is anchored
 * there, so a date further along the line is not picked up. Years left out stay 0 until dateOf is
 * given one.
 */
#include "model/rota/RotaDates.h"

#include "model/rota/RotaWords.h"

#include <QRegularExpression>

namespace {

constexpr auto kAnchored = QRegularExpression::AnchorAtOffsetMatchOption;

// Skips spaces and the words that may stand before or between the dates.
qsizetype skipFillers(const QString &plain, qsizetype at, bool beforeDate)
{
    static const QRegularExpression word(QStringLiteral("[\\s,:;.()]*([a-z]+\\.?\\)?)"));
    static const QRegularExpression space(QStringLiteral("[\\s,:;()]*"));
    for (;;) {
        const QRegularExpressionMatch found = word.match(plain, at, QRegularExpression::NormalMatch, kAnchored);
        if (!found.hasMatch())
            break;
        const QString text = found.captured(1);
        const QString bare = QString(text).remove(u'.').remove(u')');
        static const QStringList beforeWords = {QStringLiteral("od"),  QStringLiteral("dnia"), QStringLiteral("dn"),
                                                QStringLiteral("w"),   QStringLiteral("dniu"), QStringLiteral("noc"),
                                                QStringLiteral("nocy"), QStringLiteral("z")};
        // Weekday names are skipped on both sides of a date, but prepositions and month names only
        // before one. After the dates a word such as "z" may already belong to the pharmacy's text
        // and has to stay in it.
        const bool filler = RotaWords::isWeekday(text)
            || (beforeDate && (beforeWords.contains(bare) || RotaWords::monthOfWord(bare) > 0));
        if (!filler)
            break;
        at = found.capturedEnd();
    }
    const QRegularExpressionMatch spaces = space.match(plain, at, QRegularExpression::NormalMatch, kAnchored);
    return spaces.hasMatch() ? spaces.capturedEnd() : at;
}

struct DateAt
{
    bool found = false;
    bool plausible = false; // a day and a month were written, maybe no real ones
    RotaDay day;
    qsizetype end = 0;
};

DateAt readDateAt(const QString &plain, qsizetype at)
{
    // A two-digit year must not be followed by a digit, dot or colon, which keeps opening hours
    // out of it: "3.02. 20:00" is 3 February without a year, not a date in 2020.
    static const QRegularExpression numeric(QStringLiteral(
        "(\\d{1,2})\\s?\\.\\s?(\\d{1,2})(?:\\s?\\.\\s?(\\d{4}(?!\\d)|\\d{2}(?![\\d.:])))?(?:\\s?r(?:\\.|\\b))?(?!\\d)\\.?"));
    static const QRegularExpression iso(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})(?!\\d)"));
    static const QRegularExpression worded(QStringLiteral("(\\d{1,2})\\s+([a-z]+)(?:\\s+(\\d{4})(?:\\s?r(?:\\.|\\b))?)?"));
    DateAt result;
    if (const auto m = iso.match(plain, at, QRegularExpression::NormalMatch, kAnchored); m.hasMatch()) {
        result.day = {m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()};
        result.end = m.capturedEnd();
    } else if (const auto n = numeric.match(plain, at, QRegularExpression::NormalMatch, kAnchored); n.hasMatch()) {
        result.day = {n.captured(1).toInt(), n.captured(2).toInt(),
                      n.captured(3).isEmpty() ? 0 : fullYear(n.captured(3).toInt())};
        // A written year outside the accepted range rejects the whole match, so it is not mistaken
        // for a year left out, which is also 0.
        if (!n.captured(3).isEmpty() && result.day.year == 0)
            return {};
        result.end = n.capturedEnd();
    } else if (const auto w = worded.match(plain, at, QRegularExpression::NormalMatch, kAnchored);
               w.hasMatch() && RotaWords::monthOfWord(w.captured(2)) > 0) {
        result.day = {w.captured(1).toInt(), RotaWords::monthOfWord(w.captured(2)),
                      w.captured(3).isEmpty() ? 0 : fullYear(w.captured(3).toInt())};
        result.end = w.capturedEnd();
    } else {
        return {};
    }
    const RotaDay &d = result.day;
    result.plausible = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31;
    // 31.02 is plausible but not found, which lets the caller report the line instead of ignoring
    // it. A date without a year is tested against 2000, a leap year, so 29.02 passes here and is
    // settled only when dateOf gets the real year.
    result.found = result.plausible && (d.year == 0 || QDate(d.year, d.month, d.day).isValid())
        && QDate(2000, d.month, d.day).isValid();
    return result;
}

} // namespace

int fullYear(int written)
{
    // 27 becomes 2027, while 1985 and 2200 both give 0.
    const int year = written < 100 ? 2000 + written : written;
    return year >= 1990 && year < 2200 ? year : 0;
}

QDate dateOf(const RotaDay &day, int year)
{
    return QDate(day.year != 0 ? day.year : year, day.month, day.day);
}

LeadingDates readLeadingDates(const QString &line)
{
    LeadingDates result;
    // Offsets found in the plain text are later used to cut the original line, so both must match
    // character for character in position.
    const QString plain = RotaWords::plain(line);
    qsizetype at = skipFillers(plain, 0, true);
    const DateAt first = readDateAt(plain, at);
    if (!first.found) {
        result.looksDated = first.plausible;
        return result;
    }
    result.kind = LeadingDates::Single;
    result.first = first.day;
    at = first.end;

    static const QRegularExpression separator(QStringLiteral("\\s*(/|-|do\\b|na\\b)\\s*"));
    // In "31.01./1.02.2027" the first date ends after its dot, "/" is the separator and the second
    // date carries the year, giving a Pair whose first year is 0. When nothing like a date follows
    // the separator, the line stays Single and the offset stays before the separator.
    if (const auto sep = separator.match(plain, at, QRegularExpression::NormalMatch, kAnchored); sep.hasMatch()) {
        const qsizetype next = skipFillers(plain, sep.capturedEnd(), true);
        const DateAt second = readDateAt(plain, next);
        if (second.found) {
            result.second = second.day;
            result.kind = sep.captured(1) == QLatin1String("/") || sep.captured(1) == QLatin1String("na")
                ? LeadingDates::Pair
                : LeadingDates::Range;
            at = second.end;
        } else if (second.plausible) {
            // The first date is already stored at this point, so callers must go by kind and not
            // by whether first is filled.
            result.kind = LeadingDates::None;
            result.looksDated = true;
            return result;
        }
    }
    at = skipFillers(plain, at, false);
    // Also takes away a dash that was tried as a separator but led to no second date, as in
    // "3.02.2027 - Apteka".
    static const QRegularExpression leadingMarks(QStringLiteral("[\\s\\-:;,.)]*"));
    const auto marks = leadingMarks.match(plain, at, QRegularExpression::NormalMatch, kAnchored);
    if (marks.hasMatch())
        at = marks.capturedEnd();
    result.rest = line.mid(at).trimmed();
    return result;
}
