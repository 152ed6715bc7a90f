/*
 * Turns free text into lines that fit a pharmacy board and joins two such lines into a list entry.
 * A text is first cleaned and upper-cased, then shortened word by word, and cut only if it is
 * still too long. That order matters: the abbreviations are searched in capitals, and cutting
 * first would lose words that shortening could have saved.
 */
#include "model/rota/RotaBoardLines.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"

#include <QRegularExpression>

#include <array>

namespace {

QString boardText(const QString &text)
{
    static const QRegularExpression quotes(QStringLiteral("[\"\u201E\u201D\u201C\u00AB\u00BB\u2018\u2019]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString result = Cp1250::toUpper(QString(text).remove(quotes).replace(spaces, QStringLiteral(" ")).trimmed());
    result.removeIf([](QChar ch) { return !Cp1250::canEncode(ch) || ch.unicode() < 0x20; });
    return result;
}

QString shortened(QString text, bool pharmacyWord)
{
    // The array order is the order of sacrifice, and the loop stops as soon as the text fits.
    // "ULICA GENERAŁA ANDERSA 5" has 24 characters, 22 with "UL." and 18 with "GEN.", so nothing
    // after that is tried.
    static const std::array<std::pair<QRegularExpression, const char *>, 8> words = {{
        {QRegularExpression(QStringLiteral("\\bULICA\\b")), "UL."},
        {QRegularExpression(QStringLiteral("\\bOSIEDLE\\b")), "OS."},
        {QRegularExpression(QStringLiteral("\\bPLAC\\b")), "PL."},
        {QRegularExpression(QStringLiteral("\\bALEJ[AE]\\b")), "AL."},
        {QRegularExpression(QStringLiteral("\\bIMIENIA\\b")), "IM."},
        {QRegularExpression(QStringLiteral("\\bŚWIĘTEGO\\b")), "ŚW."},
        {QRegularExpression(QStringLiteral("\\bGENERAŁA\\b")), "GEN."},
        {QRegularExpression(QStringLiteral("\\bAPTEKA\\b")), "APT."},
    }};
    for (const auto &[word, shorter] : words) {
        if (text.size() <= kNameLineLength)
            break;
        if (!pharmacyWord && QLatin1String(shorter) == QLatin1String("APT."))
            continue;
        text.replace(word, QString::fromUtf8(shorter));
    }
    return text;
}

QString cutAtWord(const QString &text)
{
    if (text.size() <= kNameLineLength)
        return text;
    // One character more than the limit is searched, so a word ending exactly at the limit is kept
    // whole. Without a usable space the text is cut in mid-word.
    const qsizetype space = text.left(kNameLineLength + 1).lastIndexOf(u' ');
    QString cut = space > 0 ? text.left(space) : text.left(kNameLineLength);
    while (cut.endsWith(u',') || cut.endsWith(u' ') || cut.endsWith(u'-'))
        cut.chop(1);
    return cut;
}

} // namespace

QString rotaBoardLine(const QString &text)
{
    return cutAtWord(shortened(boardText(text), true));
}

RotaBoardLines proposeRotaBoardLines(const QString &name, const QString &address)
{
    return {rotaBoardLine(name), cutAtWord(shortened(boardText(address), false))};
}

QByteArray rotaListName(quint8 boardKind, const QString &first, const QString &second)
{
    const QByteArray line1 = Cp1250::fromUnicode(first.left(kNameLineLength));
    const QByteArray line2 = Cp1250::fromUnicode(second.left(kNameLineLength));
    if (boardKind == 0)
        return ComposeNewName(boardKind, line1, line2);
    return ComposeNewName(boardKind, line2.isEmpty() ? line1 : line1 + ' ' + line2, {});
}
