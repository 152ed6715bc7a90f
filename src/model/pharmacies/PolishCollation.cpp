#include "model/pharmacies/PolishCollation.h"

#include "model/files/Cp1250.h"

#include <array>
#include <cstring>

namespace {

// The Polish alphabet as Windows-1250 capitals, in order.
constexpr unsigned char kAlphabet[] = {
    'A', 0xA5 /* Ą */, 'B', 'C', 0xC6 /* Ć */, 'D', 'E', 0xCA /* Ę */, 'F', 'G', 'H', 'I',
    'J', 'K', 'L', 0xA3 /* Ł */, 'M', 'N', 0xD1 /* Ń */, 'O', 0xD3 /* Ó */, 'P', 'Q', 'R',
    'S', 0x8C /* Ś */, 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 0x8F /* Ź */, 0xAF /* Ż */,
};

// Capitals of other languages in the code page, with the letter they sort as.
struct BaseLetter
{
    unsigned char letter;
    unsigned char base;
};
constexpr BaseLetter kForeignLetters[] = {
    {0x8A, 'S'} /* Š */, {0x8D, 'T'} /* Ť */, {0x8E, 'Z'} /* Ž */, {0xAA, 'S'} /* Ş */,
    {0xBC, 'L'} /* Ľ */, {0xC0, 'R'} /* Ŕ */, {0xC1, 'A'} /* Á */, {0xC2, 'A'} /* Â */,
    {0xC3, 'A'} /* Ă */, {0xC4, 'A'} /* Ä */, {0xC5, 'L'} /* Ĺ */, {0xC7, 'C'} /* Ç */,
    {0xC8, 'C'} /* Č */, {0xC9, 'E'} /* É */, {0xCB, 'E'} /* Ë */, {0xCC, 'E'} /* Ě */,
    {0xCD, 'I'} /* Í */, {0xCE, 'I'} /* Î */, {0xCF, 'D'} /* Ď */, {0xD0, 'D'} /* Đ */,
    {0xD2, 'N'} /* Ň */, {0xD4, 'O'} /* Ô */, {0xD5, 'O'} /* Ő */, {0xD6, 'O'} /* Ö */,
    {0xD8, 'R'} /* Ř */, {0xD9, 'U'} /* Ů */, {0xDA, 'U'} /* Ú */, {0xDB, 'U'} /* Ű */,
    {0xDC, 'U'} /* Ü */, {0xDD, 'Y'} /* Ý */, {0xDE, 'T'} /* Ţ */, {0xDF, 'S'} /* ß */,
};

// Sort weight of every byte: non-letters keep their byte value (0..255),
// letters get 256 + their place in the alphabet.
std::array<quint16, 256> makeWeights()
{
    std::array<quint16, 256> letterWeight{};
    for (size_t i = 0; i < sizeof kAlphabet; ++i)
        letterWeight[kAlphabet[i]] = static_cast<quint16>(256 + i);
    for (const BaseLetter &l : kForeignLetters)
        letterWeight[l.letter] = letterWeight[l.base];

    std::array<quint16, 256> weights{};
    for (int b = 0; b < 256; ++b) {
        const unsigned char capital = Cp1250::toUpper(static_cast<unsigned char>(b));
        weights[b] = letterWeight[capital] ? letterWeight[capital] : static_cast<quint16>(b);
    }
    return weights;
}

const std::array<quint16, 256> &weights()
{
    static const std::array<quint16, 256> table = makeWeights();
    return table;
}

} // namespace

int comparePolish(QByteArrayView a, QByteArrayView b)
{
    const auto &w = weights();
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int wa = w[static_cast<unsigned char>(a[i])];
        const int wb = w[static_cast<unsigned char>(b[i])];
        if (wa != wb)
            return wa - wb;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    if (common == 0)
        return 0;
    const int bytes = std::memcmp(a.data(), b.data(), static_cast<size_t>(common));
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
