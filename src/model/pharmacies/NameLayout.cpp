/*
 * Joins the two fields of a name into one byte string and cuts a stored one apart again, by
 * position alone. ComposeEditedName first splits the stored name with SplitNameForEditing to learn
 * which fields changed, then builds the result through ComposeChangedName. SplitNameForDrop works
 * apart from these, because it keeps the second line's trailing spaces.
 */
#include "model/pharmacies/NameLayout.h"

namespace {

// Pads but never cuts: "ABC" gains 17 spaces, while 20 bytes or more pass through unchanged.
QByteArray PaddedFirstLine(const QByteArray &field1)
{
    QByteArray line = field1;
    if (line.size() < kNameLineLength)
        line.append(QByteArray(kNameLineLength - line.size(), ' '));
    return line;
}

int TrailingSpaces(const QByteArray &text)
{
    int count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == ' ')
        ++count;
    return count;
}

} // namespace

QByteArray ComposeNewName(quint8 boardKind, const QByteArray &field1, const QByteArray &field2)
{
    if (boardKind != 0)
        return field1.left(kNameLength);
    return (PaddedFirstLine(field1.left(kNameLength)) + field2).left(kNameLength);
}

QByteArray ComposeChangedName(quint8 boardKind, const QByteArray &field1, const QByteArray &field2)
{
    if (boardKind != 0)
        return field1;
    return PaddedFirstLine(field1) + field2;
}

QByteArray ComposeEditedName(quint8 boardKind, const QByteArray &storedName, const QByteArray &field1,
                             const QByteArray &field2)
{
    // An untouched name must not pass through the padding: a stored "ABC" on kind 0 would come
    // back as 20 bytes.
    const NameFields shown = SplitNameForEditing(boardKind, storedName);
    if (field1 == shown.Field1 && field2 == shown.Field2)
        return storedName;
    if (boardKind != 0)
        return ComposeChangedName(boardKind, field1, field2);
    // A second line left as shown keeps its stored bytes, trailing spaces
    // included.
    const QByteArray second = field2 == shown.Field2 ? storedName.mid(kNameLineLength) : field2;
    return ComposeChangedName(boardKind, field1, second);
}

NameFields SplitNameForEditing(quint8 boardKind, const QByteArray &name)
{
    const auto shown = [](QByteArray text) {
        text.chop(TrailingSpaces(text));
        return text;
    };
    if (boardKind != 0)
        return {shown(name), QByteArray()};
    return {shown(name.left(kNameLineLength)), shown(name.mid(kNameLineLength, kNameLineLength))};
}

BoardLines SplitNameForDrop(quint8 boardKind, const QByteArray &name)
{
    BoardLines lines;
    if (name.size() > kNameLineLength)
        lines.Second = name.mid(kNameLineLength, kNameLineLength);
    else if (boardKind == 0)
        lines.Second = QByteArray(kNameLineLength, ' ');

    lines.First = name.left(kNameLineLength);
    // A first line under 20 bytes carries no padding, so its own trailing spaces stay.
    if (lines.First.size() == kNameLineLength) {
        const int spaces = TrailingSpaces(lines.First);
        // On kind 1, 19 letters and a space stay whole, but 18 letters and two spaces shrink to
        // 18.
        const bool keepSingleSpace = boardKind == 1 && spaces == 1;
        if (!keepSingleSpace)
            lines.First.chop(spaces);
    }
    return lines;
}
