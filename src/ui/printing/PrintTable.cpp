/*
 * Works out column widths from what the cells' text needs, then measures and draws rows with them.
 * layOut() measures the header and body cells, passes the largest need per column to
 * columnWidths() and stores the result. Row heights, column positions and painting all read those
 * stored widths, which are 0 until then, so layOut() has to come first. The two text helpers work
 * apart from the table and put in no-break spaces, at which a line does not wrap.
 */
#include "ui/printing/PrintTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

std::vector<qreal> columnWidths(const std::vector<ColumnNeed> &needs, qreal width,
                                const std::vector<qreal> &stretch)
{
    std::vector<qreal> widths(needs.size(), 0);
    qreal natural = 0;
    qreal minimum = 0;
    for (const ColumnNeed &need : needs) {
        natural += need.natural;
        minimum += need.minimum;
    }
    if (needs.empty())
        return widths;
    // Natural widths of 30 and 50 in a width of 100 leave 20 to share: weights 0 and 1 give 30 and
    // 70, while no weights give 37.5 and 62.5.
    if (natural <= width) {
        std::vector<qreal> weights(needs.size(), 0);
        for (std::size_t c = 0; c < needs.size(); ++c)
            weights[c] = c < stretch.size() ? stretch[c] : 0;
        qreal total = std::accumulate(weights.begin(), weights.end(), qreal(0));
        if (total <= 0) {
            for (std::size_t c = 0; c < needs.size(); ++c)
                weights[c] = needs[c].natural;
            total = natural;
        }
        // When every natural width is 0 as well, total is still 0; the test avoids dividing by it
        // and the widths stay 0.
        for (std::size_t c = 0; c < needs.size(); ++c)
            widths[c] = needs[c].natural + (total > 0 ? (width - natural) * weights[c] / total : 0);
        return widths;
    }
    // The columns that do not stretch keep their natural width while the
    // others can still have their minimum: they wrap, the rest do not.
    qreal fixedNatural = 0;
    qreal flexibleMinimum = 0;
    qreal flexibleWanted = 0;
    bool anyFlexible = false;
    for (std::size_t c = 0; c < needs.size(); ++c) {
        if (c < stretch.size() && stretch[c] > 0) {
            anyFlexible = true;
            flexibleMinimum += needs[c].minimum;
            flexibleWanted += needs[c].natural - needs[c].minimum;
        } else {
            fixedNatural += needs[c].natural;
        }
    }
    if (anyFlexible && fixedNatural + flexibleMinimum <= width) {
        // The room beyond the minimums goes first to the columns that want
        // least of it, so that a short address stays whole and the column
        // that wants much (the hours, a long name) wraps instead: each in
        // turn takes what it wants or its even share of what is left.
        std::vector<std::size_t> flexible;
        for (std::size_t c = 0; c < needs.size(); ++c) {
            const bool isFlexible = c < stretch.size() && stretch[c] > 0;
            widths[c] = isFlexible ? needs[c].minimum : needs[c].natural;
            if (isFlexible)
                flexible.push_back(c);
        }
        const auto wants = [&](std::size_t c) { return needs[c].natural - needs[c].minimum; };
        // The order matters: with 50 of room and wants of 80 and 10, serving the 80 first would
        // give it 25, then 10 to the other, and leave 15 unused.
        std::stable_sort(flexible.begin(), flexible.end(),
                         [&](std::size_t a, std::size_t b) { return wants(a) < wants(b); });
        qreal room = width - fixedNatural - flexibleMinimum;
        for (std::size_t i = 0; i < flexible.size(); ++i) {
            // The divisor counts the columns still waiting, this one included, so what a modest
            // column leaves passes to the later ones. With 50 of room and wants of 10 and 80, the
            // first gets min(10, 25) = 10 and the second min(80, 40) = 40.
            const qreal given = std::min(wants(flexible[i]), room / qreal(flexible.size() - i));
            widths[flexible[i]] += given;
            room -= given;
        }
        return widths;
    }
    // Minimums of 60 and 90 in a width of 100 become 40 and 60. The even split covers minimums
    // that are all 0, where scaling would divide by 0.
    if (minimum >= width) {
        for (std::size_t c = 0; c < needs.size(); ++c)
            widths[c] = minimum > 0 ? needs[c].minimum * width / minimum : width / qreal(needs.size());
        return widths;
    }
    // Here natural > width > minimum, so wanted is above 0. Minimums of 20 and 30 with natural
    // widths of 60 and 90 in a width of 100 leave 50 of room for 100 wanted, giving 40 and 60.
    const qreal room = width - minimum;
    const qreal wanted = natural - minimum;
    for (std::size_t c = 0; c < needs.size(); ++c)
        widths[c] = needs[c].minimum + room * (needs[c].natural - needs[c].minimum) / wanted;
    return widths;
}

QString unbroken(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char(' '), QChar(0x00A0));
    return result;
}

