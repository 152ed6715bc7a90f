#pragma once

#include "ui/controls/ModalDialog.h"

#include "model/schedule/RotaGenerator.h"
#include "model/schedule/ScheduleLayout.h"

#include <QByteArray>
#include <QDate>

#include <memory>
#include <vector>

namespace Ui {
class RotaDialog;
}
class QListWidget;

// "Ułóż harmonogram": the pharmacist moves pharmacies from the pharmacy list
// (availablePharmacyList) into the rota order (rotaOrderList) with
// addToRotaButton, or back with removeFromRotaButton (a double click does
// either), orders them with moveUpButton and moveDownButton, and sets the
// first and last day (firstDateEdit, lastDateEdit, both DateField: a text
// that is not a date is refused by "Ułóż" with DateField::notADateMessage()
// and the field gets the focus), the days of one duty
// (daysPerDutySpin) and how many pharmacies are on duty at once (atOnceSpin,
// 1 up to the places of the slot layout). "Ułóż" (composeButton, the default
// button) makes the rota: a plan that makes none is explained in an error box
// and the dialog stays open; otherwise it ends with mrOk and rota() holds the
// rows. "Anuluj" and Escape answer mrCancel. A pharmacy is in one of the two
// lists, never in both.
class RotaDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit RotaDialog(QWidget *parent = nullptr);
    ~RotaDialog() override;

    // Fills the list of pharmacies (names in Windows-1250, list order) and
    // empties the rota order.
    void setPharmacies(const std::vector<QByteArray> &names);
    void setLayout(const ScheduleLayout &layout);
    void setDates(const QDate &first, const QDate &last);

    RotaPlan plan() const;
    const Rota &rota() const { return m_rota; }

private:
    void addSelected();
    void removeSelected();
    void moveSelected(int by);
    void compose();

    std::unique_ptr<Ui::RotaDialog> ui;
    ScheduleLayout m_layout;
    std::vector<QByteArray> m_names;
    Rota m_rota;
};
