#pragma once

#include <QStatusBar>

class ElidedLabel;

// The main window's status bar: one line that holds, side by side, the
// passing note on the left (showMessage(): "Dodano 365 dyżurów…", the past
// duties dropped at start-up), shown by statusNoteLabel, and the send status
// on the right (setSendStatus(): what the board last got), shown by
// sendStatusLabel. Both are on screen whenever the window is. When they do
// not fit together, the send status keeps at least half the bar and the note
// what is left; each is cut with "…" only then, its tooltip holding it whole.
//
// The labels are placed by the bar itself, not by QStatusBar's layout: a
// permanent widget as wide as the send status would widen the window, and
// QStatusBar draws its message only left of the permanent widgets, where the
// send status would leave it no room. So QStatusBar's own drawing of the
// message is left out; currentMessage() and messageChanged() work as ever.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Shows `text` as the send status (and as its tooltip).
    void setSendStatus(const QString &text);

    ElidedLabel *sendStatusLabel() const { return m_status; }
    ElidedLabel *noteLabel() const { return m_note; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Gives each label its width: see the class comment.
    void arrange();

    ElidedLabel *m_note;
    ElidedLabel *m_status;
};
