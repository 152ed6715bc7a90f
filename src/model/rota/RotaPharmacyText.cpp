/*
 * Takes a pharmacy's written text apart and makes the forms its parts are compared and stored in.
 * splitRotaPharmacy() cuts out the telephone first, wherever it stands, and only then parts name
 * from address, so that digits of the number do not end up in either. The two key functions strip
 * their own filler words and then share keyOf(), which drops whatever is no letter or digit.
 */
#include "model/rota/RotaPharmacyText.h"

#include "model/pharmacies/PharmacyTelephones.h"
#include "model/rota/RotaLines.h"
#include "model/rota/RotaWords.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Runs of digits with the marks telephones are written with.
const QRegularExpression &telephoneRun()
{
    // A run starts with a digit, perhaps after "+" or "(", and ends with one, so trailing spaces
    // and dashes stay outside it.
    static const QRegularExpression run(QStringLiteral("\\+?\\(?\\d[\\d\\s()/.\\-\u2013\u2014]*\\d"));
    return run;
}

qsizetype digitCount(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
}

bool isMobile(const QString &digits)
{
    static const QStringList prefixes = {QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("51"),
                                         QStringLiteral("53"), QStringLiteral("57"), QStringLiteral("60"),
                                         QStringLiteral("66"), QStringLiteral("69"), QStringLiteral("72"),
                                         QStringLiteral("73"), QStringLiteral("78"), QStringLiteral("79"),
                                         QStringLiteral("88")};
    return prefixes.contains(digits.left(2));
}

QString keyOf(const QString &text)
{
    QString key;
    key.reserve(text.size());
    for (const QChar ch : RotaWords::plain(text))
        if (ch.isLetterOrNumber())
            key.append(ch);
    return key;
}

} // namespace

QString rotaTelephone(const QString &written)
{
    QString digits;
    for (const QChar ch : written)
        if (ch.isDigit())
            digits.append(ch);
    // The upper bound of 13 leaves room for "0048" before a number of nine digits.
    if (digits.size() < 7 || digits.size() > 13)
        return {};
    // The length is tested with the prefix, so a nine-digit number that merely begins with 48
    // stays whole. "+48 76 854 72 51" has 11 digits, loses the 48 and comes out below as "76 854
    // 72 51".
    if (digits.size() == 11 && digits.startsWith(QLatin1String("48")))
        digits.remove(0, 2);
    else if (digits.size() == 13 && digits.startsWith(QLatin1String("0048")))
        digits.remove(0, 4);
    else if (digits.size() == 10 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    QString result;
    if (digits.size() == 9 && isMobile(digits)) {
        result = digits.left(3) + u' ' + digits.mid(3, 3) + u' ' + digits.mid(6);
    } else if (digits.size() == 9) {
        result = digits.left(2) + u' ' + digits.mid(2, 3) + u' ' + digits.mid(5, 2) + u' ' + digits.mid(7);
    } else {
        // For other lengths the grouping is taken from the text as written: "532-14-77" becomes
        // "532 14 77".
        static const QRegularExpression notDigits(QStringLiteral("\\D+"));
        result = written.split(notDigits, Qt::SkipEmptyParts).join(u' ');
    }
    return isValidTelephone(result) ? result : QString();
}

RotaPharmacyText splitRotaPharmacy(const QString &written)
{
    RotaPharmacyText result;
    QString text = written;
    // The telephone: the first run of 7 digits or more, with "tel." before it.
    for (auto it = telephoneRun().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch run = it.next();
        const qsizetype digits = digitCount(run.captured());
        // Shorter runs, such as the five digits of a postal code, are passed over and stay in the
        // text.
        if (digits < 7 || digits > 13)
            continue;
        result.telephone = rotaTelephone(run.captured());
        static const QRegularExpression label(QStringLiteral("(?:tel(?:efon)?\\.?|tel:|nr tel\\.?)\\s*:?\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
        // The label is anchored to the end of the part before the number, so a "tel." elsewhere
        // stays. The run leaves the text even when rotaTelephone() gives an empty result.
        QString before = text.left(run.capturedStart());
        before.remove(label);
        text = before + text.mid(run.capturedEnd());
        break;
    }
    text = rotaPartTrimmed(text);
    const qsizetype address = RotaWords::addressStart(text);
    if (address > 0) {
        result.name = rotaPartTrimmed(text.left(address));
        result.address = rotaPartTrimmed(text.mid(address));
    } else if (address == 0) {
        result.address = text;
    } else {
        result.name = text;
    }
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    result.name.replace(spaces, QStringLiteral(" "));
    result.address.replace(spaces, QStringLiteral(" "));
    return result;
}

QString rotaNameKey(const QString &name)
{
    // The word goes before keyOf() runs, which would drop the full stop and the word boundaries
    // this pattern needs.
    static const QRegularExpression pharmacyWord(QStringLiteral("\\bapt(?:eka|\\.)"));
    return keyOf(RotaWords::plain(name).remove(pharmacyWord));
}

QString rotaAddressKey(const QString &address)
{
    // The closing parenthesis is optional, so an unclosed one takes the rest of the text with it.
    // "ul. Rynek 1 (Przychodnia)" gives "rynek1".
    static const QRegularExpression marks(
        QStringLiteral("\\([^)]*\\)?|\\b(?:ul|os|pl|al)\\.|\\b(?:ulica|osiedle|plac|aleja|aleje)\\b"));
    return keyOf(RotaWords::plain(address).remove(marks));
}
