// The main window's "Uruchamiaj przy logowaniu": the program starts with the
// user's session, so that the daily send is made even when nobody starts it.

#include "ui/MainWindow.h"

#include "sending/LoginAutostart.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>

namespace {

// Read anew at each use: the entry may be made or removed outside the program.
LoginAutostart userAutostart()
{
    return LoginAutostart(LoginAutostart::userConfigFolder());
}

} // namespace

void MainWindow::connectAutostartHandlers()
{
    connect(ui->loginAutostartAction, &QAction::triggered, this,
            [this](bool on) { setLoginAutostart(on); });
    connect(ui->settingsMenu, &QMenu::aboutToShow, this, [this] { markLoginAutostart(); });
    markLoginAutostart();
}

void MainWindow::markLoginAutostart()
{
    ui->loginAutostartAction->setChecked(userAutostart().isOn());
}

// The program as it runs now, started in the folder of the lists, as the
// desktop entry of the package starts it.
void MainWindow::setLoginAutostart(bool on)
{
    const LoginAutostart autostart = userAutostart();
    const FileResult result = on ? autostart.turnOn(QCoreApplication::applicationFilePath(),
                                                    m_files.listFolder)
                                 : autostart.turnOff();
    if (!result.ok())
        showError(result.text());
    ui->loginAutostartAction->setChecked(autostart.isOn());
}
