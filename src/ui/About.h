#pragma once

#include "ui/ModalDialog.h"

#include <memory>

namespace Ui {
class TAbout;
}

// "Informacje o programie": the program's version line, its maker and the
// maker's address and telephone numbers, with the program's picture. "OK"
// (the default button) answers mrOk; Escape and the close box mrCancel.
class TAbout : public ModalDialog
{
    Q_OBJECT

public:
    explicit TAbout(QWidget *parent = nullptr);
    ~TAbout() override;

private:
    std::unique_ptr<Ui::TAbout> ui;
};
