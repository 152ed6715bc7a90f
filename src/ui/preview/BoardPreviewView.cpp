/*
 * Draws the board preview as rows of dot-matrix cells, one block for each shown pair, with the
 * pair's number on the left and a note on the right. setPreview stores the picture and asks for a
 * repaint; paintEvent walks the pairs and fetches each character from cell, which draws it once
 * with the help of glyphDots and then keeps the pixmap. sizeHint and paintEvent add up the same
 * margins, widths and gaps, so a change to the layout has to be made in both.
 */
#include "ui/preview/BoardPreviewView.h"

#include "board/BoardEncoding.h"
#include "ui/WindowFont.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// A cell is a grid of dots: 6 across, 11 down (two rows for the accents of
// Ó Ś Ź Ż Ć Ń above the capitals, seven for the capitals, two for the tails of
// Ą Ę and of the comma below).
constexpr int kDotColumns = 6;
constexpr int kDotRows = 11;
// Rows count from 0 and the baseline is the top edge of row 9, so capitals seven dots high fill
// rows 2 to 8.
constexpr int kBaselineRow = 9;
constexpr qreal kDotPitch = 2.5; // pixels from dot to dot
constexpr qreal kDotSize = 2.0;
constexpr int kCellGap = 3;
constexpr int kRowGap = 4;
constexpr int kPairGap = 12;
constexpr int kMargin = 10;
constexpr int kNumberWidth = 22;
constexpr int kNoteWidth = 130;
// The widest frame text of the scrolling board: two lines of 20.
constexpr int kScrollingCells = 2 * kBoardLineLength;

const QColor kGround(18, 18, 18);
const QColor kLitDot(255, 160, 32);
const QColor kDimDot(110, 72, 24);
const QColor kDarkDot(48, 38, 30);

int cellWidth()
{
    // 6 * 2.5 = 15 pixels of dots and a gap of 3 make a cell 18 wide.
    return int(std::ceil(kDotColumns * kDotPitch)) + kCellGap;
}

int rowHeight()
{
    // 11 * 2.5 = 27.5 is rounded up to 28, so the lowest dots are not cut; with the gap a row is
    // 32 high.
    return int(std::ceil(kDotRows * kDotPitch)) + kRowGap;
}

// Which dots of the grid a character lights: the glyph drawn large in a
// monospaced font, each dot lit when its square is more than 30 % covered,
// which keeps the strokes one dot wide as on the board.
QList<QPoint> glyphDots(QChar ch)
{
    constexpr int kScale = 10; // pixels of the large drawing per dot
    QImage large(kDotColumns * kScale, kDotRows * kScale, QImage::Format_Grayscale8);
    large.fill(0);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(96); // capitals seven dots high
    QPainter painter(&large);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int advance = painter.fontMetrics().horizontalAdvance(ch);
    // drawText takes the baseline's left end: half the unused width centres the glyph, and the
    // baseline lies at 9 * 10 = 90 pixels.
    painter.drawText(QPointF((large.width() - advance) / 2.0, kBaselineRow * kScale), QString(ch));
    painter.end();

    QList<QPoint> dots;
    for (int row = 0; row < kDotRows; ++row) {
        for (int column = 0; column < kDotColumns; ++column) {
            int sum = 0;
            for (int y = row * kScale; y < (row + 1) * kScale; ++y) {
                const uchar *line = large.constScanLine(y);
                for (int x = column * kScale; x < (column + 1) * kScale; ++x)
                    sum += line[x];
            }
            // The 30 % in whole numbers: a fully covered square sums to 255 * 100 = 25500, so a
            // dot is lit from a sum of 7651 up.
            if (sum * 10 > 255 * kScale * kScale * 3)
                dots.append(QPoint(column, row));
        }
    }
    return dots;
}

} // namespace

BoardPreviewView::BoardPreviewView(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole widget itself, so Qt need not clear it first; an area left
    // unpainted there would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(windowFont());
}

void BoardPreviewView::setPreview(const BoardPreview &preview)
{
    if (preview == m_preview)
        return;
    // sizeHint reads m_preview, so the old size has to be taken before the assignment.
    const QSize before = sizeHint();
    m_preview = preview;
    if (sizeHint() != before)
        updateGeometry();
    update();
}

int BoardPreviewView::rowCells() const
{
    return m_preview.boardKind == 0 ? kBoardLineLength : kScrollingCells;
}

