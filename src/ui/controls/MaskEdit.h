#pragma once

#include <QLineEdit>

// A field for a fixed-form entry such as a date or a clock time, written as
// an edit mask of the form designer's notation:
//   kDateMask "!0000-!90-90;1; "  yyyy-mm-dd, 10 characters
//   kTimeMask "!90:00;1; "        hh:mm, 5 characters
// '0' is a required digit, '9' an optional digit, every other character of
// the first part a fixed character kept in the text; after the first ';' the
// '1' keeps the fixed characters in the text, and after the second comes the
// character that stands for an empty position (a blank). Only masks of digits
// and fixed characters that keep their fixed characters are supported.
//
// Typing overwrites the digit positions and steps over the fixed characters;
// only the digits 0 to 9 go in (an optional position also takes a blank).
// A date mask (kDateMask) also takes a date typed or pasted day first, as
// Polish users write it: "4.1.2027" or "04.01.2027" lands as 2027-01-04 (a
// comma, as the keypad's decimal key gives, does as a dot; TypeDateDot and
// PastedDateText in model/calendar/DateEntry.h).
//
// READ THE TEXT WITH maskedText(): it is the whole text with the fixed
// characters and a blank for every empty position ("2024- 5-  "), whereas
// QLineEdit::text() leaves the blanks out. setText() takes such a whole text.
//
// Leaving the field: when the user has changed the text since the focus came
// in and a required position is still empty, the field refuses to be left: it
// beeps, shows the error box with refusalMessage(), keeps the focus, and
// exited() is not sent; a mouse press on another control of the window is
// refused as well, so that control's command does not run. The Escape key
// abandons the changes and restores the text the field had when the focus
// came in (or when the program last set it). Every other leaving sends
// exited(). Losing the focus to another window, a menu or a popup is not
// leaving, and neither are the main menu's shortcuts, which leave the focus
// where it is.
//
// Enter confirms the entry as leaving would, the focus staying in the field:
// an incomplete entry the user changed is refused the same way (a beep and
// the error box), any other sends confirmed(), after which the text counts as
// the one Escape goes back to.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

public:
    static constexpr const char *kDateMask = "!0000-!90-90;1; ";
    static constexpr const char *kTimeMask = "!90:00;1; ";

    // "Invalid input value.  Use escape key to abandon changes" (two spaces).
    static QString refusalMessage();

    explicit MaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &mask);

    // The whole text, blanks included.
    QString maskedText() const { return displayText(); }

    // True when every required position holds a digit.
    bool isComplete() const { return hasAcceptableInput(); }

    // True when leaving now would be refused: the user changed the text since
    // the focus came in and it is not complete.
    bool refusesExit() const { return isModified() && !isComplete(); }

signals:
    // The focus left the field and the field accepted its entry.
    void exited();
    // Enter was pressed and the field accepted its entry.
    void confirmed();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refuseExit();
    void refuseEntry();
    void confirmEntry();
    // A date mask: the dot typed at the cursor (TypeDateDot); false when it
    // does nothing there.
    bool typeDateDot();
    // Pastes the clipboard, a whole date taken as one on a date mask.
    void pasteText();
    // Puts `text` in as the user's own edit: the field counts as changed and
    // Escape still goes back to the text from before editing.
    void replaceTyped(const QString &text, int cursor);
    // True when a blank typed now would not land in the position at the
    // cursor (QLineEdit would carry it on to the next optional position).
    bool blankMisplaced() const;

    QString m_editMask;
    // For each position of the text: whether it needs a digit.
    QList<bool> m_required;
    // What Escape restores.
    QString m_textBeforeEdit;
    // The focus came in and has not left (a spell in another window or a
    // menu does not count as leaving).
    bool m_inside = false;
    // The field is taking the focus back after refusing to be left.
    bool m_refocusing = false;
    // replaceTyped() is at work: the text it sets is the user's.
    bool m_replacing = false;
};
