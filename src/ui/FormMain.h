#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class BitBtn;
class Clock;
class QActionGroup;
class QTimer;
class SlotEdit;
class TAbout;
class TFormModyfikuj;
class TFormProcent;
class TFormdodaj;
class TPotwZapis;
class TPotwierdz;
class TUstawienia;
class TWyslijTekst;

namespace Ui {
class TFormMain;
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
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    // The dialogs the program creates after the main window (see main.cpp);
    // they are children of the main window and live as long as it does.
    struct Dialogs
    {
        TFormdodaj *Formdodaj = nullptr;
        TFormModyfikuj *FormModyfikuj = nullptr;
        TPotwierdz *Potwierdz = nullptr;
        TWyslijTekst *WyslijTekst = nullptr;
        TPotwZapis *PotwZapis = nullptr;
        TAbout *About = nullptr;
        TFormProcent *FormProcent = nullptr;
        TUstawienia *Ustawienia = nullptr;
    };

    // `clock` gives the current time and the timers' intervals; it must
    // outlive the window.
    explicit TFormMain(Clock &clock, QWidget *parent = nullptr);
    ~TFormMain() override;

    std::unique_ptr<Ui::TFormMain> ui;

    // Timer2 drives the simulation, Timer3 the check for the daily send; both
    // are stopped as created. (Timer1 belongs to the transmission.)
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpMenu();
    void setUpPictures();

    Clock &m_clock;
    Dialogs m_dialogs;
    std::array<SlotEdit *, 16> m_slots{};
    QActionGroup *m_linesGroup = nullptr;
    QActionGroup *m_countGroup = nullptr;
    // The menu items whose shortcuts take precedence over the focused control.
    QList<QAction *> m_shortcutActions;
};