QString shortWordsBound(const QString &text)
{
    QString result = text;
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i] != QLatin1Char(' '))
            continue;
        const QStringView word = QStringView(result).mid(wordStart, i - wordStart);
        const bool oneLetter = word.size() == 1 && word[0].isLetter();
        const bool abbreviation = word.size() >= 2 && word.size() <= 4 && word.endsWith(QLatin1Char('.'))
            && std::all_of(word.begin(), word.end() - 1, [](QChar c) { return c.isLetter(); });
        // One character replaces another, so the length and the word positions stay valid. A space
        // at the very end has no word to bind to and stays plain. In "W UL. X" both spaces are
        // replaced, so all three words stay together.
        if ((oneLetter || abbreviation) && i + 1 < result.size())
            result[i] = QChar(0x00A0);
        wordStart = i + 1;
    }
    return result;
}

PrintTable::PrintTable(const QPaintDevice &device, const QFont &headerFont, const QFont &bodyFont, qreal padding,
                       const QStringList &header, const std::vector<QStringList> &rows)
    : m_device(device)
    , m_headerFont(headerFont)
    , m_bodyFont(bodyFont)
    , m_padding(padding)
    , m_header(header)
    , m_rows(rows)
    , m_widths(std::size_t(header.size()), 0)
{
}

// The widest line of `text`, and the widest piece between two places a line
// may break (Unicode's line breaking, as the painter wraps).
ColumnNeed PrintTable::need(const QFont &font, const QString &text) const
{
    const QFontMetricsF metrics(font, &m_device);
    ColumnNeed need;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // As wide as the painter lays the line out unwrapped, which may
        // differ from the sum of its advances (a no-break space, kerning).
        need.natural = std::max({need.natural, metrics.horizontalAdvance(line),
                                 metrics.boundingRect(QRectF(0, 0, 1e9, 1e9), Qt::TextWordWrap, line).width()});
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
        qsizetype start = 0;
        while (breaks.toNextBoundary() >= 0) {
            const qsizetype end = breaks.position();
            // Trimmed because a piece carries the space it breaks after, which needs no room at
            // the end of a line. An empty line has no boundary and adds nothing to the minimum.
            need.minimum = std::max(need.minimum, metrics.horizontalAdvance(line.mid(start, end - start).trimmed()));
            start = end;
        }
    }
    return need;
}

void PrintTable::layOut(qreal width, const std::vector<qreal> &stretch)
{
    std::vector<ColumnNeed> needs(std::size_t(m_header.size()));
    // Folds one row into the column maxima; cells beyond the header's count are ignored. The
    // padding of both sides is part of the need, so the stored widths include it and rowHeight()
    // and paintRow() take it off again.
    const auto take = [&](const QFont &font, const QStringList &cells) {
        for (qsizetype c = 0; c < cells.size() && c < m_header.size(); ++c) {
            const ColumnNeed cell = need(font, cells[c]);
            ColumnNeed &column = needs[std::size_t(c)];
            column.minimum = std::max(column.minimum, cell.minimum + 2 * m_padding);
            column.natural = std::max(column.natural, cell.natural + 2 * m_padding);
        }
    };
    take(m_headerFont, m_header);
    for (const QStringList &row : m_rows)
        take(m_bodyFont, row);
    m_widths = columnWidths(needs, width, stretch);
    // Empty before the first layOut(), so fitsUnbroken() would throw until then.
    m_unbroken.assign(needs.size(), true);
    // Adding a share to a minimum may round to just under the natural width; the small slack still
    // counts such a column as unbroken.
    for (std::size_t c = 0; c < needs.size(); ++c)
        m_unbroken[c] = m_widths[c] + 1e-6 >= needs[c].natural;
}

qreal PrintTable::columnLeft(int column) const
{
    return std::accumulate(m_widths.begin(), m_widths.begin() + column, qreal(0));
}

qreal PrintTable::width() const
{
    return std::accumulate(m_widths.begin(), m_widths.end(), qreal(0));
}

qreal PrintTable::rowHeight(const QFont &font, const QStringList &cells) const
{
    const QFontMetricsF metrics(font, &m_device);
    // Starting from one line of text keeps a row of empty cells from collapsing.
    qreal height = metrics.height();
    for (qsizetype c = 0; c < cells.size() && c < qsizetype(m_widths.size()); ++c) {
        // The floor of 1 keeps the box valid when a column is narrower than its padding, and the
        // huge height lets the text wrap to as many lines as it needs.
        const QRectF box(0, 0, std::max<qreal>(1, m_widths[std::size_t(c)] - 2 * m_padding), 1e9);
        height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, cells[c]).height());
    }
    return height + 2 * m_padding;
}

void PrintTable::paintRow(QPainter &painter, const QStringList &cells, qreal top, qreal height) const
{
    for (qsizetype c = 0; c < cells.size() && c < qsizetype(m_widths.size()); ++c) {
        // The same inner width and word wrap as in rowHeight(), so the lines break as measured
        // provided the painter has the font that was measured.
        const QRectF cell(columnLeft(int(c)) + m_padding, top + m_padding, m_widths[std::size_t(c)] - 2 * m_padding,
                          height - 2 * m_padding);
        painter.drawText(cell, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, cells[c]);
    }
    // Horizontal positions count from the painter's origin, so the table's left edge is wherever
    // the caller has put that.
    painter.drawLine(QPointF(0, top + height), QPointF(width(), top + height));
}
