#include "ui/controls/ListBox.h"

#include <QDrag>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own drag logic uses the platform's start distance; dragging
    // is done here instead.
    setDragEnabled(false);
    setMouseTracking(true);
    // Every row is one line of text: the view need not measure each of a
    // long list's rows to lay it out.
    setUniformItemSizes(true);
}

QString ListBox::indexError(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

void ListBox::setFitText(const QString &text)
{
    m_fitText = text;
    if (!m_fitText.isEmpty())
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitFont();
}

int ListBox::textRoomBesideScrollBar() const
{
    // An item's text keeps the focus frame's margin and one pixel on either
    // side (QStyledItemDelegate).
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * margin;
}

void ListBox::fitFont()
{
    if (m_fitText.isEmpty() || m_fitting)
        return;
    m_fitting = true;
    const int room = textRoomBesideScrollBar();
    const auto fits = [&](const QFont &font) { return QFontMetrics(font).horizontalAdvance(m_fitText) <= room; };
    QFont font = parentWidget() ? parentWidget()->font() : QFont();
    // First the same font narrower, then smaller too.
    for (int stretch = 95; !fits(font) && stretch >= kNarrowestStretch; stretch -= 5)
        font.setStretch(stretch);
    while (!fits(font)) {
        if (font.pixelSize() > kSmallestPixelSize)
            font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() - 0.5 >= kSmallestPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
    }
    if (font != this->font())
        setFont(font);
    m_fitting = false;
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    fitFont();
}

void ListBox::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    // The window's font, or the style and so the scrollbar, changed.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::StyleChange)
        fitFont();
}

int ListBox::itemIndex() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBox::setItemIndex(int row)
{
    if (!model() || !selectionModel())
        return;
    const QModelIndex index = model()->index(row, 0, rootIndex());
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

int ListBox::itemAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    m_dragPending = m_autoDrag && event->button() == Qt::LeftButton;
    m_pressPos = pos;
    emit mouseDown(event->button(), pos);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragPending && (event->buttons() & Qt::LeftButton)) {
        // The selection stays on the pressed item while the pointer moves.
        const QPoint moved = pos - m_pressPos;
        if (qAbs(moved.x()) >= kDragDistance || qAbs(moved.y()) >= kDragDistance) {
            m_dragPending = false;
            beginDrag();
        }
    } else {
        QListView::mouseMoveEvent(event);
    }
    emit mouseMove(pos);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragPending = false;
    QListView::mouseReleaseEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex().row();
    QListView::keyPressEvent(event);
    if (currentIndex().row() != before)
        emit selectionMovedByKey();
}

void ListBox::beginDrag()
{
    emit dragStarted();
    auto *drag = new QDrag(this);
    drag->setMimeData(new ListBoxDragData(this));
    drag->exec(Qt::CopyAction);
}

ListBoxDragData::ListBoxDragData(ListBox *source)
    : m_source(source)
{
    setData(QString::fromLatin1(kFormat), source->objectName().toUtf8());
}
