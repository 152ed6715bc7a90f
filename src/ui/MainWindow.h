#pragma once

#include "model/ListStore.h"
#include "model/settings/SettingsStore.h"
#include "ui/WindowPart.h"

#include <QMainWindow>

#include <memory>

class AutoSend;
class BoardPreviewFollower;
class BoardSender;
class DutyEditor;
class DutyListCommands;
class PharmacyCommands;
class PharmacyListSaver;
class QActionGroup;
class ScheduleCommands;
class SendLogKeeper;
class SettingsMenu;
class SlotEdit;

namespace Ui {
class MainWindow;
}

// The main window, "Orvanta": the duty list (dutyList), the start date and
// send time fields with their arrow buttons, the command buttons, the sixteen
// line slots lineSlot1..lineSlot16, the pharmacy list (pharmacyList) and the
// main menu (menuBar), laid out at fixed places in a client area of
// 634 x 409 pixels that neither resizes nor follows the font size; below it
// the status bar (statusBar, StatusBar.h) shows a passing note
// (statusNoteLabel) beside what the board last got (sendStatusLabel).
//
// Every control, menu and menu item carries its name as objectName, by which
// tests find it; inside the window it is reached through the private `ui`
// (ui->pharmacyList, ui->startDateEdit, ui->sendDutyButton,
// ui->deleteDutyAction, ...). The menus' separators have no names, except the
// hidden one that goes with the hidden simulation item (simulationSeparator).
// Radio items: oneLinePerPharmacyAction and twoLinesPerPharmacyAction form
// linesGroup(), the eight pharmacy counts countGroup(); as designed, "2 linie
// na aptekę" and "1 apteka" carry the mark. Qt marks a checkable item when it
// is triggered, before the handler connected to triggered() runs; a handler
// reads the new mark from the action (showHintsAction is already reversed).
//
// Hints: every control of hintControls() keeps its hint text (Hint.h); as
// designed only sendTimeEdit and pharmacyList show theirs.
//
// The main menu's shortcuts act for the whole window before the focused
// control sees the key: Ins and Del typed in a slot or in the date or time
// field trigger addDutyAction and deleteDutyAction, and the field never gets
// the key.
//
// The window builds the form and its menus and gives the work to its parts,
// each a child of the window that drives some of its controls and owns the
// state that goes with them (see each part's header): DutyEditor (the duty in
// the slots), BoardSender (the board line and the send commands), AutoSend
// (the daily send and the simulation), PharmacyCommands, PharmacyListSaver
// (lista.apt written after every change), DutyListCommands,
// SettingsMenu, ScheduleCommands, BoardPreviewFollower and SendLogKeeper. The
// settings and the two lists are the stores every part shares
// (SettingsStore, ListStore). What a part reports goes to the window's error
// box.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Dialogs = WindowDialogs;

    // Where the program keeps its files: the settings file (one per
    // computer, see SettingsLocation.h) and the folder of the two lists (the
    // folder the program was started in); and the folder of the program
    // itself, where its guide is looked for (UserGuide.h; empty: none).
    struct Files
    {
        QString settingsFile;
        QString listFolder;
        QString programFolder;
    };

    // Builds the window and runs the start-up: settings, both lists, the
    // send time, today's date, the slot layout and today's duty. `clock`
    // gives the current time and the timers' intervals; it must outlive the
    // window. Failures of the start-up are shown in error boxes once the
    // event loop runs; the window is complete either way.
    MainWindow(const Files &files, Clock &clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    Clock &clock() const { return m_context.clock; }

    const Dialogs &dialogs() const { return m_dialogs; }
    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // The settings as read at start-up and changed by the commands
    // (model/settings/Settings.h); every change is written to the file at once.
    const Settings &settings() const { return m_settings.settings(); }
    // The lists in memory, shown by the list boxes dutyList and pharmacyList.
    const DutyList &dutyList() const { return m_lists.duties(); }
    const PharmacyList &pharmacyList() const { return m_lists.pharmacies(); }
    // The duty list in memory equals lista.dyz as last loaded or saved.
    bool isListSaved() const { return m_lists.isSaved(); }

    // Line slot k, 1 to 16.
    SlotEdit *lineSlot(int k) const;
    // "1 linia na aptekę" and "2 linie na aptekę"; the eight pharmacy counts.
    QActionGroup *linesGroup() const { return m_linesGroup; }
    QActionGroup *countGroup() const { return m_countGroup; }

    // The window's parts.
    DutyEditor &dutyEditor() const { return *m_dutyEditor; }
    BoardSender &boardSender() const { return *m_boardSender; }
    AutoSend &autoSend() const { return *m_autoSend; }
    PharmacyCommands &pharmacyCommands() const { return *m_pharmacyCommands; }
    DutyListCommands &dutyListCommands() const { return *m_dutyListCommands; }
    SettingsMenu &settingsMenu() const { return *m_settingsMenu; }
    ScheduleCommands &scheduleCommands() const { return *m_scheduleCommands; }
    SendLogKeeper &sendLog() const { return *m_sendLog; }

    // The system ends the program (shutdown, log-out, a kill): no one is
    // there to answer the close prompt or read an error box. What the user
    // entered is kept: an unsaved duty list is saved as "Tak" saves it, then
    // shutdown runs and the program ends. Errors go to the standard error
    // output.
    void endAtSystemRequest();

    // The application's standard error box over this window. It does not
    // wait for the user (timers and a running job go on), except during
    // shutdown, when the program would otherwise end before it is read.
    void showError(const QString &message);
    // The same for a note, with the information icon (see ErrorBox.h).
    void showNote(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpMenu();
    void setUpPictures();
    // Makes the parts, in the order their connections must have.
    void makeParts();
    // Reports the part's failures in the error box.
    void showFailuresOf(WindowPart *part);
    void startUp();
    // "Wyjście": closes the window through the ordinary close path.
    void exitProgram();
    // Whether the window may close now; asks about an unsaved duty list.
    bool mayClose();
    // Shutdown: stores the send time and writes lista.apt.
    void shutDown();
    void showBox(const QString &message, bool note);

    std::unique_ptr<Ui::MainWindow> ui;

    SettingsStore m_settings;
    ListStore m_lists;
    Dialogs m_dialogs;
    WindowContext m_context;

    DutyEditor *m_dutyEditor = nullptr;
    BoardSender *m_boardSender = nullptr;
    AutoSend *m_autoSend = nullptr;
    PharmacyCommands *m_pharmacyCommands = nullptr;
    PharmacyListSaver *m_pharmacyListSaver = nullptr;
    DutyListCommands *m_dutyListCommands = nullptr;
    SettingsMenu *m_settingsMenu = nullptr;
    ScheduleCommands *m_scheduleCommands = nullptr;
    QString m_programFolder;
    BoardPreviewFollower *m_previewFollower = nullptr;
    SendLogKeeper *m_sendLog = nullptr;

    QActionGroup *m_linesGroup = nullptr;
    QActionGroup *m_countGroup = nullptr;
    // The menu items whose shortcuts take precedence over the focused control.
    QList<QAction *> m_shortcutActions;
    bool m_destroyed = false;
    // Ending at the system's request: error boxes would never be read.
    bool m_terminating = false;
};
