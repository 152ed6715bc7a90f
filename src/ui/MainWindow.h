#pragma once

#include "model/IniFile.h"
#include "model/Settings.h"
#include "sending/DailySchedule.h"
#include "sending/SendCommands.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class AboutDialog;
class AddPharmacyDialog;
class BoardPort;
class BoardTextDialog;
class Clock;
class ConfirmDialog;
class DutyList;
class EditPharmacyDialog;
class ListBox;
class PharmacyList;
class PictureButton;
class SaveChangesDialog;
class SendProgressDialog;
class SettingsDialog;
class Transmission;
class QActionGroup;
class QTimer;
class SlotEdit;

namespace Ui {
class MainWindow;
}

// The main window, "Orvanta": the duty list (ListBox2), the date and time
// fields with their arrow buttons, the command buttons, the sixteen line
// slots Edit1..Edit16, the pharmacy list (ListBox1) and the main menu
// MainMenu1, laid out at fixed places in a client area of 634 x 409 pixels
// that neither resizes nor follows the font size.
//
// Every control, menu and menu item carries its name as objectName and is
// reached through `ui` (ui->ListBox1, ui->MaskEdit1, ui->BitBtn5,
// ui->UsuDyur1, ...). The menus' separators are named actions too (ui->N4 ...).
// Radio items: N1linianaaptek1 and N2linienaaptek1 form linesGroup(), the
// eight pharmacy counts countGroup(); as designed, "2 linie na aptekę" and
// "1 apteka" carry the mark. Qt marks a checkable item when it is triggered,
// before the handler connected to triggered() runs; a handler reads the new
// mark from the action (Pokazujpodpowiedzi1 is already reversed).
//
// Hints: every control of hintControls() keeps its hint text (Hint.h); as
// designed only MaskEdit2 and ListBox1 show theirs.
//
// The main menu's shortcuts act for the whole window before the focused
// control sees the key: Ins and Del typed in a slot or in the date or time
// field trigger WstawDyur1 and UsuDyur1, and the field never gets the key.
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
        QString SettingsFile;
        QString ListFolder;
    };

    // Builds the window and runs the start-up (FormCreate): settings, both
    // lists, the send time, today's date, the slot layout and today's duty.
    // `clock` gives the current time and the timers' intervals; it must
    // outlive the window. Failures of the start-up are shown in error boxes
    // once the event loop runs; the window is complete either way.
    MainWindow(const Files &files, Clock &clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    std::unique_ptr<Ui::MainWindow> ui;

    // Timer2 drives the simulation, Timer3 the check for the daily send; both
    // are stopped as created. (The pace timer belongs to the transmission.)
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

    Clock &clock() const { return m_clock; }

    const Dialogs &dialogs() const { return m_dialogs; }
    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // Slot k, 1 to 16.
    SlotEdit *slot(int k) const { return m_slots.at(k - 1); }
    const std::array<SlotEdit *, 16> &lineSlots() const { return m_slots; }

    // The 25 controls whose hints the hint switch turns on and off.
    QList<QWidget *> hintControls() const;

    // The changed-duty mark of BitBtn5 "Wyświetl dyżur": caption in pure red
    // (255, 0, 0), bold, picture margin 5. Without it: caption in the window
    // text colour, not bold, margin 10.
    void setChangedDutyMark(bool on);
    bool hasChangedDutyMark() const;

    QActionGroup *linesGroup() const { return m_linesGroup; }
    QActionGroup *countGroup() const { return m_countGroup; }

    // The lists in memory, shown by ListBox2 and ListBox1.
    DutyList &dutyList() const { return *m_dutyList; }
    PharmacyList &pharmacyList() const { return *m_pharmacyList; }
    Transmission &transmission() const { return *m_transmission; }
    const Files &files() const { return m_files; }

    // The settings as read at start-up and changed by the commands
    // (model/Settings.h); every change is written to the file at once.
    Settings settings;

    // Run state, all false or 0 at start-up.
    // The duty list in memory equals lista.dyz as last loaded or saved.
    bool ListSaved = false;
    // The duty in the slots is the pharmacy's own duty (1) or not (0).
    quint8 EditedOwnDuty = 0;
    // The daily send's latch and whether it has sent in this run.
    AutoSendState autoSend;
    // Minutes between simulated sends while the simulation runs, else 0; the
    // index of the duty the next simulated send shows.
    qint32 SimulationInterval = 0;
    qint32 SimulationIndex = 0;

    // --- start-up, display, shutdown --------------------------------------
    void FormCreate();
    // Empties the slots, enables the slots of the layout given by
    // LinesPerPharmacy and PharmacyCount, and writes both to the settings
    // file. False (after its error box) when the file could not be written.
    bool ApplySlotLayout();
    // Shows the selected duty in the date field and the slots.
    void ListBox2Click();
    // "Wyczyść dyżur": empties the slots.
    void BitBtn3Click();
    // Stores the send time typed into MaskEdit2.
    bool MaskEdit2Exit();
    // "Zapisz listę": writes the duty list to lista.dyz. False when it was
    // not written (the error box has been shown).
    bool BitBtn4Click();
    void Wyjcie1Click();
    // Whether the window may close now; asks about an unsaved duty list.
    bool FormCloseQuery();
    // Shutdown: stores the send time and writes lista.apt.
    void FormDestroy();
    // The system ends the program (shutdown, log-out, a kill): no one is
    // there to answer the close prompt or read an error box. What the user
    // entered is kept: an unsaved duty list is saved as "Tak" saves it, then
    // shutdown runs and the program ends. Errors go to the standard error
    // output.
    void TerminationRequested();

    // --- the send commands ------------------------------------------------
    void BitBtn5Click();  // "Wyświetl dyżur"
    void BitBtn6Click();  // "Wyświetl tekst"
    void BitBtn18Click(); // "Zgaś tablicę"
    void BitBtn7Click();  // "Dyżur własny"
    void Wasnydyur1Click(); // "Własny dyżur"

    // --- the daily send and the simulation ----------------------------------
    void Timer3Timer();
    void Symulacja1Click();
    void Timer2Timer();

    // --- the pharmacy list and drag and drop --------------------------------
    void DodajAptek1Click();
    void ModyfikujAptek1Click();
    void EditPharmacy(qint32 index);
    void UsuAptek1Click();
    void ListBox1MouseDown(Qt::MouseButton button, const QPoint &pos);
    void ListBox1MouseMove(const QPoint &pos);
    void Edit1DragDrop(SlotEdit *slot, ListBox *source);

    // --- the duty list and the date field -----------------------------------
    void BitBtn1Click();
    void BitBtn2Click();
    void MaskEdit1Change();
    void BitBtn12Click(QObject *sender);
    void PodwietlDat1Click();

    // --- options and help ----------------------------------------------------
    void N1linianaaptek1Click();
    void N2linienaaptek1Click();
    void N1apteka1Click();
    void N2apteki1Click();
    void N3apteki1Click();
    void N4apteki1Click();
    void N5aptek1Click();
    void N6aptek1Click();
    void N7aptek1Click();
    void N8aptek1Click();
    void Zaawansowane1Click();
    void Pokazujpodpowiedzi1Click();
    void Oprogramie1Click();

    // The texts of the sixteen slots in Windows-1250, and which are enabled.
    LineTexts slotTexts() const;
    SlotStates slotStates() const;
    // Today's key, "yyyy-mm-dd", by the window's clock.
    QString todayKey() const;
    // The application's standard error box over this window. It does not
    // wait for the user (timers and a running job go on), except during
    // shutdown, when the program would otherwise end before it is read.
    void showError(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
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

    // Runs one job with the lines given: the send-job state filled as a
    // sender fills it, then the progress dialog shown until the job ends.
    // Returns false without sending when a job is already running.
    bool RunJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                const QString &caption = QString(), const QString &label = QString());
    // Checks the menu items of the two radio groups that match the settings.
    void markLayoutMenus();
    // Writes a settings key; false (after its error box) when refused.
    bool writeSetting(const char *section, const char *key, qint32 value);
    // A list file's path in the list folder.
    QString listPath(const QString &fileName) const;

    Files m_files;
    IniFile m_ini;
    DutyList *m_dutyList = nullptr;
    PharmacyList *m_pharmacyList = nullptr;
    std::unique_ptr<BoardPort> m_port;
    Transmission *m_transmission = nullptr;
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
};
