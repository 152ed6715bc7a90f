#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QPaintDevice;
class QPainter;

// A table on a printed page (the schedule, the notice for the door) whose
// columns are as wide as their contents ask: a column's cells wrap only at
// the places a line may break (spaces, not the no-break spaces of a
// telephone), and the room a page gives beyond what every column needs goes
// to the columns marked to stretch.

// What a column asks for: the widest piece of its cells that cannot break,
// and the widest of its lines unbroken.
struct ColumnNeed
{
    qreal minimum = 0;
    qreal natural = 0;
};

// The widths of columns with these needs sharing `width`: every column its
// natural width when all fit, and what is left to the columns of `stretch`
// (weights; none, or all 0, share it by natural width). When they do not
// all fit, the columns that do not stretch keep their natural width (a
// date, a telephone) as long as the stretching ones still get their minimum,
// and those share the rest, the one that wants least more first taking what
// it wants or its even share of what is left; failing that,
// every column gets its minimum and the rest is shared alike. When even the
// minimums do not fit, each is shrunk alike.
std::vector<qreal> columnWidths(const std::vector<ColumnNeed> &needs, qreal width,
                                const std::vector<qreal> &stretch = {});

// `text` with its spaces made no-break spaces: a telephone, a date, a time
// that must stay on one line.
QString unbroken(const QString &text);

// `text` with each short word kept on the line of the word after it, as
// Polish typesetting does: a one-letter word ("O", "W", "Z") and an
// abbreviation of up to three letters with its dot ("UL.", "PL.", "ŚW.").
// So "UL. ŻEROMSKIEGO 5/7" breaks, if it must, after "ŻEROMSKIEGO", never
// after "UL.".
QString shortWordsBound(const QString &text);

class PrintTable
{
public:
    // The header row and the body rows, as many cells each as the header;
    // `padding` around each cell's text, in the device's units.
    PrintTable(const QPaintDevice &device, const QFont &headerFont, const QFont &bodyFont, qreal padding,
               const QStringList &header, const std::vector<QStringList> &rows);

    // Sizes the columns to their content within `width` (columnWidths).
    void layOut(qreal width, const std::vector<qreal> &stretch = {});

    // Every cell of `column` fits it without wrapping.
    bool fitsUnbroken(int column) const { return m_unbroken.at(std::size_t(column)); }

    qreal columnLeft(int column) const;
    qreal columnWidth(int column) const { return m_widths.at(std::size_t(column)); }
    qreal width() const;

    // The height of a row of `cells` in `font`, each cell wrapped at its
    // column's width.
    qreal rowHeight(const QFont &font, const QStringList &cells) const;
    qreal headerHeight() const { return rowHeight(m_headerFont, m_header); }
    qreal bodyRowHeight(int row) const { return rowHeight(m_bodyFont, m_rows.at(std::size_t(row))); }

    // Paints the cells of one row at `top` (in the painter's current font),
    // `height` high, with the rule below it.
    void paintRow(QPainter &painter, const QStringList &cells, qreal top, qreal height) const;

    const QStringList &header() const { return m_header; }
    const std::vector<QStringList> &rows() const { return m_rows; }

private:
    ColumnNeed need(const QFont &font, const QString &text) const;

    const QPaintDevice &m_device;
    QFont m_headerFont;
    QFont m_bodyFont;
    qreal m_padding;
    QStringList m_header;
    std::vector<QStringList> m_rows;
    std::vector<qreal> m_widths;
    std::vector<bool> m_unbroken;
};
