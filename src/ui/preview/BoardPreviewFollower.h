#pragma once

#include "ui/WindowPart.h"
#include "ui/preview/BoardPreviewWindow.h"

#include <QPointer>

class DutyEditor;
class QAction;

// "Podgląd tablicy" (boardPreviewAction): the preview window
// (BoardPreviewWindow) that shows what the board would show of the duty in
// the slots, its being open remembered in [wyswietlacz] podglad and restored
// when the main window is first shown. The first opening places it beside the
// main window; later ones keep where the user put it.
//
// The picture depends on the duty in the slots (DutyEditor::changed) and on
// BoardKind (boardKindChanged, connected by the window). A change only
// schedules a refresh for when the handler that made it has returned: the
// sixteen slot changes of a duty shown make one picture, and a flag that a
// handler sets after filling the slots is part of it. While the preview is
// hidden nothing is done at all; showing it refreshes it.
class BoardPreviewFollower : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        QAction *boardPreviewAction = nullptr;
    };

    // `editor` must outlive the part.
    BoardPreviewFollower(const WindowContext &context, const Controls &controls,
                         const DutyEditor &editor);

    BoardPreviewWindow *previewWindow() const { return m_preview; }

    // Schedules a refresh of the picture.
    void refreshSoon();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void open();
    // The user's choice is remembered at once; a file that refuses it gets
    // the error box, and the preview stays as the user set it.
    void remember(bool isOpen);

    Controls m_controls;
    const DutyEditor &m_editor;
    QPointer<BoardPreviewWindow> m_preview;
    bool m_placed = false;
    bool m_restored = false;
    bool m_pending = false;
};
