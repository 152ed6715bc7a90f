/*
 * Turns the text of an integer key into a 32-bit number, or hands back the caller's default. A
 * "0x" prefix is first rewritten as "$", so one hexadecimal branch serves both spellings and other
 * text goes to the decimal branch. Both branches check the size at each digit, so the accumulator
 * cannot overflow however long the text is.
 */
#include "model/settings/IniInteger.h"

#include <limits>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isIntegerBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

qint32 parseIniInteger(const QByteArray &text, qint32 defaultValue)
{
    QByteArray s = text;
    // The prefix is looked for before blanks are skipped, so " 0x10" goes to the decimal branch
    // and fails at the 'x'.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.replace(0, 2, "$");

    qsizetype i = 0;
    while (i < s.size() && isIntegerBlank(s[i]))
        ++i;
    if (i == s.size())
        return defaultValue;

    if (s[i] == '$') {
        ++i;
        if (i == s.size())
            return defaultValue;
        quint32 value = 0;
        int significant = 0;
        for (; i < s.size(); ++i) {
            const int digit = hexDigit(s[i]);
            if (digit < 0)
                return defaultValue;
            // Leading zeros do not count: "$00000000FF" has two significant digits and gives 255.
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return defaultValue;
            value = value * 16 + static_cast<quint32>(digit);
        }
        return static_cast<qint32>(value);
    }

    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
        if (i == s.size())
            return defaultValue;
    }
    // Magnitude up to 2^31, the size of the most negative number.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return defaultValue;
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit)
            return defaultValue;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // Catches just +2147483648, which the loop lets through because its negative is valid.
    if (value > std::numeric_limits<qint32>::max())
        return defaultValue;
    return static_cast<qint32>(value);
}
