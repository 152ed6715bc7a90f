#include "board/BoardEncoding.h"

#include "model/files/Cp1250.h"

#include <array>

namespace {

// The Windows-1250 bytes of the Polish capitals, in the order of their board
// codes from 0x5B: Ą Ć Ę Ł Ń Ó Ś Ż Ź (Ż before Ź, unlike the alphabet).
constexpr std::array<unsigned char, 9> kPolishCapitals = {
    0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0xAF, 0x8F,
};
constexpr int kFirstPolishCode = 0x5B;

// Signs and digits 0x21 ('!') to 0x40 ('@') sit this far up on the board.
constexpr int kSignShift = 67;

} // namespace

int BoardCode(unsigned char upperCasedByte)
{
    const int byte = upperCasedByte;
    if (byte == ' ' || (byte >= 'A' && byte <= 'Z'))
        return byte;
    if (byte >= 0x21 && byte <= 0x40)
        return byte + kSignShift;
    for (std::size_t i = 0; i < kPolishCapitals.size(); ++i)
        if (kPolishCapitals[i] == byte)
            return kFirstPolishCode + int(i);
    return -1;
}

QChar BoardCodeCharacter(unsigned char code)
{
    if (code == ' ' || (code >= 'A' && code <= 'Z'))
        return QChar(char16_t(code));
    if (code >= 0x21 + kSignShift && code <= 0x40 + kSignShift)
        return QChar(char16_t(code - kSignShift));
    if (code >= kFirstPolishCode && code < kFirstPolishCode + int(kPolishCapitals.size()))
        return Cp1250::toUnicode(kPolishCapitals[code - kFirstPolishCode]);
    return {};
}

QByteArray EncodeBoardLine(const QByteArray &text, int length, int partnerLength,
                           quint8 boardKind)
{
    QByteArray line;
    line.reserve(kBoardLineLength);
    // Every append goes through this cap: planned spaces beyond the row are
    // simply not made.
    const auto append = [&line](char byte, int times = 1) {
        for (; times > 0 && line.size() < kBoardLineLength; --times)
            line.append(byte);
    };

    const QByteArray upper = Cp1250::toUpper(text);
    const int n = int(upper.size());
    const bool laidOut = boardKind == 0;
    // Lines of 19 and 20 characters get no leading space at all.
    const bool indented = n <= kBoardLineLength - 2;
    const int indent = indented ? (kBoardLineLength - n) / 2 : 0;

    if (laidOut && indented) {
        if (length - partnerLength == 1 && length % 2 == 1)
            append(' ');
        append(' ', indent);
    }
    for (char ch : upper) {
        const int code = BoardCode(static_cast<unsigned char>(ch));
        if (code >= 0)
            append(char(code));
    }
    if (laidOut) {
        // One space for each cell from the planned end of the text to the
        // last cell and one more, which the cap leaves out unless characters
        // were dropped.
        const int plannedEnd = indented ? n + indent : kBoardLineLength;
        append(' ', kBoardLineLength + 1 - plannedEnd);
    }
    return line;
}
