#pragma once

#include "sending/BoardPreview.h"

#include <QWidget>

#include <memory>

class BoardPreviewView;

namespace Ui {
class BoardPreviewWindow;
}

// "Podgląd tablicy": a tool window over the main window that shows what the
// board would show for the duty in the slots (BoardPreview, drawn by the view
// board), which board kind it is laid out for (boardKindLabel), how many lines
// the send command would send (sentLinesLabel) and whether the frames carry the
// own-duty flag (ownDutyLamp, lit when they do). It never sends anything.
class BoardPreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BoardPreviewWindow(QWidget *parent = nullptr);
    ~BoardPreviewWindow() override;

    const BoardPreview &preview() const;
    // Shows `preview`; labels and board change only where it differs from
    // the picture shown.
    void setPreview(const BoardPreview &preview);

    BoardPreviewView *board() const;

    // The caption of boardKindLabel for a board kind (setting BoardKind).
    static QString boardKindCaption(quint8 boardKind);

signals:
    // The user closed the window with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showOwnDuty(bool on);

    std::unique_ptr<Ui::BoardPreviewWindow> ui;
};
