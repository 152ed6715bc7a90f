#pragma once

#include "ui/controls/ModalDialog.h"

#include <memory>

namespace Ui {
class AboutDialog;
}

// "Informacje o programie": the program's version line, its maker and the
// maker's address and telephone numbers, with the program's picture. "OK"
// (the default button) answers mrOk; Escape and the close box mrCancel.
class AboutDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> ui;
};
