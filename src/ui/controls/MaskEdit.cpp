#include "ui/controls/MaskEdit.h"

#include "model/calendar/DateEntry.h"
#include "ui/controls/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QValidator>

namespace {

// Keeps out what QLineEdit's mask would let into a digit position besides
// 0 to 9: digits of other scripts.
class AsciiOnly final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (QChar ch : input)
            if (ch.unicode() > 0x7F)
                return Invalid;
        return Acceptable;
    }
};

// QLineEdit's mask notation for a mask of the form designer's notation, and
// for each position whether it needs a digit.
QString qtInputMask(const QString &editMask, QList<bool> &required)
{
    const QStringList parts = editMask.split(u';');
    const QChar blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].front() : QChar(u' ');
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString mask;
    required.clear();
    for (QChar ch : parts.front()) {
        if (ch == u'!')
            continue; // optional positions are blanks where they stand
        required.append(ch == u'0');
        if (ch == u'0')
            mask += u'9';
        else if (ch == u'9')
            mask += u'0';
        else if (special.contains(ch))
            mask += u'\\' + QString(ch);
        else
            mask += ch;
    }
    return mask + u';' + blank;
}

// Whether the focus going away for `reason` leaves the field, rather than
// visiting another window, a popup or the menu bar for a while.
bool isLeaving(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

bool takesFocusOnClick(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// Refuses mouse presses that would take the focus from a field holding a
// refused entry. The press has already moved the focus, and the field has
// taken it back, by the time an application filter sees the press.
class PressGuard final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress
            && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *field = qobject_cast<MaskEdit *>(QApplication::focusWidget());
        auto *target = qobject_cast<QWidget *>(watched);
        if (!field || !target || !field->refusesExit())
            return false;
        if (target == field || field->isAncestorOf(target) || target->window() != field->window())
            return false;
        return takesFocusOnClick(target);
    }
};

void installPressGuard()
{
    static PressGuard *guard = nullptr;
    if (!guard) {
        guard = new PressGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

} // namespace

QString MaskEdit::refusalMessage()
{
    return QStringLiteral("Invalid input value.  Use escape key to abandon changes");
}

MaskEdit::MaskEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new AsciiOnly(this));
    // Text the program sets becomes what Escape goes back to.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified() && !m_replacing)
            m_textBeforeEdit = maskedText();
    });
    installPressGuard();
}

void MaskEdit::setEditMask(const QString &mask)
{
    m_editMask = mask;
    setInputMask(qtInputMask(mask, m_required));
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const bool returning = m_refocusing || (m_inside && !isLeaving(event->reason()));
    if (!returning) {
        m_inside = true;
        m_textBeforeEdit = maskedText();
        setModified(false);
    }
}

void MaskEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A field that never had the focus can be told it lost it when another
    // field takes the focus back at once; that is no leaving.
    if (!m_inside || !isLeaving(event->reason()))
        return;
    if (refusesExit() && isEnabled() && isVisible()) {
        refuseExit();
        return;
    }
    m_inside = false;
    emit exited();
}

void MaskEdit::refuseExit()
{
    m_refocusing = true;
    setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
    refuseEntry();
}

void MaskEdit::refuseEntry()
{
    QApplication::beep();
    showErrorBox(window(), refusalMessage());
}

void MaskEdit::confirmEntry()
{
    if (refusesExit()) {
        refuseEntry();
        return;
    }
    emit confirmed();
    // What the handlers made of the entry is where Escape goes back to now.
    m_textBeforeEdit = maskedText();
    setModified(false);
}

bool MaskEdit::typeDateDot()
{
    if (m_editMask != QLatin1String(kDateMask) || hasSelectedText())
        return false;
    const std::optional<DateTyping> typed = TypeDateDot(maskedText(), cursorPosition());
    if (!typed)
        return false;
    replaceTyped(typed->text, typed->cursor);
    return true;
}

void MaskEdit::pasteText()
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    if (m_editMask == QLatin1String(kDateMask)) {
        if (const std::optional<QString> date = PastedDateText(pasted)) {
            replaceTyped(*date, int(date->size()));
            return;
        }
    }
    paste();
}

void MaskEdit::replaceTyped(const QString &text, int cursor)
{
    m_replacing = true;
    // setText() would slide the characters after a blank into it; the digits
    // go in one by one at their places instead, as typing puts them.
    setText(QString());
    for (int i = 0; i < text.size() && i < m_required.size(); ++i) {
        if (!text.at(i).isDigit())
            continue; // a blank, or a fixed character the mask keeps
        setCursorPosition(i);
        insert(QString(text.at(i)));
    }
    setModified(true);
    setCursorPosition(cursor);
    m_replacing = false;
}

bool MaskEdit::blankMisplaced() const
{
    const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    return pos < m_required.size() && m_required[pos];
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isModified()) {
        setText(m_textBeforeEdit);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirmEntry();
        event->accept();
        return;
    }
    if ((event->text() == QStringLiteral(".") || event->text() == QStringLiteral(","))
        && typeDateDot()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        event->accept();
        return;
    }
    if (event->text() == QStringLiteral(" ") && blankMisplaced()) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The menu's "Paste" (named pasteAction here; Qt names it by the key it
// shows) pastes as the keyboard's does.
void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    const QString pasteKey =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *item : menu->actions()) {
        if (!item->text().endsWith(pasteKey))
            continue;
        item->setObjectName(QStringLiteral("pasteAction"));
        disconnect(item, &QAction::triggered, this, nullptr);
        connect(item, &QAction::triggered, this, &MaskEdit::pasteText);
    }
    menu->exec(event->globalPos());
    delete menu;
}
