#pragma once

#include "model/settings/DutyHours.h"
#include "ui/controls/ModalDialog.h"

#include <QTime>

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
//
// Below them, dutyHoursGroup "Godziny dyżuru" (section [godziny] of
// apteka.ini, DutyHours.h): one row for each kind of day, "poniedziałek–
// piątek" (weekday...), "sobota" (saturday...) and "niedziela i święta"
// (holiday...), each two time fields HH:mm (…FromEdit, …ToEdit) and a check
// "brak" (…NoneCheck) for no hours, which greys the times. An end not later
// than the start is on the next day, which …NextDayLabel says.
//
// Under them dutyChangeEdit "Dyżur zmienia się o godz." ([godziny] zmiana,
// DutyChange.h): when the duty on the board gives way to the next. While the
// weekday hours end on the next day at a time the field does not hold,
// dutyChangeProposalButton proposes that end ("Przyjmij 08:00"); only a click
// on it puts the time into the field, so nothing changes when the board
// moves on unless the user says so.
//
// The dialog only shows and gives the values; the window reads and writes
// the file.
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

    // The three rows as the user left them: a row ticked "brak" is the range
    // that is not set.
    DutyHours dutyHours() const;
    // Shows `hours`; a range not set ticks "brak" and leaves the times at a
    // common duty of that day (20:00–8:00, 15:00–8:00, 8:00–8:00) for the
    // user who unticks it.
    void setDutyHours(const DutyHours &hours);

    // The duty change time as the user left it, and as it is shown.
    QTime dutyChange() const;
    void setDutyChange(QTime change);

private:
    struct HoursRow;
    HoursRow hoursRow(DayKind kind) const;
    void showNextDay(DayKind kind);
    // Shows dutyChangeProposalButton while the weekday hours propose another
    // change time than the field's.
    void showChangeProposal();

    std::unique_ptr<Ui::SettingsDialog> ui;
};
