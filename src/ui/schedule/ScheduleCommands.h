#pragma once

#include "ui/WindowPart.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class DutyEditor;
class ScheduleImportDialog;
struct RotaSource;
class DutyList;
class ListBox;
class QAction;
class QStatusBar;
struct PrintDetails;
struct ScheduleRow;
struct Settings;

// The schedule commands of the menu "Dyżur": "Importuj harmonogram…"
// (importScheduleAction: a CSV file, or a rota as published in a text file,
// a web page or a spreadsheet), "Wklej harmonogram…" (pasteScheduleAction:
// a rota from the clipboard), "Eksportuj harmonogram…"
// (exportScheduleAction), "Ułóż harmonogram…" (composeRotaAction, the rota),
// "Drukuj harmonogram…" (printScheduleAction), "Zapisz harmonogram jako
// PDF…" (saveSchedulePdfAction) and the notice for the door, "Drukuj
// informację dla pacjentów…" (printNoticeAction). What a command did is told
// for a while in the status bar.
class ScheduleCommands : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        QAction *importScheduleAction = nullptr;
        QAction *pasteScheduleAction = nullptr;
        QAction *exportScheduleAction = nullptr;
        QAction *composeRotaAction = nullptr;
        QAction *printScheduleAction = nullptr;
        QAction *saveSchedulePdfAction = nullptr;
        QAction *printNoticeAction = nullptr;
        ListBox *dutyList = nullptr;
        QStatusBar *statusBar = nullptr;
    };

    // `editor` shows the selected duty anew after a change and must outlive
    // the part.
    ScheduleCommands(const WindowContext &context, const Controls &controls, DutyEditor &editor);

    void importSchedule();
    void pasteSchedule();
    void exportSchedule();
    void composeRota();
    void printSchedule();
    void saveSchedulePdf();
    void printNotice();

private:
    const Settings &settings() const;
    // What the printed schedule and the notice tell beside the names: the
    // telephones and the duty hours.
    PrintDetails printDetails() const;
    DutyList &duties() const;
    // Shows the rows of a schedule in the preview under `title` and, when
    // the user confirms with `confirmText`, adds them to the duty list;
    // false when the preview was cancelled.
    // `extend` adds to the preview before it shows (a rota's panel).
    bool previewAndAddSchedule(std::vector<ScheduleRow> rows, const QString &title, const QString &confirmText,
                               const std::function<void(ScheduleImportDialog &)> &extend = {});
    // Reads a rota from `source` on a thread of its own, previews it, and
    // adds its duties, pharmacies and telephones once confirmed.
    void importRota(RotaSource source, const QString &title);
    // Gives the pharmacies these numbers (by list name) and writes telefony.txt.
    void addTelephones(const std::map<QByteArray, QString> &numbers);

    Controls m_controls;
    DutyEditor &m_editor;
    // Where the file dialog opens: the list folder, then the folder of the
    // last file chosen.
    QString m_folder;
};
