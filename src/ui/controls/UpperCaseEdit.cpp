#include "ui/controls/UpperCaseEdit.h"

#include "board/BoardCharacters.h"
#include "model/files/Cp1250.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace {

bool encodable(const QString &text)
{
    for (QChar ch : text)
        if (!Cp1250::canEncode(ch))
            return false;
    return true;
}

// The text a key press would insert, or an empty text for keys that edit or
// move (the same test QLineEdit applies before inserting a key's text).
QString insertedText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier))
        return {};
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const QChar first = text.front();
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse || first.isHighSurrogate())
        return text;
    return {};
}

} // namespace

UpperCaseEdit::UpperCaseEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Base, disabledColour());
    setPalette(pal);
    connect(this, &QLineEdit::textChanged, this, &UpperCaseEdit::updateBoardMarks);
}

void UpperCaseEdit::updateBoardMarks()
{
    const QList<qsizetype> marks = DroppedCharacterPositions(text());
    // A text without marks that had none needs nothing (the usual case while
    // typing); any other change lays the underlines out anew, since they are
    // tied to positions in the text.
    if (marks.isEmpty() && m_boardMarks.isEmpty())
        return;
    m_boardMarks = marks;
    if (!m_composing)
        underlineBoardMarks();
}

// QLineEdit draws the formats that an input method event carries, as it
// underlines text being composed; an event that commits nothing and composes
// nothing sets only those formats. Their positions count from the cursor.
void UpperCaseEdit::underlineBoardMarks()
{
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.setUnderlineColor(boardMarkColour());
    QList<QInputMethodEvent::Attribute> formats;
    for (qsizetype position : std::as_const(m_boardMarks))
        formats.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                    int(position) - cursorPosition(), 1,
                                                    underline));
    QInputMethodEvent marks(QString(), formats);
    QLineEdit::inputMethodEvent(&marks);
}

QString UpperCaseEdit::boardMarkHint() const
{
    if (m_boardMarks.isEmpty())
        return {};
    return boardMarkHint(text());
}

QString UpperCaseEdit::boardMarkHint(const QString &text)
{
    const QString dropped = DroppedCharactersText(text);
    if (dropped.isEmpty())
        return {};
    return QStringLiteral("Tablica nie pokaże tych znaków, zostaną pominięte: %1").arg(dropped);
}

bool UpperCaseEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_boardMarks.isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QString tip = boardMarkHint();
        if (!toolTip().isEmpty())
            tip += QLatin1Char('\n') + toolTip();
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QLineEdit::event(event);
}

int UpperCaseEdit::room() const
{
    if (m_typingLimit == 0)
        return INT_MAX;
    return m_typingLimit - (text().size() - selectedText().size());
}

void UpperCaseEdit::typeText(const QString &typed)
{
    const int fits = room();
    if (isReadOnly() || typed.isEmpty() || !encodable(typed) || fits <= 0) {
        QApplication::beep();
        return;
    }
    insert(Cp1250::toUpper(typed.left(fits)));
}

void UpperCaseEdit::pasteChecked()
{
    QString clip = QGuiApplication::clipboard()->text();
    const qsizetype lineEnd = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0)
        clip.truncate(lineEnd);
    clip.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
    if (clip.isEmpty())
        return;
    const int fits = room();
    if (m_refusesLongPastes && !isReadOnly() && clip.size() > fits) {
        QApplication::beep();
        emit pasteTooLong(int(clip.size()), std::max(fits, 0));
        return;
    }
    typeText(clip);
}

void UpperCaseEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteChecked();
        event->accept();
        return;
    }
    const QString typed = insertedText(event);
    if (!typed.isEmpty() && !isReadOnly()) {
        typeText(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void UpperCaseEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const bool wasComposing = m_composing;
    m_composing = !event->preeditString().isEmpty();
    if (wasComposing && !m_composing) {
        // Whatever the commit brings, the marks are laid out once it is in.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_composing && !m_boardMarks.isEmpty())
                underlineBoardMarks();
        }, Qt::QueuedConnection);
    }
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent checked(event->preeditString(), event->attributes());
    if (encodable(commit) && room() >= commit.size())
        checked.setCommitString(Cp1250::toUpper(commit), event->replacementStart(),
                                event->replacementLength());
    else
        QApplication::beep();
    QLineEdit::inputMethodEvent(&checked);
}

// QLineEdit's own menu pastes past the checks above, so the field offers its
// own; the Polish captions match the rest of the program.
void UpperCaseEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const bool editable = !isReadOnly();
    menu.addAction(QStringLiteral("Cofnij"), this, &QLineEdit::undo)
        ->setEnabled(editable && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Wytnij"), this, &QLineEdit::cut)
        ->setEnabled(editable && hasSelectedText());
    menu.addAction(QStringLiteral("Kopiuj"), this, &QLineEdit::copy)
        ->setEnabled(hasSelectedText());
    menu.addAction(QStringLiteral("Wklej"), this, &UpperCaseEdit::pasteChecked)
        ->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(QStringLiteral("Usuń"), this, &QLineEdit::del)
        ->setEnabled(editable && hasSelectedText());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Zaznacz wszystko"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

// Text dragged in from elsewhere would bypass the checks; the field takes no
// drops of its own (slots accept list items, see SlotEdit).
void UpperCaseEdit::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void UpperCaseEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void UpperCaseEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}
