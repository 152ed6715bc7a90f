#include "ui/Dialogs.h"

#include "ui/AboutDialog.h"
#include "ui/AddPharmacyDialog.h"
#include "ui/BoardTextDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/EditPharmacyDialog.h"
#include "ui/MainWindow.h"
#include "ui/SaveChangesDialog.h"
#include "ui/SendProgressDialog.h"
#include "ui/SettingsDialog.h"

void createDialogs(MainWindow &mainWindow)
{
    WindowDialogs dialogs;
    dialogs.addPharmacy = new AddPharmacyDialog(&mainWindow);
    dialogs.editPharmacy = new EditPharmacyDialog(&mainWindow);
    dialogs.confirm = new ConfirmDialog(&mainWindow);
    dialogs.boardText = new BoardTextDialog(&mainWindow);
    dialogs.saveChanges = new SaveChangesDialog(&mainWindow);
    dialogs.about = new AboutDialog(&mainWindow);
    dialogs.sendProgress = new SendProgressDialog(&mainWindow);
    dialogs.settings = new SettingsDialog(&mainWindow);
    mainWindow.setDialogs(dialogs);
}
