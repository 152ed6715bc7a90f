// The main window's pharmacy list commands and building a duty by dragging
// pharmacies into the slots.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/NameLayout.h"
#include "model/PharmacyList.h"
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
    QStringLiteral("Przeciągnij wybraną aptekę do odpowieniego okienka aptek dyżurujących.");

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
    connect(ui->BitBtn9, &QAbstractButton::clicked, this, [this] { DodajAptek1Click(); });
    connect(ui->DodajAptek1, &QAction::triggered, this, [this] { DodajAptek1Click(); });
    connect(ui->BitBtn11, &QAbstractButton::clicked, this, [this] { ModyfikujAptek1Click(); });
    connect(ui->ModyfikujAptek1, &QAction::triggered, this, [this] { ModyfikujAptek1Click(); });
    connect(ui->BitBtn10, &QAbstractButton::clicked, this, [this] { UsuAptek1Click(); });
    connect(ui->UsuAptek1, &QAction::triggered, this, [this] { UsuAptek1Click(); });
    connect(ui->ListBox1, &ListBox::mouseDown, this,
            [this](Qt::MouseButton button, const QPoint &pos) { ListBox1MouseDown(button, pos); });
    connect(ui->ListBox1, &ListBox::mouseMove, this,
            [this](const QPoint &pos) { ListBox1MouseMove(pos); });
    for (SlotEdit *lineSlot : lineSlots())
        connect(lineSlot, &SlotEdit::dropped, this,
                [this](SlotEdit *target, ListBox *source) { Edit1DragDrop(target, source); });
}

void MainWindow::DodajAptek1Click()
{
    AddPharmacyDialog *dialog = dialogs().addPharmacy;
    PrepareNameFields(*dialog, settings);
    dialog->Edit1()->clear();
    dialog->Edit2()->clear();
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 is empty and adds nothing.
    const QByteArray name = ComposeNewName(settings.BoardKind, FieldBytes(dialog->Edit1()),
                                           FieldBytes(dialog->Edit2()));
    ui->ListBox1->setItemIndex(pharmacyList().insert(name));
}

void MainWindow::ModyfikujAptek1Click()
{
    EditPharmacy(ui->ListBox1->itemIndex());
}

// With nothing selected (or an index outside the list) the first pharmacy is
// the one modified. The selection afterwards stays at `index`, on whatever
// name now sorts there.
void MainWindow::EditPharmacy(qint32 index)
{
    EditPharmacyDialog *dialog = dialogs().editPharmacy;
    PrepareNameFields(*dialog, settings);

    if (index < 0 || index >= pharmacyList().count())
        index = 0;
    if (index >= pharmacyList().count()) {
        showError(ListIndexError(index));
        return;
    }

    const NameFields fields = SplitNameForEditing(settings.BoardKind, pharmacyList().name(index));
    dialog->Edit1()->setText(Cp1250::toUnicode(fields.Field1));
    dialog->Edit2()->setText(Cp1250::toUnicode(fields.Field2));
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 still holds the second line put there above, so a
    // change made with one line per pharmacy keeps it.
    const QByteArray name = ComposeChangedName(settings.BoardKind, FieldBytes(dialog->Edit1()),
                                               FieldBytes(dialog->Edit2()));
    if (!pharmacyList().removeAt(index))
        return;
    pharmacyList().insert(name);
    ui->ListBox1->setItemIndex(index);
}

void MainWindow::UsuAptek1Click()
{
    const int index = ui->ListBox1->itemIndex();
    if (index < 0 || index >= pharmacyList().count())
        return;

    ConfirmDialog *dialog = dialogs().confirm;
    dialog->setField(Cp1250::toUnicode(pharmacyList().name(index)));
    dialog->setCaption(QStringLiteral("Potwierdz usunięcie Apteki"));
    dialog->setQuestion(QStringLiteral("Czy na pewno chcesz usunąć Aptekę:"));
    if (dialog->exec() != mrOk)
        return;

    pharmacyList().removeAt(index);
    ui->ListBox1->setItemIndex(pharmacyList().count() - 1);
}

// The right button opens the pharmacy under the pointer for a change; below
// the last item it clears the selection and opens the first pharmacy. The left
// button is the list's own (select, and drag after a move).
void MainWindow::ListBox1MouseDown(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::RightButton)
        return;
    const int index = ui->ListBox1->itemAt(pos);
    ui->ListBox1->setItemIndex(index);
    EditPharmacy(index);
}

// With "Pokazuj podpowiedzi" checked the hint says how to use the list;
// otherwise it is the full name under the pointer, which the narrow list may
// cut off. Over empty space the hint stays as it was. The list's hint is
// always on (start-up switches it on and the hint switch leaves it so); only
// its text changes here.
void MainWindow::ListBox1MouseMove(const QPoint &pos)
{
    ListBox *list = ui->ListBox1;
    if (ui->Pokazujpodpowiedzi1->isChecked()) {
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
void MainWindow::Edit1DragDrop(SlotEdit *slot, ListBox *source)
{
    if (!source || !slot)
        return;
    EditedOwnDuty = 0;
    ui->BitBtn7->setEnabled(true);
    setChangedDutyMark(true);

    const int row = source->itemIndex();
    if (row < 0 || !source->model() || row >= source->model()->rowCount(source->rootIndex())) {
        showError(ListIndexError(row));
        return;
    }
    const BoardLines lines = SplitNameForDrop(settings.BoardKind, ItemName(*source, row));

    if (settings.LinesPerPharmacy == 1) {
        slot->setText(Cp1250::toUnicode(lines.First));
        return;
    }
    const auto found = std::find(lineSlots().begin(), lineSlots().end(), slot);
    if (found == lineSlots().end())
        return;
    const int k = static_cast<int>(found - lineSlots().begin()) + 1;
    const int pairFirst = k % 2 == 1 ? k : k - 1;
    this->slot(pairFirst)->setText(Cp1250::toUnicode(lines.First));
    this->slot(pairFirst + 1)->setText(Cp1250::toUnicode(lines.Second));
}
