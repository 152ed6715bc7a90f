#pragma once

#include "model/files/FileResult.h"

#include <QByteArray>
#include <QString>

// Starting the program when the user logs in, so that the daily send is
// made even when nobody remembers to start it ("Uruchamiaj przy logowaniu").
//
// Linux and other XDG desktops: the entry orvanta.desktop in the autostart
// folder of the user's configuration folder, which starts the program in the
// folder of the lists. Windows: the value "Orvanta" of
// HKCU\Software\Microsoft\Windows\CurrentVersion\Run (the configuration
// folder plays no part there).
class LoginAutostart
{
public:
    // `configFolder`: the user's configuration folder (userConfigFolder(), or
    // a temporary folder in tests).
    explicit LoginAutostart(QString configFolder);

    // The configuration folder by the XDG rules: $XDG_CONFIG_HOME when it is
    // an absolute path, else ~/.config (an unset, empty or relative value is
    // ignored).
    static QString configFolderFrom(const QString &xdgConfigHome, const QString &home);
    // The same for this process's environment and home folder.
    static QString userConfigFolder();

    // <configFolder>/autostart/orvanta.desktop
    QString entryPath() const;

    // Whether the entry exists: the menu item's check mark.
    bool isOn() const;

    // Writes the entry (through the safe writer, making the autostart folder
    // when missing): `program` is the executable's absolute path, started in
    // `listsFolder`. Writing it again replaces it.
    FileResult turnOn(const QString &program, const QString &listsFolder) const;

    // Removes the entry; one that does not exist is already off.
    FileResult turnOff() const;

    // The desktop entry's text (UTF-8): the program quoted for Exec= the way
    // desktop launchers read it (inside double quotes, with the characters
    // ", `, $ and the backslash escaped and % doubled), the folder in Path=.
    static QByteArray desktopEntry(const QString &program, const QString &listsFolder);

private:
    QString m_configFolder;
};
