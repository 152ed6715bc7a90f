#pragma once

#include "ui/ModalDialog.h"

#include <memory>

class RadioGroup;

namespace Ui {
class SettingsDialog;
}

// "Ustawienia", the advanced settings, under a red warning. Four radio
// groups, each showing its hint: boardKindGroup "Rodzaj tablicy" (item = board
// kind), portGroup "Port COM" (item = port number - 1), sendAtHourGroup
// "Wysyłanie" (item = send at the set hour) and exactDateOnlyGroup "Dyżur
// obowiązuje" (item = the duty holds on its own date only). "Zapamiętaj"
// (the default button) answers mrOk; "Anuluj", Escape and the close box
// mrCancel.
class SettingsDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    RadioGroup *portGroup() const;
    RadioGroup *boardKindGroup() const;
    RadioGroup *sendAtHourGroup() const;
    RadioGroup *exactDateOnlyGroup() const;

private:
    std::unique_ptr<Ui::SettingsDialog> ui;
};
