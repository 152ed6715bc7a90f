/*
 * Ties one file to the settings read from it; before load() runs, the settings hold the struct's
 * defaults.
 */
#include "model/settings/SettingsStore.h"

SettingsStore::SettingsStore(const QString &path)
    : m_ini(path)
{
}

void SettingsStore::load()
{
    m_settings = loadSettings(m_ini);
}

FileResult SettingsStore::write(const char *section, const char *key, qint32 value)
{
    return m_ini.writeInteger(section, key, value);
}
