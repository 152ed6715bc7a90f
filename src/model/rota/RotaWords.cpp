/*
 * Matches the words and lines of a rota against lists and patterns spelled in lower case without
 * Polish marks. Each recogniser first passes its input through plain(), so a pattern with a
 * capital or accented Polish letter would never match. The patterns are static: built on the first
 * call and kept for later ones.
 */
#include "model/rota/RotaWords.h"

#include <QRegularExpression>

#include <array>

namespace RotaWords {

QString plain(const QString &text)
{
    // The two strings run in parallel, a letter at one index becoming the letter at the same index
    // below, so they must keep the same length and order.
    static const QString marked = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const QString unmarked = QStringLiteral("acelnoszzACELNOSZZ");
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const qsizetype at = marked.indexOf(ch);
        if (at >= 0) {
            result.append(unmarked.at(at).toLower());
        } else if (ch == u'\u2013' || ch == u'\u2014' || ch == u'\u2012' || ch == u'\u2010' || ch == u'\u2011'
                   || ch == u'\u2212') {
            result.append(u'-');
        } else if (ch.isSpace()) {
            result.append(u' ');
        } else {
            result.append(ch.toLower());
        }
    }
    return result;
}

int monthOfWord(const QString &word)
{
    static const std::array<std::array<const char *, 2>, 12> names = {{
        {"styczen", "stycznia"},
        {"luty", "lutego"},
        {"marzec", "marca"},
        {"kwiecien", "kwietnia"},
        {"maj", "maja"},
        {"czerwiec", "czerwca"},
        {"lipiec", "lipca"},
        {"sierpien", "sierpnia"},
        {"wrzesien", "wrzesnia"},
        {"pazdziernik", "pazdziernika"},
        {"listopad", "listopada"},
        {"grudzien", "grudnia"},
    }};
    const QString key = plain(word);
    // The whole word must match: "maja" is found at index 4 and gives 5, while "maj." with its dot
    // gives 0.
    for (size_t m = 0; m < names.size(); ++m)
        for (const char *name : names[m])
            if (key == QLatin1String(name))
                return int(m) + 1;
    return 0;
}

bool isWeekday(const QString &word)
{
    static const QRegularExpression names(
        QStringLiteral("^\\(?(poniedzialek|wtorek|sroda|czwartek|piatek|sobota|niedziela"
                       "|pon|pn|wt|sr|czw|pt|sob|nd|ndz|niedz|nie)\\.?\\)?[,:]?$"));
    return names.match(plain(word)).hasMatch();
}

qsizetype addressStart(const QString &text)
{
    static const QRegularExpression marker(
        QStringLiteral("(?:^|[\\s,(])((?:ul|os|pl|al)\\.|(?:ulica|osiedle|plac|aleja|aleje)\\s)"));
    // plain() gives one character for each it takes, so a position in its result also holds in the
    // original text. Group 1 leaves out the separator before the marker: "Rynek, ul. Długa" gives
    // 7.
    const QRegularExpressionMatch found = marker.match(plain(text));
    return found.hasMatch() ? found.capturedStart(1) : -1;
}

bool isHoursLine(const QString &line)
{
    // The first time of a range needs its minutes, the second may lack them: "8.00-20" matches, a
    // bare "8-20" does not.
    static const QRegularExpression hours(
        QStringLiteral("(czynn|godz|otwart|\\b(pn|pon|pt|sob|nd)\\s*[-.:]|"
                       "\\b\\d{1,2}[.:]\\d{2}\\s*-\\s*\\d{1,2}([.:]\\d{2})?\\b)"));
    return hours.match(plain(line)).hasMatch();
}

bool isHeadingLine(const QString &line)
{
    // The page number forms must fill the whole line, so a lone "12" counts as one; the words
    // after them match anywhere in the line.
    static const QRegularExpression heading(
        QStringLiteral("^\\s*(strona\\s+\\d+(\\s+z\\s+\\d+)?|-?\\s*\\d{1,3}\\s*-?|\\d+\\s*/\\s*\\d+)\\s*$"
                       "|harmonogram|dyzur|rozklad|uchwal|zarzad|rada\\s|starost|powiat|§|\\bart\\.|"
                       "ustaw|zalacznik|\\bpoz\\.|\\bdz\\.\\s*u\\.|wojewod|rok\\s+\\d{4}"));
    return heading.match(plain(line)).hasMatch();
}

} // namespace RotaWords
