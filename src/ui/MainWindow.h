#pragma once

#include "model/IniFile.h"
#include "model/Settings.h"
#include "sending/SendCommands.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class AboutDialog;
class AddPharmacyDialog;
class BoardPort;
class BoardTextDialog;
class Clock;
class ConfirmDialog;
class DailySend;
struct DateResult;
class DutyList;
class EditPharmacyDialog;
class ListBox;
class PharmacyList;
class PictureButton;
class SaveChangesDialog;
class SendLogKeeper;
class SendProgressDialog;
class SettingsDialog;
class Simulation;
class Transmission;
class QActionGroup;
struct ScheduleRow;
class SlotEdit;

namespace Ui {
class MainWindow;
}

// The main window, "Orvanta": the duty list (dutyList), the start date and
// send time fields with their arrow buttons, the command buttons, the sixteen
// line slots lineSlot1..lineSlot16, the pharmacy list (pharmacyList) and the
// main menu (menuBar), laid out at fixed places in a client area of
// 634 x 409 pixels that neither resizes nor follows the font size; below it
// the status bar (statusBar) tells the last send (sendStatusLabel).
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
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The dialogs the program creates after the main window (see main.cpp);
    // they are children of the main window and live as long as it does.
    struct Dialogs
    {
        AddPharmacyDialog *addPharmacy = nullptr;
        EditPharmacyDialog *editPharmacy = nullptr;
        ConfirmDialog *confirm = nullptr;
        BoardTextDialog *boardText = nullptr;
        SaveChangesDialog *saveChanges = nullptr;
        AboutDialog *about = nullptr;
        SendProgressDialog *sendProgress = nullptr;
        SettingsDialog *settings = nullptr;
    };

    // Where the program keeps its files: the settings file (one per
    // computer, see SettingsLocation.h) and the folder of the two lists (the
    // folder the program was started in).
    struct Files
    {
        QString settingsFile;
        QString listFolder;
    };

    // Builds the window and runs the start-up (startUp): settings, both
    // lists, the send time, today's date, the slot layout and today's duty.
    // `clock` gives the current time and the timers' intervals; it must
    // outlive the window. Failures of the start-up are shown in error boxes
    // once the event loop runs; the window is complete either way.
    MainWindow(const Files &files, Clock &clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    Clock &clock() const { return m_clock; }

    const Dialogs &dialogs() const { return m_dialogs; }
    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // Line slot k, 1 to 16.
    SlotEdit *lineSlot(int k) const { return m_slots.at(k - 1); }
    const std::array<SlotEdit *, 16> &lineSlots() const { return m_slots; }

    // The 25 controls whose hints the hint switch turns on and off.
    QList<QWidget *> hintControls() const;

    // The changed-duty mark of sendDutyButton "Wyświetl dyżur": caption in
    // pure red (255, 0, 0), bold, picture margin 5. Without it: caption in the
    // window text colour, not bold, margin 10.
    void setChangedDutyMark(bool on);
    bool hasChangedDutyMark() const;

    QActionGroup *linesGroup() const { return m_linesGroup; }
    QActionGroup *countGroup() const { return m_countGroup; }

    // The lists in memory, shown by the list boxes dutyList and pharmacyList.
    const DutyList &dutyList() const { return *m_dutyList; }
    const PharmacyList &pharmacyList() const { return *m_pharmacyList; }
    const Transmission &transmission() const { return *m_transmission; }
    const Files &files() const { return m_files; }

    // The settings as read at start-up and changed by the commands
    // (model/Settings.h); every change is written to the file at once.
    const Settings &settings() const { return m_settings; }

    // The duty list in memory equals lista.dyz as last loaded or saved.
    bool isListSaved() const { return m_listSaved; }
    // The duty in the slots is the pharmacy's own duty (1) or not (0): the
    // own-duty flag it is stored and sent with.
    quint8 ownDutyShown() const { return m_ownDutyShown; }
    // The daily automatic send (its check timer, "dailyCheckTimer") and the
    // simulation (its timer, "simulationTimer"); both stopped as created.
    // (The pace timer, "paceTimer", belongs to the transmission.)
    const DailySend &dailySend() const { return *m_dailySend; }
    const Simulation &simulation() const { return *m_simulation; }

    // --- start-up, display, shutdown --------------------------------------
    void startUp();
    // Empties the slots, enables the slots of the layout given by
    // LinesPerPharmacy and PharmacyCount, and writes both to the settings
    // file. False (after its error box) when the file could not be written.
    bool applySlotLayout();
    // Shows the selected duty in the date field and the slots.
    void showSelectedDuty();
    // "Wyczyść dyżur": empties the slots.
    void clearDuty();
    // Stores the send time typed into sendTimeEdit.
    bool storeSendTime();
    // "Zapisz listę": writes the duty list to lista.dyz. False when it was
    // not written (the error box has been shown).
    bool saveList();
    // "Wyjście": closes the window through the ordinary close path.
    void exitProgram();
    // Whether the window may close now; asks about an unsaved duty list.
    bool mayClose();
    // Shutdown: stores the send time and writes lista.apt.
    void shutDown();
    // The system ends the program (shutdown, log-out, a kill): no one is
    // there to answer the close prompt or read an error box. What the user
    // entered is kept: an unsaved duty list is saved as "Tak" saves it, then
    // shutdown runs and the program ends. Errors go to the standard error
    // output.
    void endAtSystemRequest();

    // --- the send commands ------------------------------------------------
    void sendShownDuty();   // "Wyświetl dyżur"
    void sendFreeText();    // "Wyświetl tekst"
    void blankBoard();      // "Zgaś tablicę"
    void insertOwnDuty();   // "Dyżur własny"
    void editOwnDutyText(); // "Własny dyżur"

    // --- the daily send and the simulation ----------------------------------
    void checkDailySend();
    void toggleSimulation();
    void showNextSimulatedDuty();

    // --- the pharmacy list and drag and drop --------------------------------
    void addPharmacy();
    void editSelectedPharmacy();
    void editPharmacy(qint32 index);
    void deleteSelectedPharmacy();
    void editPharmacyOnRightClick(Qt::MouseButton button, const QPoint &pos);
    void updatePharmacyListHint(const QPoint &pos);
    void dropPharmacy(SlotEdit *slot, ListBox *source);

    // --- the duty list and the date field -----------------------------------
    void addDutyToList();
    void deleteSelectedDuty();
    void normaliseStartDate();
    void stepStartDate(QObject *sender);
    void selectMonthAndDay();

    // --- options and help ----------------------------------------------------
    // "1 linia na aptekę", "2 linie na aptekę": `lines` (1 or 2) per pharmacy.
    void setLinesPerPharmacy(qint32 lines);
    // "1 apteka" .. "8 aptek": `count` (1..8) pharmacies per duty.
    void setPharmacyCount(quint8 count);
    void editAdvancedSettings();
    void updateHints();
    void showAbout();

    // --- schedules: CSV files, the rota, the printed schedule ----------------
    void importSchedule();   // "Importuj harmonogram…"
    void exportSchedule();   // "Eksportuj harmonogram…"
    void composeRota();      // "Ułóż harmonogram…"
    void printSchedule();    // "Drukuj harmonogram…"
    void saveSchedulePdf();  // "Zapisz harmonogram jako PDF…"

    // --- the send log and starting at login ----------------------------------
    // "Dziennik wysyłek": the log window.
    void showSendLog();
    // "Uruchamiaj przy logowaniu": writes (`on`) or removes the session's
    // autostart entry; the item's mark then says whether it exists.
    void setLoginAutostart(bool on);

    // The texts of the sixteen slots in Windows-1250, and which are enabled.
    LineTexts slotTexts() const;
    SlotStates slotStates() const;
    // Today's key, "yyyy-mm-dd", by the window's clock.
    QString todayKey() const;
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
    void showBox(const QString &message, bool note);
    void setUpMenu();
    void setUpPictures();
    // Connects the controls to their handlers, one group per concern.
    void connectStartupHandlers();
    void connectSendHandlers();
    void connectAutoSendHandlers();
    void connectPharmacyHandlers();
    void connectDutyListHandlers();
    void connectOptionHandlers();
    void connectPreviewHandlers();
    void connectScheduleHandlers();
    // Shows the rows of a schedule in the preview under `title` and, when
    // the user confirms with `confirmText`, adds them to the duty list;
    // false when the preview was cancelled.
    bool previewAndAddSchedule(std::vector<ScheduleRow> rows, const QString &title,
                               const QString &confirmText);
    void connectSendLogHandlers();
    void connectAutostartHandlers();

    // Loads lista.dyz at start-up, keeping a damaged file aside.
    void loadDuties();

    // Writes a normalised or stepped date into the date field, or reports why
    // the text was not a date. An empty field stays empty.
    void showDateResult(const DateResult &result);

    // Runs one job with the lines given: the send-job state filled as a
    // sender fills it, then the progress dialog shown until the job ends.
    // Returns false without sending when a job is already running.
    bool runJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                const QString &caption = QString(), const QString &label = QString());
    // Records the job runJob has just run, started at `started`, in the send
    // log (MainWindowSendLog.cpp).
    void recordJob(SendKind kind, bool dataHeader, const QDateTime &started);
    // Marks "Uruchamiaj przy logowaniu" when the autostart entry exists.
    void markLoginAutostart();
    // Checks the menu items of the two radio groups that match the settings.
    void markLayoutMenus();
    // Writes a settings key; false (after its error box) when refused.
    bool writeSetting(const char *section, const char *key, qint32 value);
    // A list file's path in the list folder.
    QString listPath(const QString &fileName) const;

    std::unique_ptr<Ui::MainWindow> ui;

    Files m_files;
    IniFile m_ini;
    Settings m_settings;
    // Run state, all false or 0 at start-up.
    bool m_listSaved = false;
    quint8 m_ownDutyShown = 0;
    DutyList *m_dutyList = nullptr;
    PharmacyList *m_pharmacyList = nullptr;
    std::unique_ptr<BoardPort> m_port;
    Transmission *m_transmission = nullptr;
    DailySend *m_dailySend = nullptr;
    Simulation *m_simulation = nullptr;
    SendLogKeeper *m_sendLog = nullptr;
    // The duty being sent is the simulation's show, not "Wyświetl dyżur".
    bool m_sendingSimulatedDuty = false;
    // The daily send's try being sent (DailySendJob::retry); a retry's failed
    // frames are told in the status bar and the log, not in error boxes.
    int m_dailyRetry = 0;
    // A list file that exists but could not be read completely at start-up
    // is never written over in this run, so that a list that was never
    // loaded from it does not replace the user's data.
    bool m_dutyFileUnreadable = false;
    bool m_pharmacyFileUnreadable = false;
    bool m_destroyed = false;
    // Ending at the system's request: error boxes would never be read.
    bool m_terminating = false;

    Clock &m_clock;
    Dialogs m_dialogs;
    std::array<SlotEdit *, 16> m_slots{};
    QActionGroup *m_linesGroup = nullptr;
    QActionGroup *m_countGroup = nullptr;
    // The menu items whose shortcuts take precedence over the focused control.
    QList<QAction *> m_shortcutActions;
    // Where the schedule commands' file dialog opens: the list folder, then
    // the folder of the last file chosen.
    QString m_scheduleFolder;
};
