/*
 * Wires up the fields that a derived dialog hands over: a change of text or of typing limit
 * recomputes the room label beside the field, and a refused paste fills the red message. setFields
 * has to run first, and only once, because the other methods use the pointers it stores and a
 * second call would double the connections. prepareFields then adapts the fields before a showing.
 */
#include "ui/pharmacies/NameDialog.h"

#include "model/PolishPlural.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

NameDialog::NameDialog(QWidget *parent)
    : ModalDialog(parent)
{
}

void NameDialog::setFields(const Fields &fields)
{
    m_fields = fields;
    // The same characters as isValidTelephone (model/pharmacies/PharmacyTelephones.h).
    static const QRegularExpression allowed(QStringLiteral("[0-9 +/-]{0,20}"));
    m_fields.telephone->setMaxLength(20);
    m_fields.telephone->setValidator(new QRegularExpressionValidator(allowed, m_fields.telephone));
    // Without the beep a key that the validator or the length limit turns down would seem dead.
    connect(m_fields.telephone, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });

    QPalette red = m_fields.pasteRefused->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_fields.pasteRefused->setPalette(red);
    m_fields.pasteRefused->clear();

    const std::pair<UpperCaseEdit *, QLabel *> rows[] = {{m_fields.firstLine, m_fields.firstLineRoom},
                                                         {m_fields.secondLine, m_fields.secondLineRoom}};
    for (const auto &[field, room] : rows) {
        field->setRefusesLongPastes(true);
        // The pointers are copied into the lambda because it outlives the loop, and a structured
        // binding cannot be captured by plain name before C++20.
        const auto update = [field = field, room = room] { showRoom(field, room); };
        connect(field, &QLineEdit::textChanged, this, update);
        connect(field, &UpperCaseEdit::typingLimitChanged, this, update);
        connect(field, &QLineEdit::textChanged, m_fields.pasteRefused, &QLabel::clear);
        connect(field, &UpperCaseEdit::pasteTooLong, this, [this](int length, int fits) {
            m_fields.pasteRefused->setText(
                QStringLiteral("Nie wklejono tekstu: ma %1, a w polu zmieści się jeszcze %2. "
                               "Skróć go i wklej ponownie.")
                    .arg(polishCount(length, QStringLiteral("znak"), QStringLiteral("znaki"),
                                     QStringLiteral("znaków")))
                    .arg(fits));
        });
        // No signal has come yet, so the label gets its first text here.
        update();
    }
}

void NameDialog::showRoom(const UpperCaseEdit *field, QLabel *label)
{
    const int limit = field->typingLimit();
    if (limit == 0 || !field->isEnabled()) {
        label->clear();
        return;
    }
    // Text longer than the limit counts as no room: with a limit of 20, 13 characters leave 7, and
    // 23 give 0 instead of -3.
    const qsizetype left = std::max<qsizetype>(0, limit - field->text().size());
    label->setText(QStringLiteral("Pozostało znaków: %1").arg(left));
}

QString NameDialog::telephone() const
{
    return m_fields.telephone->text().trimmed();
}

void NameDialog::setTelephone(const QString &telephone)
{
    m_fields.telephone->setText(telephone);
}

void NameDialog::prepareFields(int field1Limit, bool field2Enabled)
{
    m_fields.firstLine->setTypingLimit(field1Limit);
    m_fields.secondLine->setEnabled(field2Enabled);
    // Enabling or disabling changes neither the text nor the limit, so no connected signal would
    // refresh this label.
    showRoom(m_fields.secondLine, m_fields.secondLineRoom);
    m_fields.pasteRefused->clear();
}
