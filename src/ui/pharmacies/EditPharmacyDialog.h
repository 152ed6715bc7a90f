#pragma once

#include "ui/pharmacies/NameDialog.h"

#include <memory>

namespace Ui {
class EditPharmacyDialog;
}

// "Modyfikuj nazwę Apteki": a pharmacy's name for a change, firstLineEdit
// without a typing limit as designed and secondLineEdit with 20, and its
// telephone in telephoneEdit (NameDialog.h). "Zmień", the default button as
// "Dodaj" is in the add dialog, answers mrOk, so Enter in a field confirms;
// "Anuluj", Escape and the close box answer mrCancel.
class EditPharmacyDialog : public NameDialog
{
    Q_OBJECT

public:
    explicit EditPharmacyDialog(QWidget *parent = nullptr);
    ~EditPharmacyDialog() override;

private:
    std::unique_ptr<Ui::EditPharmacyDialog> ui;
};
