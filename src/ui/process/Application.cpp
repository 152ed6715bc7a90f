#include "ui/process/Application.h"

#include "ui/Dialogs.h"
#include "ui/process/SingleInstance.h"
#include "ui/process/TerminationSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

constexpr int kAlreadyRunningExitCode = 3;

// A second copy on this computer: says so (in a box with the information
// icon, since nothing has failed, and on the standard error output for a
// start from a terminal) and gives the exit code. Nothing
// has been read or written, and the port has not been touched.
int reportAlreadyRunning(TerminationSignals &termination)
{
    const QString message = QStringLiteral("Program Orvanta jest już uruchomiony na tym komputerze.");
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Orvanta"), message, QMessageBox::Ok);
    // The system ending the program answers the box too.
    QObject::connect(&termination, &TerminationSignals::received, &box, &QMessageBox::reject);
    box.exec();
    return kAlreadyRunningExitCode;
}

// Brings the window to the front, as when the user clicks its entry.
void bringToFront(QWidget &window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int RunOrvanta(const MainWindow::Files &files, Clock &clock)
{
    // Before the window, so that a shutdown that comes during start-up is
    // already handled as one.
    TerminationSignals termination;

    // One copy per computer; the lock lives beside the settings file. When it
    // cannot be made at all, the program runs as it always did.
    SingleInstance instance(QFileInfo(files.settingsFile).absolutePath());
    if (instance.acquire() == SingleInstance::Outcome::AlreadyRunning) {
        instance.askRunningCopyToShow();
        return reportAlreadyRunning(termination);
    }

    // The main window first, so that it is the application's main window and
    // its start-up runs before any dialog exists; it shows itself as soon as
    // it is built. Then the dialogs, which live as long as it does.
    MainWindow mainWindow(files, clock);
    QObject::connect(&termination, &TerminationSignals::received, &mainWindow,
                     &MainWindow::endAtSystemRequest);
    QObject::connect(&instance, &SingleInstance::showRequested, &mainWindow,
                     [&mainWindow] { bringToFront(mainWindow); });
    mainWindow.show();
    createDialogs(mainWindow);
    if (const QString note = instance.lockNote(); !note.isEmpty())
        mainWindow.showNote(note);

    return QApplication::exec();
}
