#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// A PDF document made in memory, so that the safe writer can put it into its
// file whole: A4 upright pages with margins of 15 mm, the document's title
// and the program as its creator. `paint` draws every page on the device it
// is given; empty bytes when it returns false.
QByteArray pdfDocument(const QString &title, const std::function<bool(QPagedPaintDevice &)> &paint);

// A4 upright with margins of 15 mm, for a printer as for a PDF.
void setUpA4Page(QPagedPaintDevice &device);