QString BoardPreviewView::pairNote(const BoardPreviewPair &pair)
{
    // This test comes first, so a pair that is neither sent nor offered gets only this note.
    if (!pair.sent)
        return QStringLiteral("nie zostanie wysłana");
    if (!pair.offered)
        return QStringLiteral("wysyłana poza układem");
    return {};
}

QSize BoardPreviewView::sizeHint() const
{
    // Each pair adds its rows and a gap, and the last gap is taken off at the end: two pairs of
    // two rows give 2 * (64 + 12) - 12 = 140, and 160 with the margins.
    int height = 0;
    for (const BoardPreviewPair &pair : m_preview.pairs)
        if (pair.shown())
            height += int(pair.rows.size()) * rowHeight() + kPairGap;
    // With no pair shown, one row's height is kept for the message that paintEvent writes instead.
    if (height == 0)
        height = rowHeight() + kPairGap;
    return QSize(2 * kMargin + kNumberWidth + rowCells() * cellWidth() + kNoteWidth,
                 2 * kMargin + height - kPairGap);
}

// The reference points into the cache and may become invalid at the next insertion, so the caller
// has to use it before asking for another cell.
const QPixmap &BoardPreviewView::cell(QChar ch, Dots dots)
{
    QHash<QChar, QPixmap> &cache = dots == Dots::Lit ? m_litCells : m_dimCells;
    auto found = cache.find(ch);
    if (found != cache.end())
        return *found;

    const qreal ratio = devicePixelRatioF();
    // The pixmap is made in device pixels to stay sharp: at a ratio of 2 it holds 36 by 64 pixels
    // and is still drawn as 18 by 32.
    QPixmap pixmap(QSize(cellWidth(), rowHeight()) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(kGround);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto dotRect = [](int column, int row) {
        // Centres the dot in its pitch: (2.5 - 2) / 2 = 0.25 on each side, which leaves 0.5
        // between neighbours.
        const qreal offset = (kDotPitch - kDotSize) / 2;
        return QRectF(column * kDotPitch + offset, row * kDotPitch + offset, kDotSize, kDotSize);
    };
    // The whole grid is drawn dark first and the character's dots go over it, so a space is simply
    // a dark cell.
    painter.setBrush(kDarkDot);
    for (int row = 0; row < kDotRows; ++row)
        for (int column = 0; column < kDotColumns; ++column)
            painter.drawEllipse(dotRect(column, row));
    if (ch != QLatin1Char(' ')) {
        painter.setBrush(dots == Dots::Lit ? kLitDot : kDimDot);
        for (const QPoint &dot : glyphDots(ch))
            painter.drawEllipse(dotRect(dot.x(), dot.y()));
    }
    painter.end();
    return *cache.insert(ch, pixmap);
}

void BoardPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    painter.setFont(font());
    const int boardLeft = kMargin + kNumberWidth;
    // The note starts one margin after the cells and is narrower by that margin, so it ends at the
    // right margin that sizeHint allows for.
    const int noteLeft = boardLeft + rowCells() * cellWidth() + kMargin;
    int y = kMargin;
    bool any = false;
    for (int k = 1; k <= 8; ++k) {
        const BoardPreviewPair &pair = m_preview.pairs[std::size_t(k - 1)];
        if (!pair.shown())
            continue;
        any = true;
        const Dots dots = pair.sent ? Dots::Lit : Dots::Dim;
        // The number and the note are centred on the height of all the pair's rows, not on the
        // first one.
        const int pairHeight = int(pair.rows.size()) * rowHeight();
        painter.setPen(QColor(150, 150, 150));
        painter.drawText(QRect(kMargin, y, kNumberWidth - 4, pairHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(k));
        const QString note = pairNote(pair);
        if (!note.isEmpty())
            painter.drawText(QRect(noteLeft, y, kNoteWidth - kMargin, pairHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, note);
        for (const QString &row : pair.rows) {
            for (int c = 0; c < rowCells(); ++c) {
                // Cells after the frame text get nothing and stay dark.
                const QChar ch = c < row.size() ? row.at(c) : QChar(QLatin1Char(' '));
                painter.drawPixmap(boardLeft + c * cellWidth(), y, cell(ch, dots));
            }
            y += rowHeight();
        }
        y += kPairGap;
    }
    if (!any) {
        painter.setPen(QColor(150, 150, 150));
        painter.drawText(rect(), Qt::AlignCenter,
                         QStringLiteral("Układ linii nie obejmuje żadnej pary."));
    }
}
