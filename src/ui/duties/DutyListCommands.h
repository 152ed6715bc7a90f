#pragma once

#include "ui/WindowPart.h"

#include <array>

class DutyEditor;
class ListBox;
class MaskEdit;
class QAbstractButton;
class QAction;
class QPushButton;
class QStatusBar;
struct DateResult;

// The duty list's commands: "Dodaj do listy" (addDutyButton, addDutyAction:
// the slots stored under the date in startDateEdit), "Usuń z listy"
// (deleteDutyButton, deleteDutyAction), "Zapisz listę" (saveListButton,
// saveListAction), and the date field: normalised when left, stepped by its
// six arrow buttons, its month and day selected by highlightDateAction.
class DutyListCommands : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        ListBox *dutyList = nullptr;
        MaskEdit *startDateEdit = nullptr;
        QAbstractButton *addDutyButton = nullptr;
        QAction *addDutyAction = nullptr;
        QAbstractButton *deleteDutyButton = nullptr;
        QAction *deleteDutyAction = nullptr;
        QAbstractButton *saveListButton = nullptr;
        QAction *saveListAction = nullptr;
        QAction *highlightDateAction = nullptr;
        // Year, month and day up, then year, month and day down.
        std::array<QPushButton *, 6> dateArrows{};
        // Tells which past duties start-up dropped.
        QStatusBar *statusBar = nullptr;
    };

    // `editor` gives the duty in the slots and must outlive the part.
    DutyListCommands(const WindowContext &context, const Controls &controls, DutyEditor &editor);

    // Start-up: the duty on now (the duty of the duty date, with the duty
    // change time; by the setting "Tylko wybranego dnia") is selected and
    // shown. Past duties beyond the ten before it are dropped from the list
    // (and from the file at the next save); the status bar says which.
    void showTodaysDuty();

    void addDutyToList();
    void deleteSelectedDuty();
    // "Zapisz listę": writes the duty list to lista.dyz. False when it was
    // not written (after `failed`).
    bool saveList();
    void normaliseStartDate();
    // One press of the arrow button `arrow` (one of dateArrows).
    void stepStartDate(const QObject *arrow);
    void selectMonthAndDay();

private:
    // Writes a normalised or stepped date into the date field, or reports why
    // the text was not a date. An empty field stays empty.
    void showDateResult(const DateResult &result);

    Controls m_controls;
    DutyEditor &m_editor;
};
