#include "model/SettingsLocation.h"
#include "sending/Clock.h"
#include "ui/Application.h"
#include "ui/QtTranslation.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installQtTranslation(app);
    SystemClock clock;

    // The settings file has one place per computer; the lists are kept in
    // the folder the program is started in.
    return RunOrvanta({settingsFilePath(), QDir::currentPath()}, clock);
}
