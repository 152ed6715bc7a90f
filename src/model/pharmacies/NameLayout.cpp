#include "model/pharmacies/NameLayout.h"

namespace {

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

NameFields SplitNameForEditing(quint8 boardKind, const QByteArray &name)
{
    if (boardKind != 0)
        return {name, QByteArray()};
    const QByteArray second = name.size() > kNameLineLength
        ? name.mid(kNameLineLength, kNameLineLength)
        : QByteArray(kNameLineLength, ' ');
    return {name.left(kNameLineLength), second};
}

BoardLines SplitNameForDrop(quint8 boardKind, const QByteArray &name)
{
    BoardLines lines;
    if (name.size() > kNameLineLength)
        lines.Second = name.mid(kNameLineLength, kNameLineLength);
    else if (boardKind == 0)
        lines.Second = QByteArray(kNameLineLength, ' ');

    lines.First = name.left(kNameLineLength);
    if (lines.First.size() == kNameLineLength) {
        const int spaces = TrailingSpaces(lines.First);
        const bool keepSingleSpace = boardKind == 1 && spaces == 1;
        if (!keepSingleSpace)
            lines.First.chop(spaces);
    }
    return lines;
}
