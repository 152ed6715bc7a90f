#pragma once

#include <QDateEdit>
#include <QPalette>

#include <initializer_list>

// A date field of the dialogs ("Ułóż harmonogram", the printed schedule's
// days, the notice's day, the send log window's range), shown as
// "DD.MM.RRRR", that reads what is typed as a whole text,
// the way a schedule's date cells are read (readScheduleDate in
// model/schedule/ScheduleDate.h): "04.01.2027", "4.1.2027", also "2027-01-04". The dot
// is a character like any other: it never jumps to another part of the date.
//
// Typing, Backspace, Delete, the arrows left and right, Home, End and
// pasting edit the text as in a plain text field. Coming in with Tab, a
// shortcut or a click selects the whole text, so typing replaces it (a second
// click places the cursor). The arrows up and down (and Page Up/Down) step
// the part of the date under the cursor, as in any date field, in whatever
// form the date was typed ("2027-01-04" and "2027.01.04" are year first),
// and the field then writes it DD.MM.RRRR; the calendar popup picks a day.
//
// While the text is a date between minimumDate() and maximumDate(), date()
// follows it at once. While it is not, date() keeps the last date the field
// held, and the field says so: a pink background and the tooltip
// notADateMessage(); leaving the field keeps the text as typed (it is not
// put back silently), and Enter is passed on to the dialog, whose command
// must refuse it (allHoldDates()).
// When the field is left holding a date, the text is written "DD.MM.RRRR".
class DateField : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    // "To nie jest data (DD.MM.RRRR)".
    static QString notADateMessage();

    // Whether the text is a date the field can hold.
    bool holdsDate() const;

    // For a dialog's command: true when every field holds a date; else the
    // error box with notADateMessage() over `dialog`, and the first field
    // that holds none gets the focus with its whole text selected.
    static bool allHoldDates(QWidget *dialog, std::initializer_list<DateField *> fields);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

protected:
    QDateTime dateTimeFromText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The date the text names, or an invalid date.
    QDate dateOf(const QString &text) const;
    void stepAtCursor(QKeyEvent *event);
    void showTextState();

    QPalette m_palette; // the text's own colours, for when it is a date
    bool m_marked = false;
    bool m_hadFocus = false;
};
