#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons, one per item, of which at most one is
// chosen. Items are numbered from 0; -1 stands for no item chosen.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    // Replaces the buttons; no item is chosen afterwards.
    void setItems(const QStringList &items);

    // The chosen item, or -1.
    int itemIndex() const;
    // Chooses item `index`. An index beyond the last item chooses the last
    // one; -1 or below chooses none.
    void setItemIndex(int index);

    // The button of item `index`, or null.
    QRadioButton *button(int index) const;

signals:
    // The chosen item may have changed (by the user or setItemIndex).
    void itemIndexChanged();

private:
    QStringList m_items;
    QButtonGroup *m_group;
};
