/*
 * Builds a PDF in memory, with the page layout set before the callback draws so that the first
 * page already has it.
 */
#include "ui/printing/PdfDocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

constexpr qreal kMarginMm = 15;

} // namespace

void setUpA4Page(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

QByteArray pdfDocument(const QString &title, const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer, which points at the buffer, before the buffer's
        // bytes are read.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvanta"));
        setUpA4Page(writer);
        if (!paint(writer))
            return {};
    }
    return buffer.data();
}
