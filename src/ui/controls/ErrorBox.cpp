/*
 * Both public functions differ only in the icon they give showBox(), which punctuates the message,
 * shows the box and returns without waiting for an answer.
 */
#include "ui/controls/ErrorBox.h"

#include <QMessageBox>

QString withFullStop(const QString &message)
{
    QStringList lines = message.split(u'\n');
    for (QString &line : lines) {
        if (!line.isEmpty() && !line.endsWith(u'.'))
            line += u'.';
    }
    return lines.join(u'\n');
}

namespace {

QMessageBox *showBox(QMessageBox::Icon icon, QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(icon, QStringLiteral("Orvanta"),
                                withFullStop(message), QMessageBox::Ok, parent);
    box->setObjectName(QLatin1String(kErrorBoxName));
    // The returned pointer dangles once the user closes the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Must come before show(): modality does not change on a visible window.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

} // namespace

QMessageBox *showErrorBox(QWidget *parent, const QString &message)
{
    return showBox(QMessageBox::Critical, parent, message);
}

QMessageBox *showNoteBox(QWidget *parent, const QString &message)
{
    return showBox(QMessageBox::Information, parent, message);
}
