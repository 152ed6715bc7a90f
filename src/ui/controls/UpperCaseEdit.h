#pragma once

#include <QColor>
#include <QLineEdit>

// A one-line field for texts that end up in files and on the board, and so in
// Windows-1250:
// - letters typed or pasted become capitals by the code page's letter cases,
//   one character for one (sharp s and micro sign stay as they are);
// - characters that have no byte in the code page are refused when typed or
//   pasted (the field beeps and keeps its text);
// - the typing limit caps what typing and pasting can make of the text; a
//   paste is cut to fit, or, with refusesLongPastes, refused whole and told
//   by pasteTooLong, so that no part of a name is lost unseen.
// What setText() puts in is not checked, limited or upper-cased: a text
// longer than the limit that the program puts in stays whole.
//
// A disabled field is painted in disabledColour() and an enabled one in the
// system's window colour (QPalette::Base), so enabling and colouring go
// together; the field shows its text in both states.
//
// Characters that the display board cannot show (BoardShows() in
// board/BoardCharacters.h: brackets, tilde, letters of other languages,
// typographic quotes and dashes ...) are marked wherever the text comes from:
// underlined in red, and named in the field's tooltip, since the board drops
// them without a trace. The marks follow every change of the text.
class UpperCaseEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)

public:
    explicit UpperCaseEdit(QWidget *parent = nullptr);

    // Characters that typing and pasting may bring the text to; 0 for no limit.
    int typingLimit() const { return m_typingLimit; }
    void setTypingLimit(int limit)
    {
        m_typingLimit = limit < 0 ? 0 : limit;
        emit typingLimitChanged();
    }

    // A paste longer than the room left is refused whole (pasteTooLong)
    // instead of cut to fit.
    bool refusesLongPastes() const { return m_refusesLongPastes; }
    void setRefusesLongPastes(bool refuses) { m_refusesLongPastes = refuses; }

    // The background of a disabled field: the classic "inactive caption
    // text" grey.
    static QColor disabledColour() { return QColor(212, 208, 200); }

    // Positions in text() of the characters marked as dropped by the board,
    // in order; empty when the board shows the whole text.
    const QList<qsizetype> &boardMarks() const { return m_boardMarks; }
    // The tooltip that names the marked characters; empty without marks. It
    // is shown ahead of the field's own toolTip(), which it leaves unchanged.
    QString boardMarkHint() const;
    // The same hint for any text: empty when the board shows all of it.
    static QString boardMarkHint(const QString &text);

    // The underline of a marked character.
    static QColor boardMarkColour() { return QColor(255, 0, 0); }

signals:
    // A paste of `length` characters was refused: only `room` more fit.
    void pasteTooLong(int length, int room);
    void typingLimitChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Puts `text` in as if typed over the selection or at the cursor.
    // Characters beyond the limit are dropped; a text with a character
    // outside the code page, or of which nothing fits, is refused whole.
    void typeText(const QString &text);

    // Pastes the clipboard's first line as typed text.
    void pasteChecked();

    // How many characters may still be typed over the current selection.
    int room() const;

    // Finds the marks of the current text and underlines them.
    void updateBoardMarks();
    void underlineBoardMarks();

    int m_typingLimit = 0;
    bool m_refusesLongPastes = false;
    QList<qsizetype> m_boardMarks;
    // An input method is composing text; the marks wait for its commit, as
    // setting them would end the composition.
    bool m_composing = false;
};
