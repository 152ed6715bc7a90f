/*
 * Runs the poppler command-line tools and turns their output into words, lines and pixels that a
 * test can measure. pdfWords() gives boxes in points from the page's top left, and pdfPageImage()
 * draws the same page at a chosen resolution. inkHeight() brings the two together, so it must be
 * given the dpi the image was drawn at; 72 points make an inch.
 */
#include "common/PdfPage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace GuiTest {

namespace {

// Darker than this counts as ink.
constexpr int kInkGrey = 160;

// A missing tool, a run longer than 60 seconds and a non-zero exit code all give an empty result,
// the same as a run that printed nothing.
QByteArray runTool(const QString &name, const QStringList &arguments)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool inked(const QImage &page, int x, int y)
{
    // The limit itself is not ink: grey 159 counts, 160 does not.
    return qGray(page.pixel(x, y)) < kInkGrey;
}

} // namespace

QList<PdfPageWords> pdfWords(const QString &path)
{
    const QString html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              path, QStringLiteral("-")}));
    QList<PdfPageWords> pages;
    // One pattern for both tags keeps the matches in document order, so a word belongs to the page
    // matched last. Groups 1 and 2 are filled for a page, 3 to 7 for a word.
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            pages.append(PdfPageWords{QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
            continue;
        }
        if (pages.isEmpty())
            continue;
        const QRectF box(QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()),
                         QPointF(match.captured(5).toDouble(), match.captured(6).toDouble()));
        QString text = match.captured(7);
        // The ampersand is decoded last: a literal "&lt;" on the page arrives as "&amp;lt;", and
        // decoding "&amp;" first would turn it into "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.last().words.append(PdfWord{text, box});
    }
    return pages;
}

QStringList pdfLines(const QString &path)
{
    QString text = QString::fromUtf8(runTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    QStringList lines = text.split(QLatin1Char('\n'));
    // simplified() also strips the form feed that pdftotext puts between pages. Lines left empty
    // are then removed, as a null QString equals an empty one.
    for (QString &line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines;
}

QImage pdfPageImage(const QString &path, int page, int dpi)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return {};
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // With -singlefile the output is named exactly prefix.png, without a page number. The image is
    // loaded before `dir` goes out of scope and deletes it.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-singlefile"), path, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

qreal inkHeight(const QImage &page, int dpi, const QRectF &box)
{
    const qreal scale = dpi / 72.0;
    // Rounded outwards so that letter edges are kept, then clipped to the page because pixel()
    // needs valid coordinates. At 144 dpi the scale is 2, so a box from 10 to 22 points covers
    // rows 20 to 43.
    const QRect pixels = QRectF(box.topLeft() * scale, box.bottomRight() * scale).toAlignedRect() & page.rect();
    int top = -1;
    int bottom = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (inked(page, x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    // Both end rows count: ink from row 24 to row 39 is 16 rows, or 8 points at 144 dpi.
    return top < 0 ? 0 : (bottom - top + 1) / scale;
}

qreal inkBottom(const QImage &page)
{
    // Searches upwards and stops at the first ink. With 1000 rows and the lowest ink in row 899
    // the result is 0.9; a blank or null image gives 0.
    for (int y = page.height() - 1; y >= 0; --y)
        for (int x = 0; x < page.width(); ++x)
            if (inked(page, x, y))
                return qreal(y + 1) / page.height();
    return 0;
}

} // namespace GuiTest
