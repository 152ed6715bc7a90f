/*
 * Prepares an error message and shows it in a box that does not block the caller.
 */
#include "ui/ErrorBox.h"

#include <QMessageBox>

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QMessageBox *showErrorBox(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Orvanta"),
                                withFullStop(message), QMessageBox::Ok, parent);
    box->setObjectName(QLatin1String(kErrorBoxName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), as a change of modality has no effect on a visible window.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    // Valid only until the box is closed, so a caller that keeps it needs a QPointer.
    return box;
}
