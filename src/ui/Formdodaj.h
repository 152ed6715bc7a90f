#pragma once

#include "ui/ModalDialog.h"

#include <memory>

class UpperCaseEdit;

namespace Ui {
class TFormdodaj;
}

// "Dodaj Aptekę do listy": the name of a new pharmacy in two upper-case
// fields. "Dodaj" (the default button) answers mrOk, "Anuluj", Escape and the
// close box mrCancel. Each time the dialog is shown the focus starts in Edit1.
class TFormdodaj : public ModalDialog
{
    Q_OBJECT

public:
    explicit TFormdodaj(QWidget *parent = nullptr);
    ~TFormdodaj() override;

    UpperCaseEdit *Edit1() const;
    UpperCaseEdit *Edit2() const;

    // Sets how many characters can be typed into Edit1 (20 as designed) and
    // whether Edit2 takes text: enabled in the window colour, or disabled
    // and greyed.
    void prepareFields(int field1Limit, bool field2Enabled);

    // The dialog became active: the focus goes into Edit1.
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TFormdodaj> ui;
};
