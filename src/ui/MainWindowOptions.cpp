// The main window's menus "Ustawienia" and "Pomoc".

#include "ui/MainWindow.h"

#include "ui/AboutDialog.h"
#include "ui/Hint.h"
#include "ui/ModalDialog.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsDialog.h"
#include "ui_MainWindow.h"

#include <QActionGroup>

namespace {

// Marks `item` in the menu of pharmacy counts, takes `count` (1..8) as the
// number of pharmacies per duty ([apteki] ilosc) and lays the slots out anew,
// which empties them; also when the count is the one already chosen.
void ChoosePharmacyCount(MainWindow &window, quint8 count, QAction *item)
{
    item->setChecked(true);
    window.settings.PharmacyCount = count;
    window.ApplySlotLayout();
}

} // namespace

void MainWindow::connectOptionHandlers()
{
    const auto on = [this](QAction *item, void (MainWindow::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(ui->N1linianaaptek1, &MainWindow::N1linianaaptek1Click);
    on(ui->N2linienaaptek1, &MainWindow::N2linienaaptek1Click);
    on(ui->N1apteka1, &MainWindow::N1apteka1Click);
    on(ui->N2apteki1, &MainWindow::N2apteki1Click);
    on(ui->N3apteki1, &MainWindow::N3apteki1Click);
    on(ui->N4apteki1, &MainWindow::N4apteki1Click);
    on(ui->N5aptek1, &MainWindow::N5aptek1Click);
    on(ui->N6aptek1, &MainWindow::N6aptek1Click);
    on(ui->N7aptek1, &MainWindow::N7aptek1Click);
    on(ui->N8aptek1, &MainWindow::N8aptek1Click);
    on(ui->Zaawansowane1, &MainWindow::Zaawansowane1Click);
    on(ui->Pokazujpodpowiedzi1, &MainWindow::Pokazujpodpowiedzi1Click);
    on(ui->Oprogramie1, &MainWindow::Oprogramie1Click);
}

// The line count ([apteki] tryb). Choosing the count already marked still
// empties the slots and rewrites the settings, as any other choice does.
void MainWindow::N1linianaaptek1Click()
{
    settings.LinesPerPharmacy = 1;
    ui->N1linianaaptek1->setChecked(true);
    ApplySlotLayout();
}

void MainWindow::N2linienaaptek1Click()
{
    settings.LinesPerPharmacy = 2;
    ui->N2linienaaptek1->setChecked(true);
    ApplySlotLayout();
}

void MainWindow::N1apteka1Click() { ChoosePharmacyCount(*this, 1, ui->N1apteka1); }
void MainWindow::N2apteki1Click() { ChoosePharmacyCount(*this, 2, ui->N2apteki1); }
void MainWindow::N3apteki1Click() { ChoosePharmacyCount(*this, 3, ui->N3apteki1); }
void MainWindow::N4apteki1Click() { ChoosePharmacyCount(*this, 4, ui->N4apteki1); }
void MainWindow::N5aptek1Click() { ChoosePharmacyCount(*this, 5, ui->N5aptek1); }
void MainWindow::N6aptek1Click() { ChoosePharmacyCount(*this, 6, ui->N6aptek1); }
void MainWindow::N7aptek1Click() { ChoosePharmacyCount(*this, 7, ui->N7aptek1); }
void MainWindow::N8aptek1Click() { ChoosePharmacyCount(*this, 8, ui->N8aptek1); }

// The advanced settings. Each use presets the dialog from the settings; only
// "Zapamiętaj" changes anything. Confirming writes all five keys, changed or
// not, after laying the slots out anew; the first write that fails ends the
// command, and what was set or written before it stays.
void MainWindow::Zaawansowane1Click()
{
    SettingsDialog *dialog = dialogs().settings;
    dialog->RadioGroup2()->setItemIndex(settings.BoardKind);
    // Port 0 selects no port at all.
    dialog->RadioGroup1()->setItemIndex(int(settings.PortNumber) - 1);
    dialog->RadioGroup3()->setItemIndex(settings.SendAtHour);
    dialog->RadioGroup4()->setItemIndex(settings.ExactDateOnly);
    if (dialog->exec() != mrOk)
        return;

    // No port chosen gives port 0, which no frame can be sent through.
    settings.PortNumber = quint8(dialog->RadioGroup1()->itemIndex() + 1);
    settings.BoardKind = quint8(dialog->RadioGroup2()->itemIndex());
    settings.SendAtHour = quint8(dialog->RadioGroup3()->itemIndex());
    settings.ExactDateOnly = quint8(dialog->RadioGroup4()->itemIndex());

    // On the scrolling board a pharmacy always takes a pair of lines.
    if (settings.BoardKind == 1) {
        ui->N1linianaaptek1->setEnabled(false);
        ui->N2linienaaptek1->setChecked(true);
        settings.LinesPerPharmacy = 2;
    } else {
        ui->N1linianaaptek1->setEnabled(true);
    }

    if (!ApplySlotLayout())
        return;
    writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Przesuwany, settings.BoardKind)
        && writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Port, settings.PortNumber)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Czasowo, settings.SendAtHour)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Zgodny, settings.ExactDateOnly);
}

// The hint switch: the menu item's mark (already reversed when this runs)
// turns the hints of the window's controls on or off. The pharmacy list keeps
// its hint either way: with the mark off it names the pharmacy under the
// pointer.
void MainWindow::Pokazujpodpowiedzi1Click()
{
    const bool shown = ui->Pokazujpodpowiedzi1->isChecked();
    for (QWidget *control : hintControls())
        Hint::setShown(control, shown || control == ui->ListBox1);
}

void MainWindow::Oprogramie1Click()
{
    dialogs().about->exec();
}
