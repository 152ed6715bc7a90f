/*
 * Decodes raw bytes by a named encoding, or for Detect goes from what the bytes can prove to a
 * fallback that needs no proof.
 */
#include "model/rota/TextBytes.h"

#include "model/files/Cp1250.h"

#include <QStringDecoder>

namespace {

bool hasUtf16Mark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString latin2(const QByteArray &bytes)
{
    // ISO 8859-2 differs from Latin-1 in these places of the Polish letters.
    static const struct { unsigned char byte; char16_t letter; } kPolish[] = {
        {0xA1, u'Ą'}, {0xB1, u'ą'}, {0xC6, u'Ć'}, {0xE6, u'ć'}, {0xCA, u'Ę'}, {0xEA, u'ę'},
        {0xA3, u'Ł'}, {0xB3, u'ł'}, {0xD1, u'Ń'}, {0xF1, u'ń'}, {0xD3, u'Ó'}, {0xF3, u'ó'},
        {0xA6, u'Ś'}, {0xB6, u'ś'}, {0xAC, u'Ź'}, {0xBC, u'ź'}, {0xAF, u'Ż'}, {0xBF, u'ż'},
    };
    // Latin-1 gives each byte the code point of the same value, so characters can be compared with
    // the table's bytes: 0xB1 arrives as U+00B1 and becomes "ą".
    QString text = QString::fromLatin1(bytes);
    for (QChar &ch : text)
        for (const auto &letter : kPolish)
            if (ch.unicode() == letter.byte)
                ch = QChar(letter.letter);
    return text;
}

} // namespace

QString decodeTextBytes(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1250)
        return Cp1250::toUnicode(bytes);
    if (encoding == TextEncoding::Latin2)
        return latin2(bytes);
    if (hasUtf16Mark(bytes)) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    // Stateless makes a sequence cut off at the end count as an error, so such bytes go on to
    // Windows-1250.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return Cp1250::toUnicode(bytes);
}

bool looksBinary(const QByteArray &bytes)
{
    // UTF-16 writes plain ASCII letters with a zero byte, so the mark must be looked for before
    // the NUL test.
    if (hasUtf16Mark(bytes))
        return false;
    qsizetype control = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return true;
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f')
            ++control;
    }
    // Multiplying avoids a rounded division: of 200 bytes, 2 control characters still pass and 3
    // do not. Empty input is not binary.
    return control * 100 > bytes.size();
}
