#pragma once

#include "sending/BoardPreview.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

// The board as its LEDs draw it: every shown pair of a BoardPreview, each row
// a run of character cells of dots, lit dots on a dark ground. A two-line
// board row has 20 cells; a scrolling board row as many as its frame text
// (up to 40). Pairs that "Wyświetl dyżur" would not send are drawn dimmed with
// a note beside them; pairs the layout neither offers nor sends are left out.
//
// The view only draws: it repaints when setPreview() brings a different
// picture, and its size follows the number of pairs shown.
class BoardPreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardPreviewView(QWidget *parent = nullptr);

    const BoardPreview &preview() const { return m_preview; }
    // Shows `preview`; nothing happens when it equals the picture shown.
    void setPreview(const BoardPreview &preview);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The note beside a pair: "" for a pair that is sent and offered.
    static QString pairNote(const BoardPreviewPair &pair);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Dots { Lit, Dim };
    // One cell showing `ch` (a space is a dark cell), cached per character.
    const QPixmap &cell(QChar ch, Dots dots);
    int rowCells() const;

    BoardPreview m_preview;
    QHash<QChar, QPixmap> m_litCells;
    QHash<QChar, QPixmap> m_dimCells;
};
