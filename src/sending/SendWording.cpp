/*
 * Words line counts, outcomes, line texts and failure reasons as short Polish phrases; each
 * function depends on its arguments alone.
 */
#include "sending/SendWording.h"

#include "model/PolishPlural.h"

#include <algorithm>

QString lineCountText(int count)
{
    return polishCount(count, QStringLiteral("linia"), QStringLiteral("linie"), QStringLiteral("linii"));
}

QString jobResultText(int lines, int failedLines)
{
    if (failedLines > 0)
        // "z N linii": the genitive is "linii" for every N.
        return QStringLiteral("%1 z %2 linii nie wysłano").arg(failedLines).arg(lines);
    if (lines <= 0)
        return QStringLiteral("brak linii do wysłania");
    return QStringLiteral("bez błędów");
}

QString linesInShort(const QStringList &lines, int maxLength)
{
    if (lines.isEmpty())
        return {};
    QStringList texts;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (!text.isEmpty())
            texts.append(text);
    }
    if (texts.isEmpty())
        return QStringLiteral("(bez tekstu)");
    const QString joined = texts.join(QStringLiteral(" / "));
    if (joined.size() <= maxLength)
        return joined;
    // One place is kept for the ellipsis: a limit of 80 leaves 79 characters of text. The clamp to
    // 0 matters because left() with a negative length returns the whole string.
    return joined.left(std::max(0, maxLength - 1)).trimmed() + u'…';
}

QString failureInShort(const QString &message, const QString &advice)
{
    if (advice.isEmpty())
        return QStringLiteral("błąd wysyłania (%1)").arg(message.section(u'\n', 0, 0));
    // The space after the full stop is part of the search, so a dot inside a file name or number
    // does not end the sentence. Advice of a single sentence has no match and loses its final dot
    // below.
    const qsizetype end = advice.indexOf(QStringLiteral(". "));
    QString sentence = end < 0 ? advice : advice.left(end);
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}
