#pragma once

#include "ui/controls/ModalDialog.h"

#include <memory>

class UpperCaseEdit;

namespace Ui {
class BoardTextDialog;
}

// Four lines of text, each an upper-case field of at most 20 typed characters.
// The caption and the confirming button's caption are set by each use;
// confirmButton (the default button) answers mrOk, "Anuluj", Escape and the
// close box mrCancel. The fields keep their texts and their enabled state
// between uses.
class BoardTextDialog : public ModalDialog
{
    Q_OBJECT

public:
    static constexpr int kFieldCount = 4;

    explicit BoardTextDialog(QWidget *parent = nullptr);
    ~BoardTextDialog() override;

    void setCaption(const QString &caption);
    void setButtonCaption(const QString &caption);

    // Field n, 1 to 4 (line1Edit..line4Edit).
    UpperCaseEdit *field(int n) const;

private:
    std::unique_ptr<Ui::BoardTextDialog> ui;
};
