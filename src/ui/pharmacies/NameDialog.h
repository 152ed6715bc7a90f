#pragma once

#include "ui/controls/ModalDialog.h"

class QLineEdit;
class UpperCaseEdit;

// What the two pharmacy name dialogs share: a name in two upper-case fields,
// firstLineEdit for the first board line (or the whole name on the scrolling
// board) and secondLineEdit for the second.
class NameDialog : public ModalDialog
{
    Q_OBJECT

public:
    UpperCaseEdit *firstLineEdit() const { return m_firstLine; }
    UpperCaseEdit *secondLineEdit() const { return m_secondLine; }

    // Sets how many characters can be typed into firstLineEdit (0 for no
    // limit) and whether secondLineEdit takes text: enabled in the window
    // colour, or disabled and greyed.
    void prepareFields(int field1Limit, bool field2Enabled);

    QLineEdit *telephoneEdit() const { return m_telephone; }
    // The number typed, without blanks at its ends; empty for none.
    QString telephone() const;
    // Puts a number in as it stands (what telefony.txt holds is not
    // checked here); an empty text clears the field.
    void setTelephone(const QString &telephone);

protected:
    explicit NameDialog(QWidget *parent = nullptr);

    // Called by the form once its fields exist.
    void setFields(UpperCaseEdit *firstLine, UpperCaseEdit *secondLine, QLineEdit *telephone);

private:
    UpperCaseEdit *m_firstLine = nullptr;
    UpperCaseEdit *m_secondLine = nullptr;
    QLineEdit *m_telephone = nullptr;
};
