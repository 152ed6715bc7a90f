/*
 * Shares one line between a note on the left and the send status on the right. A changed message,
 * a new send status and a resize all end in arrange(), which works out both widths afresh from the
 * label texts and the bar's size, so a label's text must be set before it is called.
 */
#include "ui/controls/StatusBar.h"

#include "ui/controls/ElidedLabel.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// Room at the bar's ends, and between the note and the send status.
constexpr int kStatusBarEdge = 4;
constexpr int kStatusBarGap = 16;

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_note(new ElidedLabel(this))
    , m_status(new ElidedLabel(this))
{
    m_note->setObjectName(QStringLiteral("statusNoteLabel"));
    m_status->setObjectName(QStringLiteral("sendStatusLabel"));
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // messageChanged also comes with an empty text when a message is cleared or times out, which
    // empties the note and gives its room back.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &message) {
        m_note->setText(message);
        m_note->setToolTip(message);
        arrange();
    });
    arrange();
}

void StatusBar::setSendStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setToolTip(text);
    arrange();
}

void StatusBar::arrange()
{
    const QRect area = rect().adjusted(kStatusBarEdge, 0, -kStatusBarEdge, 0);
    const int noteWanted = m_note->text().isEmpty() ? 0 : m_note->wholeWidth();
    const int statusWanted = m_status->text().isEmpty() ? 0 : m_status->wholeWidth();
    // The gap is taken off only when both texts are there; a lone text may use the whole area.
    const int room = std::max(0, area.width() - (noteWanted > 0 && statusWanted > 0 ? kStatusBarGap : 0));
    int statusWidth = statusWanted;
    int noteWidth = noteWanted;
    if (noteWanted + statusWanted > room) {
        // The status gets what the note leaves or half the room, whichever is more, but no more
        // than it wants. With room 384, a note wanting 300 and a status wanting 250 get 192 each;
        // a note wanting 100 and a status wanting 350 get 100 and 284.
        statusWidth = std::min(statusWanted, std::max(room - noteWanted, room / 2));
        noteWidth = room - statusWidth;
    }
    m_note->setGeometry(area.left(), area.top(), noteWidth, area.height());
    m_status->setGeometry(area.right() + 1 - statusWidth, area.top(), statusWidth, area.height());
    m_note->setVisible(noteWidth > 0);
    m_status->setVisible(statusWidth > 0);
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    arrange();
}

// The panel alone: the message is the note label's to show.
void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
}
