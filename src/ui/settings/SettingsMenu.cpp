#include "ui/settings/SettingsMenu.h"

#include "model/settings/DutyChange.h"
#include "model/settings/DutyHours.h"
#include "model/ListStore.h"
#include "model/settings/LoginAutostart.h"
#include "model/settings/SettingsStore.h"
#include "model/duties/SlotLayout.h"
#include "ui/settings/AboutDialog.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/Hint.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ModalDialog.h"
#include "ui/controls/RadioGroup.h"
#include "ui/settings/SettingsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Read anew at each use: the entry may be made or removed outside the program.
LoginAutostart userAutostart()
{
    return LoginAutostart(LoginAutostart::userConfigFolder());
}

} // namespace

SettingsMenu::SettingsMenu(const WindowContext &context, const Controls &controls, DutyEditor &editor)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
{
    connect(controls.oneLinePerPharmacyAction, &QAction::triggered, this,
            [this] { setLinesPerPharmacy(1); });
    connect(controls.twoLinesPerPharmacyAction, &QAction::triggered, this,
            [this] { setLinesPerPharmacy(2); });
    for (int i = 0; i < controls.pharmacyCountActions.size(); ++i)
        connect(controls.pharmacyCountActions.at(i), &QAction::triggered, this,
                [this, count = quint8(i + 1)] { setPharmacyCount(count); });
    connect(controls.advancedSettingsAction, &QAction::triggered, this,
            [this] { editAdvancedSettings(); });
    connect(controls.showHintsAction, &QAction::triggered, this, [this] { updateHints(); });
    connect(controls.aboutAction, &QAction::triggered, this, [this] { showAbout(); });
    connect(controls.loginAutostartAction, &QAction::triggered, this,
            [this](bool on) { setLoginAutostart(on); });
    connect(controls.settingsMenu, &QMenu::aboutToShow, this, [this] { markLoginAutostart(); });
    markLoginAutostart();
}

void SettingsMenu::startUp()
{
    applyBoardKind();
    markLayoutMenus();
}

void SettingsMenu::showHintsAsDesigned()
{
    Hint::setShown(m_controls.pharmacyList, true);
    for (QWidget *control : m_controls.hintsOffAtStart)
        Hint::setShown(control, false);
    m_controls.showHintsAction->setChecked(false);
}

void SettingsMenu::applyBoardKind()
{
    Settings &settings = context().settings.settings();
    const bool scrolling = settings.BoardKind == 1;
    m_controls.oneLinePerPharmacyAction->setEnabled(!scrolling);
    if (scrolling)
        settings.LinesPerPharmacy = 2;
}

void SettingsMenu::markLayoutMenus()
{
    const Settings &settings = context().settings.settings();
    if (settings.LinesPerPharmacy == 1)
        m_controls.oneLinePerPharmacyAction->setChecked(true);
    else if (settings.LinesPerPharmacy == 2)
        m_controls.twoLinesPerPharmacyAction->setChecked(true);

    const QList<QAction *> &counts = m_controls.pharmacyCountActions;
    if (settings.PharmacyCount >= 1 && settings.PharmacyCount <= counts.size())
        counts.at(settings.PharmacyCount - 1)->setChecked(true);
}

bool SettingsMenu::applySlotLayout()
{
    const Settings &settings = context().settings.settings();
    m_editor.layOutSlots(EnabledSlotCount(settings.LinesPerPharmacy, settings.PharmacyCount));
    return writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Ilosc, settings.PharmacyCount);
}

// The line count ([apteki] tryb). Choosing the count already marked still
// empties the slots and rewrites the settings, as any other choice does.
void SettingsMenu::setLinesPerPharmacy(qint32 lines)
{
    context().settings.settings().LinesPerPharmacy = lines;
    (lines == 1 ? m_controls.oneLinePerPharmacyAction : m_controls.twoLinesPerPharmacyAction)->setChecked(true);
    applySlotLayout();
}

// Marks `count` (1..8) in the menu of pharmacy counts, takes it as the number
// of pharmacies per duty ([apteki] ilosc) and lays the slots out anew, which
// empties them; also when the count is the one already chosen.
void SettingsMenu::setPharmacyCount(quint8 count)
{
    m_controls.pharmacyCountActions.at(count - 1)->setChecked(true);
    context().settings.settings().PharmacyCount = count;
    applySlotLayout();
}

