#pragma once

#include "ui/ModalDialog.h"

#include <memory>

class UpperCaseEdit;

namespace Ui {
class TFormModyfikuj;
}

// "Modyfikuj nazwę Apteki": a pharmacy's name in two upper-case fields, for
// a change. "Zmień" answers mrOk but is not a default button, so Enter in a
// field does nothing; "Anuluj", Escape and the close box answer mrCancel.
class TFormModyfikuj : public ModalDialog
{
    Q_OBJECT

public:
    explicit TFormModyfikuj(QWidget *parent = nullptr);
    ~TFormModyfikuj() override;

    UpperCaseEdit *Edit1() const;
    UpperCaseEdit *Edit2() const;

    // Sets how many characters can be typed into Edit1 (no limit as
    // designed, 0) and whether Edit2 takes text: enabled in the window
    // colour, or disabled and greyed.
    void prepareFields(int field1Limit, bool field2Enabled);

private:
    std::unique_ptr<Ui::TFormModyfikuj> ui;
};
