/*
 * Keeps two captions, a lamp and a drawn board in step with one BoardPreview. The window stores no
 * picture of its own: preview() reads the view's copy, and setPreview() compares against that copy
 * to decide which labels to touch before handing the new picture on. A close event is reported to
 * listeners once it has been accepted.
 */
#include "ui/preview/BoardPreviewWindow.h"

#include "ui/WindowFont.h"
#include "ui/preview/BoardPreviewView.h"
#include "ui_BoardPreviewWindow.h"

#include <QCloseEvent>

BoardPreviewWindow::BoardPreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , ui(std::make_unique<Ui::BoardPreviewWindow>())
{
    setFont(windowFont());
    ui->setupUi(this);
    ui->ownDutyLamp->setMargin(2);
    // setPreview() touches the lamp only when the flag differs from the shown one, so its first
    // look must be set here.
    showOwnDuty(false);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
BoardPreviewWindow::~BoardPreviewWindow() = default;

const BoardPreview &BoardPreviewWindow::preview() const
{
    return ui->board->preview();
}

BoardPreviewView *BoardPreviewWindow::board() const
{
    return ui->board;
}

QString BoardPreviewWindow::boardKindCaption(quint8 boardKind)
{
    switch (boardKind) {
    case 0:
        return QStringLiteral("Tablica dwuwierszowa");
    case 1:
        return QStringLiteral("Tablica przewijana");
    default:
        // The frames of such a kind go out without text.
        return QStringLiteral("Nieznany rodzaj tablicy (%1): ramki bez tekstu").arg(boardKind);
    }
}

void BoardPreviewWindow::setPreview(const BoardPreview &preview)
{
    // A reference into the view, not a copy: it stops being the old picture once the view takes
    // the new one, so the comparisons must come first.
    const BoardPreview &shown = ui->board->preview();
    if (preview == shown)
        return;
    if (preview.boardKind != shown.boardKind)
        ui->boardKindLabel->setText(boardKindCaption(preview.boardKind));
    if (preview.sentLineCount != shown.sentLineCount)
        ui->sentLinesLabel->setText(
            QStringLiteral("Wysyłane linie: %1").arg(preview.sentLineCount));
    if (preview.ownDuty != shown.ownDuty)
        showOwnDuty(preview.ownDuty);
    ui->board->setPreview(preview);
}

// The own-duty flag as a lamp: lit green with the flag, grey without.
void BoardPreviewWindow::showOwnDuty(bool on)
{
    ui->ownDutyLamp->setEnabled(on);
    ui->ownDutyLamp->setStyleSheet(
        on ? QStringLiteral("QLabel { background: rgb(0, 150, 60); color: white;"
                            " border-radius: 3px; font-weight: bold; }")
           : QStringLiteral("QLabel { background: rgb(200, 200, 200);"
                            " color: rgb(120, 120, 120); border-radius: 3px; }"));
    ui->ownDutyLamp->setToolTip(on ? QStringLiteral("Dyżur zostanie wysłany jako dyżur własny.")
                              : QStringLiteral("Dyżur nie jest dyżurem własnym."));
}

void BoardPreviewWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
