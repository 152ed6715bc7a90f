#pragma once

#include "ui/ModalDialog.h"

#include <memory>

namespace Ui {
class TPotwZapis;
}

// Asked on closing while the duty list holds unsaved changes. "Tak" (the
// default button, Enter) answers mrYes, "Nie" mrNo, "Anuluj" mrCancel.
// Escape and the close box answer mrCancel too, so that they keep the window
// open rather than throw the changes away.
class TPotwZapis : public ModalDialog
{
    Q_OBJECT

public:
    explicit TPotwZapis(QWidget *parent = nullptr);
    ~TPotwZapis() override;

private:
    std::unique_ptr<Ui::TPotwZapis> ui;
};
