#pragma once

#include "ui/WindowPart.h"

#include <QList>

class DutyEditor;
class ListBox;
class QAction;
class QMenu;

// The menus "Ustawienia" and "Pomoc": the slot layout (oneLinePerPharmacyAction
// and twoLinesPerPharmacyAction, the eight pharmacy counts), "Ustawienia
// zaawansowane" (advancedSettingsAction, the settings dialog), "Pokazuj
// podpowiedzi" (showHintsAction, the hints of `hintControls`), "Uruchamiaj
// przy logowaniu" (loginAutostartAction), "Instrukcja" (userGuideAction, F1:
// the guide shipped with the program, UserGuide.h, opened in the system's
// browser) and "O programie" (aboutAction).
//
// The scrolling board (BoardKind 1) always takes a pair of lines per
// pharmacy: with it "1 linia na aptekę" is disabled (applyBoardKind).
class SettingsMenu : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        QMenu *settingsMenu = nullptr;
        QAction *oneLinePerPharmacyAction = nullptr;
        QAction *twoLinesPerPharmacyAction = nullptr;
        // "1 apteka" .. "8 aptek".
        QList<QAction *> pharmacyCountActions;
        QAction *advancedSettingsAction = nullptr;
        QAction *showHintsAction = nullptr;
        QAction *loginAutostartAction = nullptr;
        QAction *aboutAction = nullptr;
        QAction *userGuideAction = nullptr;
        // The 25 controls whose hints the hint switch turns on and off; the
        // pharmacy list keeps its hint either way.
        QList<QWidget *> hintControls;
        ListBox *pharmacyList = nullptr;
        // The hints start-up switches off (the others keep the form's).
        QList<QWidget *> hintsOffAtStart;
    };

    // `editor` lays out the slots and must outlive the part; the guide is
    // looked for beside the program in `programFolder`.
    SettingsMenu(const WindowContext &context, const Controls &controls, DutyEditor &editor,
                 const QString &programFolder);

    const QList<QWidget *> &hintControls() const { return m_controls.hintControls; }

    // Start-up: the board kind's rule applied to the settings read, the
    // layout's menu items checked.
    void startUp();
    // Start-up: the hints as designed, the pharmacy list's on and those of
    // hintsOffAtStart off, showHintsAction unchecked.
    void showHintsAsDesigned();

    // Enables the slots of the layout given by LinesPerPharmacy and
    // PharmacyCount (what they hold stays: the duty shown stays the one
    // selected), and writes both to the settings file. False (after
    // `failed`) when the file could not be written.
    bool applySlotLayout();

    // "1 linia na aptekę", "2 linie na aptekę": `lines` (1 or 2) per pharmacy.
    void setLinesPerPharmacy(qint32 lines);
    // "1 apteka" .. "8 aptek": `count` (1..8) pharmacies per duty.
    void setPharmacyCount(quint8 count);
    void editAdvancedSettings();
    void updateHints();
    void showAbout();
    // "Instrukcja": asks the system to open the guide (QDesktopServices);
    // `failed` when the guide is not there or nothing could open it.
    void openUserGuide();
    // "Uruchamiaj przy logowaniu": writes (`on`) or removes the session's
    // autostart entry; the item's mark then says whether it exists.
    void setLoginAutostart(bool on);

signals:
    // BoardKind may have changed (the settings dialog was confirmed).
    void boardKindChanged();
    // The settings dialog has been closed, confirmed or not.
    void settingsEdited();

private:
    void editSettings();
    // The scrolling board's rule for the line count and its menu items.
    void applyBoardKind();
    // Checks the menu items of the two radio groups that match the settings.
    void markLayoutMenus();
    // Marks "Uruchamiaj przy logowaniu" when the autostart entry exists.
    void markLoginAutostart();

    Controls m_controls;
    DutyEditor &m_editor;
    QString m_programFolder;
};
