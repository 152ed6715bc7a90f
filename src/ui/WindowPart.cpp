/*
 * Ties a part's lifetime to the context's window, its QObject parent, and turns a refused settings
 * write into both a failed() signal and a false result.
 */
#include "ui/WindowPart.h"

#include "model/settings/SettingsStore.h"

#include <QWidget>

WindowPart::WindowPart(const WindowContext &context)
    : QObject(context.window)
    , m_context(context)
{
}

bool WindowPart::writeSetting(const char *section, const char *key, qint32 value)
{
    const FileResult result = m_context.settings.write(section, key, value);
    if (!result.ok())
        emit failed(result.text());
    return result.ok();
}
