/*
 * Builds a duty rota from two list widgets and a few fields. Each list item stores an index into
 * m_names, and moving an item between the lists carries that index along, so the lists themselves
 * are the record of who takes turns and in what order. plan() turns them and the fields into a
 * RotaPlan, and compose() hands that with m_layout to generateRota(). The result stays in m_rota
 * for the caller to fetch after mrOk.
 */
#include "ui/schedule/RotaDialog.h"

#include "model/files/Cp1250.h"
#include "ui/controls/DateField.h"
#include "ui/controls/ErrorBox.h"
#include "ui_RotaDialog.h"

#include <algorithm>

namespace {

// Each item carries the index of its pharmacy in the list it was given.
constexpr int kNameIndexRole = Qt::UserRole;

int NameIndexOf(const QListWidgetItem *item)
{
    return item->data(kNameIndexRole).toInt();
}

} // namespace

RotaDialog::RotaDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::RotaDialog>())
{
    ui->setupUi(this);
    answerWith(ui->cancelButton, mrCancel);
    connect(ui->composeButton, &QAbstractButton::clicked, this, [this] { compose(); });
    connect(ui->addToRotaButton, &QAbstractButton::clicked, this, [this] { addSelected(); });
    connect(ui->removeFromRotaButton, &QAbstractButton::clicked, this, [this] { removeSelected(); });
    connect(ui->moveUpButton, &QAbstractButton::clicked, this, [this] { moveSelected(-1); });
    connect(ui->moveDownButton, &QAbstractButton::clicked, this, [this] { moveSelected(1); });
    connect(ui->availablePharmacyList, &QListWidget::itemDoubleClicked, this, [this] { addSelected(); });
    connect(ui->rotaOrderList, &QListWidget::itemDoubleClicked, this, [this] { removeSelected(); });
}

RotaDialog::~RotaDialog() = default;

void RotaDialog::setPharmacies(const std::vector<QByteArray> &names)
{
    m_names = names;
    // Items of an earlier call hold indexes into the old names, so both lists are emptied together
    // with the change of m_names.
    ui->availablePharmacyList->clear();
    ui->rotaOrderList->clear();
    for (size_t i = 0; i < names.size(); ++i) {
        // The index still counts skipped entries: for "A", "" and "B" the items carry 0 and 2,
        // matching m_names.
        if (names[i].trimmed().isEmpty())
            continue; // a blank entry is no pharmacy to take turns
        auto *item = new QListWidgetItem(Cp1250::toUnicode(names[i]), ui->availablePharmacyList);
        item->setData(kNameIndexRole, int(i));
    }
}

void RotaDialog::setLayout(const ScheduleLayout &layout)
{
    m_layout = layout;
    // At least 1, so that a layout without places still leaves the spin box a valid value. A value
    // above the new maximum is lowered to it by the spin box.
    ui->atOnceSpin->setMaximum(qMax(1, layout.places()));
}

void RotaDialog::setDates(const QDate &first, const QDate &last)
{
    ui->firstDateEdit->setDate(first);
    ui->lastDateEdit->setDate(last);
}

RotaPlan RotaDialog::plan() const
{
    RotaPlan plan;
    // The names are taken from m_names by index, not from the item's text, so the plan gets the
    // original Windows-1250 bytes.
    for (int row = 0; row < ui->rotaOrderList->count(); ++row)
        plan.pharmacies.push_back(m_names[size_t(NameIndexOf(ui->rotaOrderList->item(row)))]);
    plan.first = ui->firstDateEdit->date();
    plan.last = ui->lastDateEdit->date();
    plan.daysPerDuty = ui->daysPerDutySpin->value();
    plan.atOnce = ui->atOnceSpin->value();
    return plan;
}

// The selected pharmacies go to the end of the rota, in list order.
void RotaDialog::addSelected()
{
    QListWidget *from = ui->availablePharmacyList;
    QListWidgetItem *last = nullptr;
    // The row advances only past items that stay. With rows 1 and 2 selected, taking row 1 moves
    // the old row 2 up to 1, where the next pass finds it.
    for (int row = 0; row < from->count();) {
        if (!from->item(row)->isSelected()) {
            ++row;
            continue;
        }
        last = from->takeItem(row);
        last->setSelected(false);
        ui->rotaOrderList->addItem(last);
    }
    if (last)
        ui->rotaOrderList->setCurrentItem(last);
}

// The selected pharmacy of the rota goes back to its place in the list.
void RotaDialog::removeSelected()
{
    QListWidget *order = ui->rotaOrderList;
    const int row = order->currentRow();
    // A list can have a current item that is not selected; that one is left alone.
    if (row < 0 || !order->currentItem()->isSelected())
        return;
    QListWidgetItem *item = order->takeItem(row);
    QListWidget *to = ui->availablePharmacyList;
    int at = 0;
    // The available list is kept in ascending index order: setPharmacies() fills it so and
    // addSelected() only takes items out. Index 3 returning to 0, 2, 5 therefore goes in at row 2,
    // before 5.
    while (at < to->count() && NameIndexOf(to->item(at)) < NameIndexOf(item))
        ++at;
    to->insertItem(at, item);
    // addSelected() moves every selected item, so an older selection is dropped here.
    to->clearSelection();
    to->setCurrentItem(item);
}

void RotaDialog::moveSelected(int by)
{
    QListWidget *order = ui->rotaOrderList;
    const int row = order->currentRow();
    const int to = row + by;
    // Without a current item the row is -1, and moving down would give target 0, which looks
    // valid; hence the separate test of the row.
    if (row < 0 || to < 0 || to >= order->count())
        return;
    QListWidgetItem *item = order->takeItem(row);
    // The target needs no correction after the item is taken out: moving row 1 down, the old row 2
    // slides to 1 and the item goes in at 2.
    order->insertItem(to, item);
    order->setCurrentItem(item);
}

void RotaDialog::compose()
{
    // Checked before plan() reads the date fields.
    if (!DateField::allHoldDates(this, {ui->firstDateEdit, ui->lastDateEdit}))
        return;
    m_rota = generateRota(plan(), m_layout);
    if (!m_rota.ok()) {
        showErrorBox(this, m_rota.error);
        return;
    }
    done(mrOk);
}
