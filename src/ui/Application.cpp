#include "ui/Application.h"

#include "ui/Dialogs.h"
#include "ui/TerminationSignals.h"

#include <QApplication>

int RunOrvanta(const MainWindow::Files &files, Clock &clock)
{
    // Before the window, so that a shutdown that comes during start-up is
    // already handled as one.
    TerminationSignals termination;

    // The main window first, so that it is the application's main window and
    // its start-up runs before any dialog exists; it shows itself as soon as
    // it is built. Then the dialogs, which live as long as it does.
    MainWindow mainWindow(files, clock);
    QObject::connect(&termination, &TerminationSignals::received, &mainWindow,
                     &MainWindow::endAtSystemRequest);
    mainWindow.show();
    createDialogs(mainWindow);

    return QApplication::exec();
}
