/*
 * Decodes board codes back into text and finds what a text would lose on the board. BoardShows
 * judges one UTF-16 unit, and both the position list and the message text rest on it, so they
 * agree on what is dropped. No state is kept between calls.
 */
#include "board/BoardCharacters.h"

#include "board/BoardEncoding.h"
#include "model/files/Cp1250.h"

#include <QStringList>

namespace {

// How a dropped character is written in a message; those that print as
// nothing get a name, so that the user knows what to look for.
QString characterName(const QString &character)
{
    if (character.size() != 1)
        return character; // a surrogate pair: a printable character outside the BMP
    const QChar ch = character.front();
    // The two named characters come before the general test, which would also match them and give
    // only a number.
    if (ch == QChar(0x00A0))
        return QStringLiteral("twarda spacja");
    if (ch == QChar(0x00AD))
        return QStringLiteral("miękki łącznik");
    if (!ch.isPrint() || ch.isSpace())
        return QStringLiteral("znak U+%1")
            .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return character;
}

} // namespace

QString DecodeBoardLine(const QByteArray &boardLine)
{
    QString shown;
    shown.reserve(boardLine.size());
    for (char code : boardLine) {
        const QChar ch = BoardCodeCharacter(static_cast<unsigned char>(code));
        shown.append(ch.isNull() ? QChar(QChar::ReplacementCharacter) : ch);
    }
    return shown;
}

bool BoardShows(QChar ch)
{
    if (!Cp1250::canEncode(ch))
        return false;
    const QByteArray byte = Cp1250::fromUnicode(QString(ch));
    // For example, ą is byte 0xB9, upper-cased to 0xA5, whose board code 0x5B counts as shown.
    return BoardCode(Cp1250::toUpper(static_cast<unsigned char>(byte.front()))) >= 0;
}

QList<qsizetype> DroppedCharacterPositions(const QString &text)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!BoardShows(text.at(i)))
            positions.append(i);
    return positions;
}

QString DroppedCharactersText(const QString &text)
{
    QStringList seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (BoardShows(text.at(i)))
            continue;
        QString character(text.at(i));
        // A valid pair is joined and its low half skipped, so it is listed as one character; a
        // lone half stays single and is named by its number, such as U+D83D.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            character.append(text.at(++i));
        if (!seen.contains(character))
            seen.append(character);
    }
    QStringList names;
    for (const QString &character : std::as_const(seen))
        names.append(characterName(character));
    return names.join(QLatin1Char(' '));
}
