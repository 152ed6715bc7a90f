#pragma once

#include <QObject>
#include <QString>

class AboutDialog;
class AddPharmacyDialog;
class BoardTextDialog;
class Clock;
class ConfirmDialog;
class EditPharmacyDialog;
class ListStore;
class SaveChangesDialog;
class SendProgressDialog;
class SettingsDialog;
class SettingsStore;
class QWidget;

// The dialogs the program creates after the main window (ui/Dialogs.h); they
// are children of the main window and live as long as it does.
struct WindowDialogs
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

// What every part of the main window shares: the program's clock, the
// settings and the lists, the window (parent of the part, of its dialogs and
// boxes) and the dialogs. All of it outlives the parts.
struct WindowContext
{
    Clock &clock;
    SettingsStore &settings;
    ListStore &lists;
    QWidget *window;
    // The window's dialogs, filled in once they are made.
    const WindowDialogs &dialogs;
};

// A part of the main window: a child of the window that drives some of its
// controls (named in the part's Controls) and keeps the state that goes with
// them. A part reports what went wrong by `failed` (the window shows it in
// its error box) and never reaches the window itself.
class WindowPart : public QObject
{
    Q_OBJECT

public:
    explicit WindowPart(const WindowContext &context);

signals:
    // The text for the window's error box.
    void failed(const QString &message);

protected:
    // Writes an integer settings key; false (after `failed`) when refused.
    bool writeSetting(const char *section, const char *key, qint32 value);

    const WindowContext &context() const { return m_context; }

private:
    const WindowContext &m_context;
};
