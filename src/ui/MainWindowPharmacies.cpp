// The main window's pharmacy list commands and building a duty by dragging
// pharmacies into the slots.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/NameLayout.h"
#include "model/PharmacyList.h"
#include "model/SlotDrop.h"
#include "ui/AddPharmacyDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/EditPharmacyDialog.h"
#include "ui/Hint.h"
#include "ui/ListBox.h"
#include "ui/ModalDialog.h"
#include "ui/SlotEdit.h"
#include "ui/UpperCaseEdit.h"
#include "ui_MainWindow.h"

namespace {

const QString kDragHint =
    QStringLiteral("Przeciągnij wybraną aptekę do odpowiedniego okienka aptek dyżurujących.");

// The list's own error for reading an item that is not there.
QString ListIndexError(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

// Both name dialogs are set up from the settings at every use: the two-line
// board takes the first line in field 1 and the second in field 2 (only with
// two lines per pharmacy); the scrolling board takes the whole name in field 1.
// Any BoardKind but 0 counts as the scrolling board and any LinesPerPharmacy
// but 1 as two lines, as in the name layout and the slot pairs.
void PrepareNameFields(NameDialog &dialog, const Settings &settings)
{
    if (settings.BoardKind == 0)
        dialog.prepareFields(kNameLineLength, settings.LinesPerPharmacy != 1);
    else
        dialog.prepareFields(kNameLength, false);
}

QByteArray FieldBytes(const UpperCaseEdit *field)
{
    return Cp1250::fromUnicode(field->text());
}

// The name of item `row` of a list box: the stored bytes of a pharmacy list,
// otherwise the shown text in Windows-1250.
QByteArray ItemName(const ListBox &list, int row)
{
    const QModelIndex index = list.model()->index(row, 0, list.rootIndex());
    const QVariant bytes = index.data(PharmacyList::NameBytesRole);
    if (bytes.typeId() == QMetaType::QByteArray)
        return bytes.toByteArray();
    return Cp1250::fromUnicode(index.data().toString());
}

} // namespace

void MainWindow::connectPharmacyHandlers()
{
    connect(ui->addPharmacyButton, &QAbstractButton::clicked, this, [this] { addPharmacy(); });
    connect(ui->addPharmacyAction, &QAction::triggered, this, [this] { addPharmacy(); });
    connect(ui->editPharmacyButton, &QAbstractButton::clicked, this,
            [this] { editSelectedPharmacy(); });
    connect(ui->editPharmacyAction, &QAction::triggered, this, [this] { editSelectedPharmacy(); });
    connect(ui->deletePharmacyButton, &QAbstractButton::clicked, this,
            [this] { deleteSelectedPharmacy(); });
    connect(ui->deletePharmacyAction, &QAction::triggered, this,
            [this] { deleteSelectedPharmacy(); });
    connect(ui->pharmacyList, &ListBox::mouseDown, this,
            [this](Qt::MouseButton button, const QPoint &pos) {
                editPharmacyOnRightClick(button, pos);
            });
    connect(ui->pharmacyList, &ListBox::mouseMove, this,
            [this](const QPoint &pos) { updatePharmacyListHint(pos); });
    for (SlotEdit *lineSlot : lineSlots())
        connect(lineSlot, &SlotEdit::dropped, this,
                [this](SlotEdit *target, ListBox *source) { dropPharmacy(target, source); });
}

void MainWindow::addPharmacy()
{
    AddPharmacyDialog *dialog = dialogs().addPharmacy;
    PrepareNameFields(*dialog, m_settings);
    dialog->firstLineEdit()->clear();
    dialog->secondLineEdit()->clear();
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 is empty and adds nothing.
    const QByteArray name = ComposeNewName(m_settings.BoardKind,
                                           FieldBytes(dialog->firstLineEdit()),
                                           FieldBytes(dialog->secondLineEdit()));
    ui->pharmacyList->setItemIndex(m_pharmacyList->insert(name));
}

void MainWindow::editSelectedPharmacy()
{
    editPharmacy(ui->pharmacyList->itemIndex());
}

// With nothing selected (or an index outside the list) the first pharmacy is
// the one modified. The selection afterwards stays at `index`, on whatever
// name now sorts there.
void MainWindow::editPharmacy(qint32 index)
{
    EditPharmacyDialog *dialog = dialogs().editPharmacy;
    PrepareNameFields(*dialog, m_settings);

    if (index < 0 || index >= m_pharmacyList->count())
        index = 0;
    if (index >= m_pharmacyList->count()) {
        showError(ListIndexError(index));
        return;
    }

    const NameFields fields =
        SplitNameForEditing(m_settings.BoardKind, m_pharmacyList->name(index));
    dialog->firstLineEdit()->setText(Cp1250::toUnicode(fields.Field1));
    dialog->secondLineEdit()->setText(Cp1250::toUnicode(fields.Field2));
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 still holds the second line put there above, so a
    // change made with one line per pharmacy keeps it.
    const QByteArray name = ComposeChangedName(m_settings.BoardKind,
                                               FieldBytes(dialog->firstLineEdit()),
                                               FieldBytes(dialog->secondLineEdit()));
    if (!m_pharmacyList->removeAt(index))
        return;
    m_pharmacyList->insert(name);
    ui->pharmacyList->setItemIndex(index);
}

void MainWindow::deleteSelectedPharmacy()
{
    const int index = ui->pharmacyList->itemIndex();
    if (index < 0 || index >= m_pharmacyList->count())
        return;

    ConfirmDialog *dialog = dialogs().confirm;
    dialog->setField(Cp1250::toUnicode(m_pharmacyList->name(index)));
    dialog->setCaption(QStringLiteral("Potwierdź usunięcie Apteki"));
    dialog->setQuestion(QStringLiteral("Czy na pewno chcesz usunąć Aptekę:"));
    if (dialog->exec() != mrOk)
        return;

    m_pharmacyList->removeAt(index);
    ui->pharmacyList->setItemIndex(m_pharmacyList->count() - 1);
}

// The right button opens the pharmacy under the pointer for a change; below
// the last item it clears the selection and opens the first pharmacy. The left
// button is the list's own (select, and drag after a move).
void MainWindow::editPharmacyOnRightClick(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::RightButton)
        return;
    const int index = ui->pharmacyList->itemAt(pos);
    ui->pharmacyList->setItemIndex(index);
    editPharmacy(index);
}

