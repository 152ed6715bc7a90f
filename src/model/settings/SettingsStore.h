#pragma once

#include "model/files/FileResult.h"
#include "model/settings/IniFile.h"
#include "model/settings/Settings.h"

// The settings file apteka.ini and the settings the program runs with: read
// once at start-up (load), then changed by the commands, each change written
// to the file at once (write). The file is read anew wherever the program
// reads a text of its own from it (the own-duty text, ini()).
class SettingsStore
{
public:
    explicit SettingsStore(const QString &path);

    // Reads the settings from the file; missing or unreadable keys take their
    // defaults (model/settings/Settings.h).
    void load();

    const Settings &settings() const { return m_settings; }
    Settings &settings() { return m_settings; }

    // The file itself, for the keys the settings above do not hold.
    IniFile &ini() { return m_ini; }
    const IniFile &ini() const { return m_ini; }
    const QString &path() const { return m_ini.path(); }

    // Writes one integer key; the settings in memory are the caller's to
    // change.
    FileResult write(const char *section, const char *key, qint32 value);

private:
    IniFile m_ini;
    Settings m_settings;
};
