// The main window's menus "Ustawienia" and "Pomoc".

#include "ui/MainWindow.h"

#include "ui/AboutDialog.h"
#include "ui/Hint.h"
#include "ui/ModalDialog.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsDialog.h"
#include "ui_MainWindow.h"

#include <QActionGroup>

void MainWindow::connectOptionHandlers()
{
    connect(ui->oneLinePerPharmacyAction, &QAction::triggered, this,
            [this] { setLinesPerPharmacy(1); });
    connect(ui->twoLinesPerPharmacyAction, &QAction::triggered, this,
            [this] { setLinesPerPharmacy(2); });
    const QList<QAction *> counts = countGroup()->actions();
    for (int i = 0; i < counts.size(); ++i)
        connect(counts.at(i), &QAction::triggered, this,
                [this, count = quint8(i + 1)] { setPharmacyCount(count); });
    connect(ui->advancedSettingsAction, &QAction::triggered, this,
            [this] { editAdvancedSettings(); });
    connect(ui->showHintsAction, &QAction::triggered, this, [this] { updateHints(); });
    connect(ui->aboutAction, &QAction::triggered, this, [this] { showAbout(); });
}

// The line count ([apteki] tryb). Choosing the count already marked still
// empties the slots and rewrites the settings, as any other choice does.
void MainWindow::setLinesPerPharmacy(qint32 lines)
{
    m_settings.LinesPerPharmacy = lines;
    (lines == 1 ? ui->oneLinePerPharmacyAction : ui->twoLinesPerPharmacyAction)->setChecked(true);
    applySlotLayout();
}

// Marks `count` (1..8) in the menu of pharmacy counts, takes it as the number
// of pharmacies per duty ([apteki] ilosc) and lays the slots out anew, which
// empties them; also when the count is the one already chosen.
void MainWindow::setPharmacyCount(quint8 count)
{
    countGroup()->actions().at(count - 1)->setChecked(true);
    m_settings.PharmacyCount = count;
    applySlotLayout();
}

// The advanced settings. Each use presets the dialog from the settings; only
// "Zapamiętaj" changes anything. Confirming writes all five keys, changed or
// not, after laying the slots out anew; the first write that fails ends the
// command, and what was set or written before it stays.
void MainWindow::editAdvancedSettings()
{
    SettingsDialog *dialog = dialogs().settings;
    dialog->boardKindGroup()->setItemIndex(m_settings.BoardKind);
    // Port 0 selects no port at all.
    dialog->portGroup()->setItemIndex(int(m_settings.PortNumber) - 1);
    dialog->sendAtHourGroup()->setItemIndex(m_settings.SendAtHour);
    dialog->exactDateOnlyGroup()->setItemIndex(m_settings.ExactDateOnly);
    if (dialog->exec() != mrOk)
        return;

    // No port chosen gives port 0, which no frame can be sent through.
    m_settings.PortNumber = quint8(dialog->portGroup()->itemIndex() + 1);
    m_settings.BoardKind = quint8(dialog->boardKindGroup()->itemIndex());
    m_settings.SendAtHour = quint8(dialog->sendAtHourGroup()->itemIndex());
    m_settings.ExactDateOnly = quint8(dialog->exactDateOnlyGroup()->itemIndex());

    // On the scrolling board a pharmacy always takes a pair of lines.
    if (m_settings.BoardKind == 1) {
        ui->oneLinePerPharmacyAction->setEnabled(false);
        ui->twoLinesPerPharmacyAction->setChecked(true);
        m_settings.LinesPerPharmacy = 2;
    } else {
        ui->oneLinePerPharmacyAction->setEnabled(true);
    }

    if (!applySlotLayout())
        return;
    writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Przesuwany, m_settings.BoardKind)
        && writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Port, m_settings.PortNumber)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, m_settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Czasowo, m_settings.SendAtHour)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Zgodny, m_settings.ExactDateOnly);
}

// The hint switch: the menu item's mark (already reversed when this runs)
// turns the hints of the window's controls on or off. The pharmacy list keeps
// its hint either way: with the mark off it names the pharmacy under the
// pointer.
void MainWindow::updateHints()
{
    const bool shown = ui->showHintsAction->isChecked();
    for (QWidget *control : hintControls())
        Hint::setShown(control, shown || control == ui->pharmacyList);
}

void MainWindow::showAbout()
{
    dialogs().about->exec();
}
