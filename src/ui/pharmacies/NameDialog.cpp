#include "ui/pharmacies/NameDialog.h"

#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

NameDialog::NameDialog(QWidget *parent)
    : ModalDialog(parent)
{
}

void NameDialog::setFields(UpperCaseEdit *firstLine, UpperCaseEdit *secondLine, QLineEdit *telephone)
{
    m_firstLine = firstLine;
    m_secondLine = secondLine;
    m_telephone = telephone;
    // The same characters as isValidTelephone (model/pharmacies/PharmacyTelephones.h).
    static const QRegularExpression allowed(QStringLiteral("[0-9 +/-]{0,20}"));
    m_telephone->setMaxLength(20);
    m_telephone->setValidator(new QRegularExpressionValidator(allowed, m_telephone));
    connect(m_telephone, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

QString NameDialog::telephone() const
{
    return m_telephone->text().trimmed();
}

void NameDialog::setTelephone(const QString &telephone)
{
    m_telephone->setText(telephone);
}

void NameDialog::prepareFields(int field1Limit, bool field2Enabled)
{
    m_firstLine->setTypingLimit(field1Limit);
    m_secondLine->setEnabled(field2Enabled);
}