// The advanced settings. Each use presets the dialog from the settings; only
// "Zapamiętaj" changes anything. Confirming writes all five keys, changed or
// not, after laying the slots out anew, then the duty hours and the duty
// change time when they changed; the first write that fails ends the
// command, and what was set or written before it stays. A new change time
// counts from the next check of the daily send on.
void SettingsMenu::editAdvancedSettings()
{
    editSettings();
    emit settingsEdited();
}

void SettingsMenu::editSettings()
{
    Settings &settings = context().settings.settings();
    SettingsDialog *dialog = context().dialogs.settings;
    dialog->boardKindGroup()->setItemIndex(settings.BoardKind);
    // Port 0 selects no port at all.
    dialog->portGroup()->setItemIndex(int(settings.PortNumber) - 1);
    dialog->sendAtHourGroup()->setItemIndex(settings.SendAtHour);
    dialog->exactDateOnlyGroup()->setItemIndex(settings.ExactDateOnly);
    const DutyHours hoursBefore = readDutyHours(context().settings.ini());
    dialog->setDutyHours(hoursBefore);
    dialog->setDutyChange(settings.DutyChange);
    if (dialog->exec() != mrOk)
        return;

    // No port chosen gives port 0, which no frame can be sent through.
    settings.PortNumber = quint8(dialog->portGroup()->itemIndex() + 1);
    settings.BoardKind = quint8(dialog->boardKindGroup()->itemIndex());
    settings.SendAtHour = quint8(dialog->sendAtHourGroup()->itemIndex());
    settings.ExactDateOnly = quint8(dialog->exactDateOnlyGroup()->itemIndex());

    applyBoardKind();
    markLayoutMenus();
    emit boardKindChanged();

    if (!applySlotLayout())
        return;
    const bool written =
        writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Przesuwany, settings.BoardKind)
        && writeSetting(SettingsKey::Wyswietlacz, SettingsKey::Port, settings.PortNumber)
        && writeSetting(SettingsKey::Apteki, SettingsKey::Tryb, settings.LinesPerPharmacy)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Czasowo, settings.SendAtHour)
        && writeSetting(SettingsKey::Dyzur, SettingsKey::Zgodny, settings.ExactDateOnly);
    if (!written)
        return;
    // The duty hours and the duty change time, in a section of their own,
    // after the five keys; what was not changed is not written, so a file
    // without them stays as it was.
    if (dialog->dutyHours() != hoursBefore) {
        const FileResult hours = writeDutyHours(context().settings.ini(), dialog->dutyHours());
        if (!hours.ok()) {
            emit failed(hours.text());
            return;
        }
    }
    if (dialog->dutyChange() == settings.DutyChange)
        return;
    settings.DutyChange = dialog->dutyChange();
    const FileResult change = context().settings.ini().writeString(
        SettingsKey::Godziny, SettingsKey::Zmiana, formatDutyChange(settings.DutyChange));
    if (!change.ok())
        emit failed(change.text());
}

// The hint switch: the menu item's mark (already reversed when this runs)
// turns the hints of the window's controls on or off. The pharmacy list keeps
// its hint either way: with the mark off it names the pharmacy under the
// pointer.
void SettingsMenu::updateHints()
{
    const bool shown = m_controls.showHintsAction->isChecked();
    for (QWidget *control : m_controls.hintControls)
        Hint::setShown(control, shown || control == m_controls.pharmacyList);
}

void SettingsMenu::showAbout()
{
    context().dialogs.about->exec();
}

void SettingsMenu::markLoginAutostart()
{
    m_controls.loginAutostartAction->setChecked(userAutostart().isOn());
}

// The program as it runs now, started in the folder of the lists, as the
// desktop entry of the package starts it.
void SettingsMenu::setLoginAutostart(bool on)
{
    const LoginAutostart autostart = userAutostart();
    const FileResult result = on ? autostart.turnOn(QCoreApplication::applicationFilePath(),
                                                    context().lists.folder())
                                 : autostart.turnOff();
    if (!result.ok())
        emit failed(result.text());
    m_controls.loginAutostartAction->setChecked(autostart.isOn());
}
