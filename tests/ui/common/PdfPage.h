#pragma once

// A PDF page as a reader sees it: its words where they stand (pdftotext
// -bbox) and the page drawn (pdftoppm), for measuring how large the type is
// and how much of the page it fills. Both tools come with poppler-utils.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace GuiTest {

struct PdfWord
{
    QString text;
    QRectF box; // in points, from the page's top left
};

struct PdfPageWords
{
    QSizeF size; // in points
    QList<PdfWord> words;
};

// The pages of the PDF at `path` with their words; empty when pdftotext is
// not there or fails.
QList<PdfPageWords> pdfWords(const QString &path);

// The lines of the PDF's text as pdftotext reads them, in reading order,
// no-break spaces as spaces; empty when pdftotext is not there.
QStringList pdfLines(const QString &path);

// Page `page` (from 1) drawn in grey at `dpi` dots an inch; a null image
// when pdftoppm is not there or fails.
QImage pdfPageImage(const QString &path, int page, int dpi);

// The height in points of what is inked within `box` (points) of a page
// drawn at `dpi`: the letters' own height, from the top of the highest to
// the foot of the lowest. 0 when nothing is.
qreal inkHeight(const QImage &page, int dpi, const QRectF &box);

// The lowest inked row of the page, as a share of its height (0 to 1).
qreal inkBottom(const QImage &page);

} // namespace GuiTest
