/*
 * Splits the pharmacies' part of a rota into single pharmacies, either from the text after a date
 * or from a block of lines above its days. Both ways trim the pieces and use the same address
 * test, so that addresses and telephones stay with the name before them.
 */
#include "model/rota/RotaLines.h"

#include "model/rota/RotaWords.h"

#include <QRegularExpression>

QString rotaPartTrimmed(const QString &text)
{
    // A dot is trimmed at the start but not at the end, where it may close an abbreviation.
    static const QRegularExpression ends(
        QStringLiteral("^[\\s,;:.\\-\u2013\u2014]+|[\\s,;:\\-\u2013\u2014]+$"));
    return QString(text).remove(ends).trimmed();
}

bool rotaIsAddressLine(const QString &line)
{
    static const QRegularExpression telephone(QStringLiteral("^(tel\\b|tel\\.|telefon)|^[\\d\\s()/+.-]{7,}$"));
    const QString plain = RotaWords::plain(line.trimmed());
    return RotaWords::addressStart(plain) == 0 || telephone.match(plain).hasMatch();
}

bool rotaStartsPharmacy(const QString &line)
{
    static const QRegularExpression start(QStringLiteral("^\\s*([\"'\u201E\u201D\u201C\u00AB\u00BB]|apteka\\b)"));
    return start.match(RotaWords::plain(line)).hasMatch();
}

QStringList rotaPharmaciesOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("\\s*;\\s*|\\s+\\+\\s+|\\s+oraz\\s+"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nextPharmacy(QStringLiteral("\\s(?=apteka\\b)"));
    QStringList parts;
    for (const QString &piece : text.split(separators, Qt::SkipEmptyParts)) {
        // "Apteka A, ul. X 1 Apteka B, ul. Y 2": a further "Apteka" after an
        // address or a number starts the next pharmacy.
        QString rest = piece;
        const QString plain = RotaWords::plain(piece);
        qsizetype from = 0;
        for (auto it = nextPharmacy.globalMatch(plain); it.hasNext();) {
            const qsizetype at = it.next().capturedStart();
            const QString before = plain.mid(from, at - from);
            // The text is measured from the last cut, so "Nocna Apteka Pod Lwem" stays whole:
            // nothing before its "Apteka" is an address or a digit. Offsets come from the plain
            // text and cut the original piece, so the two must agree in position.
            if (RotaWords::addressStart(before) >= 0 || before.contains(QRegularExpression(QStringLiteral("\\d")))) {
                parts.append(piece.mid(from, at - from));
                from = at + 1;
            }
        }
        parts.append(piece.mid(from));
    }
    QStringList pharmacies;
    for (const QString &part : std::as_const(parts)) {
        const QString trimmed = rotaPartTrimmed(part);
        if (trimmed.isEmpty())
            continue;
        // An address with no pharmacy before it becomes an item of its own, so its text is not
        // lost.
        if (!pharmacies.isEmpty() && rotaIsAddressLine(trimmed))
            pharmacies.last() += QStringLiteral(", ") + trimmed;
        else
            pharmacies.append(trimmed);
    }
    return pharmacies;
}

QString rotaBlockPharmacy(const QStringList &block)
{
    QStringList address;
    // The walk goes from the bottom up, so addresses are prepended to keep their written order.
    // Lines "Apteka Pod Lwem" and "ul. Rynek 1" give "Apteka Pod Lwem, ul. Rynek 1", and anything
    // above the name is left unread.
    for (qsizetype i = block.size() - 1; i >= 0; --i) {
        const QString line = rotaPartTrimmed(block.at(i));
        if (rotaIsAddressLine(line)) {
            address.prepend(line);
            continue;
        }
        // A line that opens like a pharmacy counts as a name even when it also reads as opening
        // hours; the same holds for headings below.
        if (RotaWords::isHoursLine(line) && !rotaStartsPharmacy(line))
            continue;
        if (RotaWords::isHeadingLine(line) && !rotaStartsPharmacy(line))
            continue;
        return (QStringList{line} + address).join(QStringLiteral(", "));
    }
    return {};
}
