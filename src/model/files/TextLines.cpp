/*
 * Walks the bytes once and records offsets only: "a\r\n\nb" gives {0,1,3}, {3,3,4} and {4,5,5},
 * each line's next being the following line's begin.
 */
#include "model/files/TextLines.h"

std::vector<TextLine> splitTextLines(QByteArrayView text)
{
    std::vector<TextLine> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype begin = at;
        while (at < text.size() && text[at] != '\r' && text[at] != '\n')
            ++at;
        const qsizetype end = at;
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        lines.push_back({begin, end, at});
    }
    return lines;
}
