/*
 * Lets the user pick one of the source's tables by name in a modal dialog and turns the answer
 * back into an index.
 */
#include "ui/schedule/SheetChoice.h"

#include "model/rota/RotaSource.h"

#include <QInputDialog>

int askSheet(QWidget *parent, const RotaSource &source)
{
    QStringList names;
    for (const RotaTable &table : source.tables)
        names.append(table.name);
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("sheetChoiceDialog"));
    dialog.setWindowTitle(QStringLiteral("Który arkusz?"));
    dialog.setLabelText(QStringLiteral("Plik ma kilka wypełnionych arkuszy. W którym jest harmonogram?"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // `names` was filled in table order, so the position of the chosen name serves as the index in
    // source.tables.
    return int(names.indexOf(dialog.textValue()));
}
