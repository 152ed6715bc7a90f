#include "ui/pharmacies/PharmacyCommands.h"

#include "model/files/Cp1250.h"
#include "model/ListStore.h"
#include "model/pharmacies/NameLayout.h"
#include "model/settings/SettingsStore.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/controls/ConfirmDialog.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ModalDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QAbstractButton>
#include <QAction>

namespace {

const QString kDragHint =
    QStringLiteral("Przeciągnij wybraną aptekę do odpowiedniego okienka aptek dyżurujących.");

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

} // namespace

PharmacyCommands::PharmacyCommands(const WindowContext &context, const Controls &controls)
    : WindowPart(context)
    , m_controls(controls)
{
    connect(controls.addPharmacyButton, &QAbstractButton::clicked, this, [this] { addPharmacy(); });
    connect(controls.addPharmacyAction, &QAction::triggered, this, [this] { addPharmacy(); });
    connect(controls.editPharmacyButton, &QAbstractButton::clicked, this,
            [this] { editSelectedPharmacy(); });
    connect(controls.editPharmacyAction, &QAction::triggered, this, [this] { editSelectedPharmacy(); });
    connect(controls.deletePharmacyButton, &QAbstractButton::clicked, this,
            [this] { deleteSelectedPharmacy(); });
    connect(controls.deletePharmacyAction, &QAction::triggered, this,
            [this] { deleteSelectedPharmacy(); });
    connect(controls.pharmacyList, &ListBox::mouseDown, this,
            [this](Qt::MouseButton button, const QPoint &pos) {
                editPharmacyOnRightClick(button, pos);
            });
    connect(controls.pharmacyList, &ListBox::mouseMove, this,
            [this](const QPoint &pos) { updatePharmacyListHint(pos); });
}

void PharmacyCommands::addPharmacy()
{
    const Settings &settings = context().settings.settings();
    PharmacyList &pharmacies = context().lists.pharmacies();
    AddPharmacyDialog *dialog = context().dialogs.addPharmacy;
    PrepareNameFields(*dialog, settings);
    dialog->firstLineEdit()->clear();
    dialog->secondLineEdit()->clear();
    dialog->setTelephone(QString());
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 is empty and adds nothing.
    const QByteArray name = ComposeNewName(settings.BoardKind,
                                           FieldBytes(dialog->firstLineEdit()),
                                           FieldBytes(dialog->secondLineEdit()));
    m_controls.pharmacyList->setItemIndex(pharmacies.insert(name));
    // An empty field leaves a number the name already has (a second entry of
    // the same name shares it).
    if (!dialog->telephone().isEmpty()) {
        context().lists.telephones().setTelephone(name, dialog->telephone());
        saveTelephones();
    }
}

void PharmacyCommands::editSelectedPharmacy()
{
    editPharmacy(m_controls.pharmacyList->itemIndex());
}

// With nothing selected (or an index outside the list) the first pharmacy is
// the one modified. The selection afterwards stays at `index`, on whatever
// name now sorts there.
void PharmacyCommands::editPharmacy(qint32 index)
{
    const Settings &settings = context().settings.settings();
    PharmacyList &pharmacies = context().lists.pharmacies();
    EditPharmacyDialog *dialog = context().dialogs.editPharmacy;
    PrepareNameFields(*dialog, settings);

    if (index < 0 || index >= pharmacies.count())
        index = 0;
    if (index >= pharmacies.count()) {
        emit failed(ListBox::indexError(index));
        return;
    }

    const NameFields fields =
        SplitNameForEditing(settings.BoardKind, pharmacies.name(index));
    dialog->firstLineEdit()->setText(Cp1250::toUnicode(fields.Field1));
    dialog->secondLineEdit()->setText(Cp1250::toUnicode(fields.Field2));
    const QByteArray oldName = pharmacies.name(index);
    PharmacyTelephones &telephones = context().lists.telephones();
    dialog->setTelephone(telephones.telephone(oldName));
    if (dialog->exec() != mrOk)
        return;

    // A disabled field 2 still holds the second line put there above, so a
    // change made with one line per pharmacy keeps it.
    const QByteArray name = ComposeEditedName(settings.BoardKind, oldName,
                                              FieldBytes(dialog->firstLineEdit()),
                                              FieldBytes(dialog->secondLineEdit()));
    if (!pharmacies.removeAt(index))
        return;
    pharmacies.insert(name);
    m_controls.pharmacyList->setItemIndex(index);

    // The number goes with the new name, its line keeping its place in the
    // file; another entry of the old name keeps the old one. The field
    // decides the new name's number; left empty, it removes the number it
    // showed, while a name that had a number of its own keeps it, as "Dodaj"
    // with an empty field leaves it.
    const QString typed = dialog->telephone();
    const QString ownNumber = name == oldName ? QString() : telephones.telephone(name);
    if (!isListed(oldName))
        telephones.rename(oldName, name);
    telephones.setTelephone(name, typed.isEmpty() ? ownNumber : typed);
    saveTelephones();
}

void PharmacyCommands::deleteSelectedPharmacy()
{
    PharmacyList &pharmacies = context().lists.pharmacies();
    const int index = m_controls.pharmacyList->itemIndex();
    if (index < 0 || index >= pharmacies.count())
        return;

    ConfirmDialog *dialog = context().dialogs.confirm;
    dialog->setField(Cp1250::toUnicode(pharmacies.name(index)));
    dialog->setCaption(QStringLiteral("Potwierdź usunięcie Apteki"));
    dialog->setQuestion(QStringLiteral("Czy na pewno chcesz usunąć Aptekę:"));
    if (dialog->exec() != mrOk)
        return;

    const QByteArray name = pharmacies.name(index);
    pharmacies.removeAt(index);
    m_controls.pharmacyList->setItemIndex(pharmacies.count() - 1);
    if (!isListed(name)) {
        context().lists.telephones().remove(name);
        saveTelephones();
    }
}

bool PharmacyCommands::isListed(const QByteArray &name) const
{
    const std::vector<QByteArray> &names = context().lists.pharmacies().names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void PharmacyCommands::saveTelephones()
{
    const FileResult saved = context().lists.saveTelephones();
    if (!saved.ok())
        emit failed(saved.text());
}

// The right button opens the pharmacy under the pointer for a change; below
// the last item it clears the selection and opens the first pharmacy. The left
// button is the list's own (select, and drag after a move).
void PharmacyCommands::editPharmacyOnRightClick(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::RightButton)
        return;
    const int index = m_controls.pharmacyList->itemAt(pos);
    m_controls.pharmacyList->setItemIndex(index);
    editPharmacy(index);
}

// With "Pokazuj podpowiedzi" checked the hint says how to use the list;
// otherwise it is the full name under the pointer, which the narrow list may
// cut off, and its telephone. Over empty space the hint stays as it was. The list's hint is
// always on (start-up switches it on and the hint switch leaves it so); only
// its text changes here.
void PharmacyCommands::updatePharmacyListHint(const QPoint &pos)
{
    ListBox *list = m_controls.pharmacyList;
    if (m_controls.showHintsAction->isChecked()) {
        Hint::setText(list, kDragHint);
        return;
    }
    const int row = list->itemAt(pos);
    if (row < 0)
        return;
    QString text = list->model()->index(row, 0, list->rootIndex()).data().toString();
    const PharmacyList &pharmacies = context().lists.pharmacies();
    if (row < pharmacies.count()) {
        const QString telephone = context().lists.telephones().telephone(pharmacies.name(row));
        if (!telephone.isEmpty())
            text += QStringLiteral(", tel. ") + telephone;
    }
    Hint::setText(list, text);
}
