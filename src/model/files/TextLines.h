#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// Where the lines of a text file are, by the line-end rule the program's
// files share: a line ends at CR, at LF or at CR LF; after a line one CR and
// then one LF are skipped, so CR CR and LF CR each end two lines. A last line
// without a line end is a line; an empty text has none.
struct TextLine
{
    qsizetype begin; // first byte of the line's text
    qsizetype end;   // just after its text, where its line end starts
    qsizetype next;  // where the next line starts (end plus 0 to 2 bytes)
};

std::vector<TextLine> splitTextLines(QByteArrayView text);
