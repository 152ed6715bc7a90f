#pragma once

#include "ui/controls/ModalDialog.h"

class QLabel;
class QLineEdit;
class UpperCaseEdit;

// What the two pharmacy name dialogs share: a name in two upper-case fields,
// firstLineEdit for the first board line (or the whole name on the scrolling
// board) and secondLineEdit for the second. Beside each field its room label
// (firstLineRoomLabel, secondLineRoomLabel) says how many characters may
// still be typed ("Pozostało znaków: 7"); a paste longer than that is
// refused whole, and pasteRefusedLabel says so, in red, until the next
// change of a field. Trailing spaces a stored name carries are not shown
// (NameLayout.h), so typing at the end of a line works.
class NameDialog : public ModalDialog
{
    Q_OBJECT

public:
    UpperCaseEdit *firstLineEdit() const { return m_fields.firstLine; }
    UpperCaseEdit *secondLineEdit() const { return m_fields.secondLine; }

    // Sets how many characters can be typed into firstLineEdit (0 for no
    // limit) and whether secondLineEdit takes text: enabled in the window
    // colour, or disabled and greyed. A message of an earlier refused paste
    // goes.
    void prepareFields(int field1Limit, bool field2Enabled);

    QLineEdit *telephoneEdit() const { return m_fields.telephone; }
    // The number typed, without blanks at its ends; empty for none.
    QString telephone() const;
    // Puts a number in as it stands (what telefony.txt holds is not
    // checked here); an empty text clears the field.
    void setTelephone(const QString &telephone);

protected:
    explicit NameDialog(QWidget *parent = nullptr);

    // The form's fields and labels, handed over once they exist.
    struct Fields
    {
        UpperCaseEdit *firstLine = nullptr;
        UpperCaseEdit *secondLine = nullptr;
        QLineEdit *telephone = nullptr;
        QLabel *firstLineRoom = nullptr;
        QLabel *secondLineRoom = nullptr;
        QLabel *pasteRefused = nullptr;
    };
    void setFields(const Fields &fields);

private:
    // Shows the room left in `field` on `label`; nothing for a field without
    // a limit or a disabled one.
    static void showRoom(const UpperCaseEdit *field, QLabel *label);

    Fields m_fields;
};
