#include "model/SettingsLocation.h"
#include "sending/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FormMain.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SystemClock clock;

    // The main window first, so that it is the application's main window and
    // its start-up runs before any dialog exists; it shows itself as soon as
    // it is built. Then the dialogs, which live as long as it does.
    // The settings file has one place per computer; the lists are kept in
    // the folder the program is started in.
    const TFormMain::Files files{settingsFilePath(), QDir::currentPath()};
    TFormMain formMain(files, clock);
    formMain.show();
    createDialogs(formMain);

    return app.exec();
}
