#pragma once

#include <QListView>
#include <QMimeData>
#include <QPointer>

// A list of texts with one selected item, as the main window's two lists.
//
// With autoDrag on, a press of the left button selects the item under the
// pointer and a drag of that list begins once the pointer has moved
// kDragDistance pixels or more across or down from where the button went
// down; a click without such a move only selects. What the drag carries is
// the list itself (ListBoxDragData): the drop reads the list's selected item
// when it lands.
//
// With fitText set (the longest text the list holds, "0000-00-00" for
// dates), the list keeps that text whole beside its vertical scrollbar,
// shown or not, without a horizontal scrollbar: its font is the window's,
// made narrower (down to kNarrowestStretch per cent of its width) and, if
// that is not enough, smaller a step at a time (not below
// kSmallestPixelSize pixels or kSmallestPointSize points), until the text
// fits the room the scrollbar leaves. The font thus stays the same whether
// the list scrolls or not.
class ListBox : public QListView
{
    Q_OBJECT
    Q_PROPERTY(bool autoDrag READ autoDrag WRITE setAutoDrag)
    Q_PROPERTY(QString fitText READ fitText WRITE setFitText)

public:
    // Pixels the pointer moves, either way, before a press becomes a drag.
    static constexpr int kDragDistance = 5;

    // The narrowest and the smallest font fitText makes the list use.
    static constexpr int kNarrowestStretch = 75;
    static constexpr int kSmallestPixelSize = 8;
    static constexpr qreal kSmallestPointSize = 6.0;

    explicit ListBox(QWidget *parent = nullptr);

    // The list's own error for reading an item that is not there.
    static QString indexError(int index);

    QString fitText() const { return m_fitText; }
    void setFitText(const QString &text);
    // The width an item's text may take without being cut while the
    // vertical scrollbar shows.
    int textRoomBesideScrollBar() const;

    bool autoDrag() const { return m_autoDrag; }
    void setAutoDrag(bool on) { m_autoDrag = on; }

    // The selected row, or -1 when none is selected.
    int itemIndex() const;
    // Selects `row` and makes it current; -1 (or any row outside the list)
    // clears the selection.
    void setItemIndex(int row);
    // The row whose rectangle holds `pos` (viewport coordinates), or -1 when
    // the point lies below the last item.
    int itemAt(const QPoint &pos) const;

signals:
    // Any mouse button went down at `pos` (viewport coordinates); sent after
    // the list has handled the press, so a left press has already selected.
    void mouseDown(Qt::MouseButton button, const QPoint &pos);
    // The pointer moved over the list, with or without a button held.
    void mouseMove(const QPoint &pos);
    // A drag of this list is about to begin.
    void dragStarted();
    // The user moved the selection with the keyboard (arrows, Home, End,
    // Page Up/Down, a letter); not sent when the program selects.
    void selectionMovedByKey();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void beginDrag();
    void fitFont();

    bool m_autoDrag = false;
    bool m_dragPending = false;
    QPoint m_pressPos;
    QString m_fitText;
    bool m_fitting = false;
};

// The payload of a drag that began on a ListBox.
class ListBoxDragData : public QMimeData
{
    Q_OBJECT

public:
    static constexpr const char *kFormat = "application/x-orvanta-list-item";

    explicit ListBoxDragData(ListBox *source);

    // The list the drag came from; null once that list is gone.
    ListBox *source() const { return m_source; }

private:
    QPointer<ListBox> m_source;
};
