/*
 * Works out the path of the settings file and prepares its folder. settingsFilePath chooses the
 * folder and, on Windows, an older file to take over; prepareSettingsFile does the disk work and
 * returns the path even when a step fails.
 */
#include "model/settings/SettingsLocation.h"

#include "model/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kFileName[] = "apteka.ini";

} // namespace

QString settingsFolder()
{
#ifdef Q_OS_WIN
    const QString programData = qEnvironmentVariable("ProgramData", QStringLiteral("C:/ProgramData"));
    return QDir(QDir::fromNativeSeparators(programData)).filePath(QStringLiteral("Orvanta"));
#else
    return QStringLiteral("/var/lib/orvanta");
#endif
}

QString prepareSettingsFile(const QString &folder, const QString &takeOverFrom)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QLatin1String(kFileName));
    // An existing settings file is left alone, so the older one cannot overwrite newer settings.
    if (!takeOverFrom.isEmpty() && !QFileInfo::exists(path) && QFileInfo(takeOverFrom).isFile()) {
        QFile old(takeOverFrom);
        if (old.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = old.readAll();
            // A partly read file must not be stored: it would then exist and stop a later start
            // from copying the whole one.
            if (old.error() == QFileDevice::NoError)
                (void)writeFileSafely(path, bytes); // without it the defaults apply
        }
    }
    return path;
}

QString settingsFilePath()
{
#ifdef Q_OS_WIN
    const QString windows = QDir::fromNativeSeparators(qEnvironmentVariable("WINDIR"));
    // With WINDIR unset the path stays empty, which turns the copy off; QDir would take an empty
    // folder as the current one.
    const QString legacy = windows.isEmpty() ? QString() : QDir(windows).filePath(QLatin1String(kFileName));
    return prepareSettingsFile(settingsFolder(), legacy);
#else
    return prepareSettingsFile(settingsFolder(), QString());
#endif
}