// With "Pokazuj podpowiedzi" checked the hint says how to use the list;
// otherwise it is the full name under the pointer, which the narrow list may
// cut off. Over empty space the hint stays as it was. The list's hint is
// always on (start-up switches it on and the hint switch leaves it so); only
// its text changes here.
void MainWindow::updatePharmacyListHint(const QPoint &pos)
{
    ListBox *list = ui->pharmacyList;
    if (ui->showHintsAction->isChecked()) {
        Hint::setText(list, kDragHint);
        return;
    }
    const int row = list->itemAt(pos);
    if (row >= 0)
        Hint::setText(list, list->model()->index(row, 0, list->rootIndex()).data().toString());
}

// A pharmacy dropped on a slot: its first board line goes into that slot, or,
// with two lines per pharmacy, its two lines into the slot pair the slot
// belongs to. The duty in the slots is then no longer the own duty, and
// "Wyświetl dyżur" is marked until it next sends; both happen even when the
// list has nothing selected and the drop itself fails.
void MainWindow::dropPharmacy(SlotEdit *slot, ListBox *source)
{
    if (!source || !slot)
        return;
    m_ownDutyShown = 0;
    ui->ownDutyButton->setEnabled(true);
    setChangedDutyMark(true);

    const int row = source->itemIndex();
    if (row < 0 || !source->model() || row >= source->model()->rowCount(source->rootIndex())) {
        showError(ListIndexError(row));
        return;
    }
    const auto found = std::find(lineSlots().begin(), lineSlots().end(), slot);
    if (found == lineSlots().end())
        return;
    const int k = static_cast<int>(found - lineSlots().begin()) + 1;
    const SlotDrop drop =
        DropNameOnSlot(m_settings.BoardKind, m_settings.LinesPerPharmacy, k, ItemName(*source, row));
    for (int i = 0; i < drop.slotCount; ++i)
        lineSlot(drop.firstSlot + i)->setText(Cp1250::toUnicode(drop.texts[i]));
}
