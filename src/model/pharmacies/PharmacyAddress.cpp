/*
 * Splits a pharmacy's lines into name and address: nameAndAddress lets looksLikeAddress judge the
 * first non-blank line after the name, and pharmacyText joins the two parts again.
 */
#include "model/pharmacies/PharmacyAddress.h"

#include <QRegularExpression>

bool looksLikeAddress(const QString &line)
{
    const QString text = line.trimmed().toUpper();
    if (text.isEmpty())
        return false;
    // A pharmacy's own number is part of its name.
    static const QRegularExpression number(QStringLiteral("^NR\\b"));
    // Checked before the digit test, which would take the 5 in "NR 5" for a house number.
    if (number.match(text).hasMatch())
        return false;
    // The word boundary accepts "UL." but keeps "PLATAN" from matching as "PL".
    static const QRegularExpression street(QStringLiteral(
        "^(UL|AL|PL|OS|ULICA|ALEJA|ALEJE|PLAC|OSIEDLE|RYNEK|RONDO|SKWER|BULWAR|WYBRZEŻE|PASAŻ|DROGA|TRAKT)\\b"));
    return street.match(text).hasMatch() || text.contains(QRegularExpression(QStringLiteral("\\d")));
}

NameAndAddress nameAndAddress(const QStringList &lines)
{
    NameAndAddress result;
    if (lines.isEmpty())
        return result;
    result.name = lines.front().trimmed();
    QStringList rest = lines.mid(1);
    for (QString &line : rest)
        line = line.trimmed();
    // Without the blanks, an address on the third line is still found when the second is empty.
    rest.removeAll(QString());
    if (rest.isEmpty())
        return result;
    if (looksLikeAddress(rest.front())) {
        result.address = rest.join(QLatin1Char(' '));
        return result;
    }
    // The name goes on; a line after it may still be an address.
    result.name += QLatin1Char(' ') + rest.takeFirst();
    // With two lines nothing remains here, so the address stays empty.
    result.address = rest.join(QLatin1Char(' '));
    return result;
}

QString pharmacyText(const QStringList &lines)
{
    const NameAndAddress parts = nameAndAddress(lines);
    return parts.address.isEmpty() ? parts.name : parts.name + QStringLiteral(", ") + parts.address;
}
