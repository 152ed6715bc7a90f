#include "ui/NameDialog.h"

#include "ui/UpperCaseEdit.h"

NameDialog::NameDialog(QWidget *parent)
    : ModalDialog(parent)
{
}

void NameDialog::setFields(UpperCaseEdit *edit1, UpperCaseEdit *edit2)
{
    m_edit1 = edit1;
    m_edit2 = edit2;
}

void NameDialog::prepareFields(int field1Limit, bool field2Enabled)
{
    m_edit1->setTypingLimit(field1Limit);
    m_edit2->setEnabled(field2Enabled);
}
