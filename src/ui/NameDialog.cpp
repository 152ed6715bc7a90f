/*
 * Keeps pointers to the form's two name fields and adjusts them; setFields must run before
 * prepareFields, which uses both.
 */
#include "ui/NameDialog.h"

#include "ui/UpperCaseEdit.h"

NameDialog::NameDialog(QWidget *parent)
    : ModalDialog(parent)
{
}

void NameDialog::setFields(UpperCaseEdit *firstLine, UpperCaseEdit *secondLine)
{
    m_firstLine = firstLine;
    m_secondLine = secondLine;
}

void NameDialog::prepareFields(int field1Limit, bool field2Enabled)
{
    m_firstLine->setTypingLimit(field1Limit);
    m_secondLine->setEnabled(field2Enabled);
}
