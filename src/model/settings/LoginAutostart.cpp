/*
 * Switches the start at login on and off by storing or deleting one per-user record, whose
 * presence alone is the state. Outside Windows the record is a desktop entry file under the
 * configuration folder; on Windows it is a registry value, and isOn, turnOn and turnOff have a
 * second version that does not use the folder. The object keeps no on/off flag, so isOn looks the
 * record up again at each call.
 */
#include "model/settings/LoginAutostart.h"

#include "model/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

// The escapes of a string value in a desktop entry.
QString escapedValue(const QString &text)
{
    // Building a new text one character at a time keeps an added backslash from being escaped
    // again.
    QString escaped;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        default: escaped += ch;
        }
    }
    return escaped;
}

// One argument of Exec=: in double quotes, with '"', '`', '$' and '\'
// escaped by a backslash and '%' doubled (it starts field codes); the whole
// value then takes the string escapes, which double each backslash again.
QString execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : argument) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        if (ch == u'%')
            quoted += u'%';
        quoted += ch;
    }
    return quoted + u'"';
}

#ifdef Q_OS_WIN
const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRunValue = QStringLiteral("Orvanta");
#endif

} // namespace

LoginAutostart::LoginAutostart(QString configFolder)
    : m_configFolder(std::move(configFolder))
{
}

QString LoginAutostart::configFolderFrom(const QString &xdgConfigHome, const QString &home)
{
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return xdgConfigHome;
    return QDir(home).filePath(QStringLiteral(".config"));
}

QString LoginAutostart::userConfigFolder()
{
    // An unset variable arrives as an empty string, which configFolderFrom answers with the
    // .config folder.
    return configFolderFrom(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
}

QString LoginAutostart::entryPath() const
{
    return QDir(m_configFolder).filePath(QStringLiteral("autostart/orvanta.desktop"));
}

QByteArray LoginAutostart::desktopEntry(const QString &program, const QString &listsFolder)
{
    // The order of the two escapes matters: execArgument quotes first, then escapedValue doubles
    // the backslashes it added, so /opt/a$b is stored as "/opt/a\\$b". The folder in Path= takes
    // the string escapes but no quotes. Both values go in through a single arg() call, so a "%2"
    // inside the program's path is not taken for a placeholder.
    const QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tablica dyżurów\n"
        "Comment=Codzienne wysyłanie dyżuru na tablicę po zalogowaniu\n"
        "Exec=%1\n"
        "Path=%2\n"
        "Icon=orvanta\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n")
        .arg(escapedValue(execArgument(QDir::toNativeSeparators(program))),
             escapedValue(QDir::toNativeSeparators(listsFolder)));
    return text.toUtf8();
}

#ifndef Q_OS_WIN

bool LoginAutostart::isOn() const
{
    // The contents are not read, so an entry that names another program still counts as on.
    return QFileInfo::exists(entryPath());
}

FileResult LoginAutostart::turnOn(const QString &program, const QString &listsFolder) const
{
    const QString path = entryPath();
    const QString folder = QFileInfo(path).path();
    // mkpath also succeeds when the folder is already there, so turning on twice works.
    if (!QDir().mkpath(folder))
        return FileResult::failure(messageWithPath("Cannot create folder", folder));
    return writeFileSafely(path, desktopEntry(program, listsFolder));
}

FileResult LoginAutostart::turnOff() const
{
    const QString path = entryPath();
    // exists() follows symbolic links and is false for a link whose target is gone. Without the
    // isSymLink() test such a link would stay in place while success is reported.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return FileResult::success();
    if (!QFile::remove(path))
        return FileResult::failure(messageWithPath("Cannot remove file", path));
    return FileResult::success();
}

#else

// The Run value starts the program through "start /d", which sets the
// folder it starts in: the lists live in the folder the program runs in.
bool LoginAutostart::isOn() const
{
    return QSettings(kRunKey, QSettings::NativeFormat).contains(kRunValue);
}

FileResult LoginAutostart::turnOn(const QString &program, const QString &listsFolder) const
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    // "start" takes a first quoted argument as the window title; the empty pair of quotes fills
    // that place so that no path is mistaken for it.
    run.setValue(kRunValue, QStringLiteral("cmd.exe /c start \"\" /d \"%1\" \"%2\"")
                                .arg(QDir::toNativeSeparators(listsFolder),
                                     QDir::toNativeSeparators(program)));
    // setValue() returns no result, so sync() has to come before status() for a failed write to
    // show up there.
    run.sync();
    if (run.status() != QSettings::NoError)
        return FileResult::failure(messageWithPath("Cannot write", kRunKey));
    return FileResult::success();
}

FileResult LoginAutostart::turnOff() const
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    run.remove(kRunValue);
    run.sync();
    if (run.status() != QSettings::NoError)
        return FileResult::failure(messageWithPath("Cannot write", kRunKey));
    return FileResult::success();
}

#endif
