#pragma once

#include "ui/ModalDialog.h"

class UpperCaseEdit;

// What the two pharmacy name dialogs share: a name in two upper-case fields,
// Edit1 for the first board line (or the whole name on the scrolling board)
// and Edit2 for the second.
class NameDialog : public ModalDialog
{
    Q_OBJECT

public:
    UpperCaseEdit *Edit1() const { return m_edit1; }
    UpperCaseEdit *Edit2() const { return m_edit2; }

    // Sets how many characters can be typed into Edit1 (0 for no limit) and
    // whether Edit2 takes text: enabled in the window colour, or disabled and
    // greyed.
    void prepareFields(int field1Limit, bool field2Enabled);

protected:
    explicit NameDialog(QWidget *parent = nullptr);

    // Called by the form once its fields exist.
    void setFields(UpperCaseEdit *edit1, UpperCaseEdit *edit2);

private:
    UpperCaseEdit *m_edit1 = nullptr;
    UpperCaseEdit *m_edit2 = nullptr;
};
