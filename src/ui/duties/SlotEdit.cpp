/*
 * Makes a text field a drop target for list box drags: enter, move and drop events share the
 * acceptsDrag test, and an accepted drop only emits a signal, leaving the slot's text as it was.
 */
#include "ui/duties/SlotEdit.h"

#include "ui/controls/ListBox.h"
#include "ui/WindowFont.h"

#include <QDropEvent>

namespace {

ListBox *dragSource(const QMimeData *data)
{
    // Null for a drag of another kind, such as plain text.
    const auto *fromList = qobject_cast<const ListBoxDragData *>(data);
    return fromList ? fromList->source() : nullptr;
}

constexpr int kFontPixels = 13;

} // namespace

SlotEdit::SlotEdit(QWidget *parent)
    : UpperCaseEdit(parent)
{
    setFont(windowFont(kFontPixels));
    setTypingLimit(kLineLength);
    setAcceptDrops(true);
}

bool SlotEdit::acceptsDrag(const QMimeData *data) const
{
    return isEnabled() && dragSource(data) != nullptr;
}

void SlotEdit::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void SlotEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SlotEdit::dropEvent(QDropEvent *event)
{
    // Tested again, as the slot may have been disabled since the last move.
    if (!acceptsDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit dropped(this, dragSource(event->mimeData()));
}
