#pragma once

#include "ui/ModalDialog.h"

#include <memory>

class RadioGroup;

namespace Ui {
class SettingsDialog;
}

// "Ustawienia", the advanced settings, under a red warning. Four radio
// groups, each showing its hint: RadioGroup2 "Rodzaj tablicy" (item = board
// kind), RadioGroup1 "Port COM" (item = port number - 1), RadioGroup3
// "Wysyłanie" (item = send at the set hour) and RadioGroup4 "Dyżur
// obowiązuje" (item = the duty holds on its own date only). "Zapamiętaj"
// (the default button) answers mrOk; "Anuluj", Escape and the close box
// mrCancel.
class SettingsDialog : public ModalDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    RadioGroup *RadioGroup1() const;
    RadioGroup *RadioGroup2() const;
    RadioGroup *RadioGroup3() const;
    RadioGroup *RadioGroup4() const;

private:
    std::unique_ptr<Ui::SettingsDialog> ui;
};
