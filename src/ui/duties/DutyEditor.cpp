/*
 * Moves duties between the stored records, the sixteen line slots and the own-duty flag, turning
 * Windows-1250 bytes into field text and back. User actions come in through the connections made
 * in the constructor. Slot edits emit changed() by themselves, and setOwnDuty() adds one when the
 * flag differs. Filling the slots goes one by one, so a listener that reads slotTexts() on
 * changed() can meet a partly filled duty.
 */
#include "ui/duties/DutyEditor.h"

#include "model/files/Cp1250.h"
#include "model/ListStore.h"
#include "model/settings/OwnDutyText.h"
#include "model/settings/SettingsStore.h"
#include "model/duties/SlotDrop.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/PictureButton.h"
#include "ui/duties/SlotEdit.h"

#include <QAction>

namespace {

constexpr int kNormalMargin = 10;
constexpr int kMarkedMargin = 5;

// The name of item `row` of a list box: the stored bytes of a pharmacy list,
// otherwise the shown text in Windows-1250.
QByteArray ItemName(const ListBox &list, int row)
{
    // The list's root index is the parent, so the row counts among the items the list shows.
    const QModelIndex index = list.model()->index(row, 0, list.rootIndex());
    const QVariant bytes = index.data(PharmacyList::NameBytesRole);
    // The type is checked before converting, because a model without this role gives an empty
    // variant, which would turn into an empty name instead of the shown text.
    if (bytes.typeId() == QMetaType::QByteArray)
        return bytes.toByteArray();
    return Cp1250::fromUnicode(index.data().toString());
}

} // namespace

DutyEditor::DutyEditor(const WindowContext &context, const Controls &controls)
    : WindowPart(context)
    , m_controls(controls)
{
    // A click on the row already selected counts too, and loads the stored duty again over
    // anything typed in the slots.
    connect(controls.dutyList, &QAbstractItemView::clicked, this, [this] { showSelectedDuty(); });
    connect(controls.dutyList, &ListBox::selectionMovedByKey, this, [this] { showSelectedDuty(); });
    connect(controls.clearDutyButton, &QAbstractButton::clicked, this, [this] { clearDuty(); });
    connect(controls.clearDutyAction, &QAction::triggered, this, [this] { clearDuty(); });
    connect(controls.ownDutyButton, &QAbstractButton::clicked, this, [this] { insertOwnDuty(); });
    for (SlotEdit *slot : controls.lineSlots) {
        connect(slot, &QLineEdit::textChanged, this, &DutyEditor::changed);
        connect(slot, &SlotEdit::dropped, this,
                [this](SlotEdit *target, ListBox *source) { dropPharmacy(target, source); });
    }
    // Gives the button its normal margin from the start; PictureButton's default of -1 would
    // centre picture and caption.
    setChangedDutyMark(false);
}

LineTexts DutyEditor::slotTexts() const
{
    LineTexts texts;
    // Slots count from 1 and the arrays from 0: slot 16 is texts[15]. lineSlot() throws for a
    // number outside 1 to 16.
    for (int k = 1; k <= 16; ++k)
        texts[k - 1] = Cp1250::fromUnicode(lineSlot(k)->text());
    return texts;
}

SlotStates DutyEditor::slotStates() const
{
    SlotStates states{};
    for (int k = 1; k <= 16; ++k)
        states[k - 1] = lineSlot(k)->isEnabled();
    return states;
}

void DutyEditor::setOwnDuty(quint8 flag, bool buttonEnabled)
{
    // The flag is compared before it is overwritten, and changed() comes last, so listeners
    // already see the new flag and button state. A call that alters only the button emits nothing.
    const bool flagChanged = flag != m_ownDutyShown;
    m_ownDutyShown = flag;
    m_controls.ownDutyButton->setEnabled(buttonEnabled);
    if (flagChanged)
        emit changed();
}

void DutyEditor::showSelectedDuty()
{
    const DutyList &duties = context().lists.duties();
    const int i = m_controls.dutyList->itemIndex();
    // With no valid selection the date, slots and flag stay as they are.
    if (i < 0 || i >= duties.count())
        return;
    const DutyRecord &record = duties.record(i);
    m_controls.startDateEdit->setText(duties.key(i));
    for (int k = 1; k <= 16; ++k)
        lineSlot(k)->setText(Cp1250::toUnicode(record.line(k)));
    // While the simulation runs (with any interval, 0 included) the button
    // stays disabled like the other seven it switches off.
    setOwnDuty(record.OwnDuty, record.OwnDuty == 0 && !m_controls.simulationAction->isChecked());
}

void DutyEditor::clearDuty()
{
    for (SlotEdit *slot : lineSlots())
        slot->clear();
    setOwnDuty(0, true);
}

void DutyEditor::forgetOwnDuty()
{
    setOwnDuty(0, true);
}

void DutyEditor::insertOwnDuty()
{
    const auto lines = OwnDutyLines(readOwnDutyTexts(context().settings.ini()));
    for (int k = 1; k <= OwnDutyLineCount; ++k)
        if (lines[k - 1])
            lineSlot(k)->setText(Cp1250::toUnicode(*lines[k - 1]));
    setOwnDuty(1, false);
}

void DutyEditor::layOutSlots(int count)
{
    clearDuty();
    for (int k = 1; k <= 16; ++k)
        lineSlot(k)->setEnabled(k <= count);
    // Enabling or disabling a slot emits no textChanged, so the new slotStates() has to be
    // announced here.
    emit changed();
}

void DutyEditor::dropPharmacy(SlotEdit *slot, ListBox *source)
{
    if (!source || !slot)
        return;
    setOwnDuty(0, true);
    setChangedDutyMark(true);

    const int row = source->itemIndex();
    // The row is checked against the model, as the list's index may be -1 or lie past its end.
    if (row < 0 || !source->model() || row >= source->model()->rowCount(source->rootIndex())) {
        emit failed(ListBox::indexError(row));
        return;
    }
    const auto found = std::find(lineSlots().begin(), lineSlots().end(), slot);
    if (found == lineSlots().end())
        return;
    // The slot's place in the array gives its number: the sixth entry, at offset 5, is slot 6.
    const int k = static_cast<int>(found - lineSlots().begin()) + 1;
    const Settings &settings = context().settings.settings();
    const SlotDrop drop =
        DropNameOnSlot(settings.BoardKind, settings.LinesPerPharmacy, k, ItemName(*source, row));
    // DropNameOnSlot() decides which slots are written; those outside firstSlot and the slotCount
    // - 1 after it keep their text.
    for (int i = 0; i < drop.slotCount; ++i)
        lineSlot(drop.firstSlot + i)->setText(Cp1250::toUnicode(drop.texts[i]));
}

void DutyEditor::setChangedDutyMark(bool on)
{
    PictureButton *button = m_controls.sendDutyButton;
    QFont font = button->font();
    font.setBold(on);
    button->setFont(font);
    QPalette palette = button->palette();
    // Without a colour group this sets the colour for all of them, so the mark shows on a disabled
    // button too. The normal colour is read from the window at each call.
    palette.setColor(QPalette::ButtonText,
                     on ? QColor(255, 0, 0) : context().window->palette().color(QPalette::WindowText));
    button->setPalette(palette);
    button->setMargin(on ? kMarkedMargin : kNormalMargin);
}

bool DutyEditor::hasChangedDutyMark() const
{
    // The bold font is the only record of the mark, so changing the button's font elsewhere
    // changes this answer.
    return m_controls.sendDutyButton->font().bold();
}
