#pragma once

#include "ui/controls/ModalDialog.h"

#include <memory>

namespace Ui {
class ConfirmDialog;
}

// The shared yes/no question. Each use sets the caption, the question and the
// text shown in the read-only field. "Tak" (the default button) answers
// mrOk; "Nie", Escape and the close box answer mrCancel.
class ConfirmDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit ConfirmDialog(QWidget *parent = nullptr);
    ~ConfirmDialog() override;

    void setCaption(const QString &caption);
    void setQuestion(const QString &question);
    void setField(const QString &text);

private:
    std::unique_ptr<Ui::ConfirmDialog> ui;
};
