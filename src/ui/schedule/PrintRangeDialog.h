#pragma once

#include "ui/controls/ModalDialog.h"

#include "model/schedule/PrintedSchedule.h"

#include <memory>

namespace Ui {
class PrintRangeDialog;
}

// Asks for the days a printed schedule covers: from (fromDateEdit) and to
// (toDateEdit, both DateField), both included. "OK" (acceptButton, the
// default button, so Enter in a date field accepts) answers mrOk unless a
// field's text is not a date or the range ends before it begins, which is
// explained in an error box while the dialog stays open (the field that is
// not a date gets the focus);
// "Anuluj" (cancelButton) and Escape answer mrCancel. The caller sets the
// title ("Drukuj harmonogram", "Zapisz harmonogram jako PDF").
class PrintRangeDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit PrintRangeDialog(QWidget *parent = nullptr);
    ~PrintRangeDialog() override;

    void setRange(const PrintRange &range);
    PrintRange range() const;

private:
    std::unique_ptr<Ui::PrintRangeDialog> ui;
};
