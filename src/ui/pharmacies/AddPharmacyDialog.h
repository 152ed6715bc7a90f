#pragma once

#include "ui/pharmacies/NameDialog.h"

#include <memory>

namespace Ui {
class AddPharmacyDialog;
}

// "Dodaj Aptekę do listy": the name of a new pharmacy, firstLineEdit and
// secondLineEdit each with a typing limit of 20 as designed, and its
// telephone in telephoneEdit (NameDialog.h), which the window clears or
// fills before each showing as it does the name. "Dodaj" (the
// default button) answers mrOk, "Anuluj", Escape and the close box mrCancel.
// Each time the dialog is shown the focus starts in firstLineEdit.
class AddPharmacyDialog : public NameDialog
{
    Q_OBJECT

public:
    explicit AddPharmacyDialog(QWidget *parent = nullptr);
    ~AddPharmacyDialog() override;

    // The dialog became active: the focus goes into firstLineEdit.
    void focusFirstLine();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::AddPharmacyDialog> ui;
};
