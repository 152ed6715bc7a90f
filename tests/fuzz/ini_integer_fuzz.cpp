// The integer keys of apteka.ini: any text as parseIniInteger converts it,
// against a slow and plain reading of the same rules.
#include "FuzzCheck.h"

#include "model/settings/IniInteger.h"

#include <cctype>
#include <optional>

namespace {

// Gives the value the parser must return, or nullopt where the parser must fall back to its
// default.
std::optional<qint32> reference(QByteArray s)
{
    // This runs before blanks are skipped, so " 0x1F" is not taken as hexadecimal and fails later
    // on its x. A bare "0x" fails the same way.
    if (s.size() > 2 && s.startsWith('0') && (s[1] == 'x' || s[1] == 'X'))
        s = '$' + s.mid(2);
    while (!s.isEmpty() && (s[0] == ' ' || s[0] == '\t'))
        s.remove(0, 1);
    if (s.startsWith('$')) {
        QByteArray digits = s.mid(1);
        if (digits.isEmpty())
            return std::nullopt;
        for (char c : digits)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
        // Leading zeros go first so that the limit of eight counts significant digits:
        // "$000000001" is 1.
        while (digits.size() > 1 && digits[0] == '0')
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        const quint32 value = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // The 32 bits are taken as signed, so $FFFFFFFF gives -1.
        return static_cast<qint32>(value);
    }
    qsizetype i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i == s.size())
        return std::nullopt;
    for (qsizetype j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9')
            return std::nullopt;
    // Leading zeros may be many; the value decides the range.
    QByteArray digits = s.mid(i);
    while (digits.size() > 1 && digits[0] == '0')
        digits.remove(0, 1);
    // Ten digits are enough for 2147483648 and always fit qint64, so the conversion below cannot
    // overflow.
    if (digits.size() > 10)
        return std::nullopt;
    const qint64 magnitude = digits.toLongLong();
    const qint64 value = s[0] == '-' ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    // Two different defaults tell a fallback from a text that really says 7, which gives 7 both
    // times.
    const qint32 a = parseIniInteger(text, 7);
    const qint32 b = parseIniInteger(text, -7);
    const std::optional<qint32> expected = reference(text);
    if (expected) {
        FUZZ_CHECK(a == *expected && b == *expected);
        // The default is chosen to differ from a, so a failed parse cannot pass for a good one.
        FUZZ_CHECK(parseIniInteger(QByteArray::number(a), a == 0 ? 1 : 0) == a);
    } else {
        FUZZ_CHECK(a == 7 && b == -7);
    }
    return 0;
}
