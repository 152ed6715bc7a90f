/*
 * Builds one radio button per item and leaves the choice to an exclusive QButtonGroup. Button ids
 * equal item indexes, so the chosen index is read from the group and not stored; items must be set
 * before one can be chosen.
 */
#include "ui/controls/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    // Moving the choice from one button to another toggles both, so itemIndexChanged() is then
    // emitted twice.
    connect(m_group, &QButtonGroup::buttonToggled, this, &RadioGroup::itemIndexChanged);
}

void RadioGroup::setItems(const QStringList &items)
{
    for (QAbstractButton *old : m_group->buttons()) {
        m_group->removeButton(old);
        delete old;
    }
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        // The names take the group's object name as it is now, so it has to be set before the
        // items.
        radio->setObjectName(objectName() + QStringLiteral("Item") + QString::number(i));
        m_group->addButton(radio, i);
        layout()->addWidget(radio);
    }
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // Without items this gives -1, which chooses none.
    if (index >= m_items.size())
        index = m_items.size() - 1;
    if (index >= 0) {
        m_group->button(index)->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    if (QAbstractButton *checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}
