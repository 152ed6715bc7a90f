#include "model/settings/SettingsLocation.h"
#include "sending/Clock.h"
#include "ui/process/Application.h"
#include "ui/process/ProcessEnd.h"
#include "ui/process/QtTranslation.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    int status = 0;
    {
        QApplication app(argc, argv);
        installQtTranslation(app);
        SystemClock clock;

        // The settings file has one place per computer; the lists are kept
        // in the folder the program is started in; the guide comes with the
        // program.
        status = RunOrvanta({settingsFilePath(), QDir::currentPath(), QCoreApplication::applicationDirPath()},
                            clock);
    }
    return endProcess(status);
}
