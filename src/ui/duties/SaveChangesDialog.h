#pragma once

#include "ui/controls/ModalDialog.h"

#include <memory>

namespace Ui {
class SaveChangesDialog;
}

// Asked on closing while the duty list holds unsaved changes. "Tak" (the
// default button, Enter) answers mrYes, "Nie" mrNo, "Anuluj" mrCancel.
// Escape and the close box answer mrCancel too, so that they keep the window
// open rather than throw the changes away.
class SaveChangesDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit SaveChangesDialog(QWidget *parent = nullptr);
    ~SaveChangesDialog() override;

private:
    std::unique_ptr<Ui::SaveChangesDialog> ui;
};
