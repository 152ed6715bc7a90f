#pragma once

#include <QStyledItemDelegate>

// Draws a cell's text, one text line per line of the board, with the
// characters the board cannot show underlined in red as the slots underline
// them (UpperCaseEdit), top-aligned. The positions come from the model's role given
// (a QList<qsizetype> of positions in the cell's text); cells without marks
// are drawn as usual.
class BoardMarkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    BoardMarkDelegate(int marksRole, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text lines of a cell's shown text: the model's line ends, which
    // the view hands over as line separators (U+2028), part them.
    static QStringList splitCellLines(const QString &text);

private:
    int m_marksRole;
};
