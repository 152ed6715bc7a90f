/*
 * Creates the dialogs up front and passes them to the main window in one WindowDialogs, so that
 * they are kept for reuse.
 */
#include "ui/Dialogs.h"

#include "ui/settings/AboutDialog.h"
#include "ui/pharmacies/AddPharmacyDialog.h"
#include "ui/sending/BoardTextDialog.h"
#include "ui/controls/ConfirmDialog.h"
#include "ui/pharmacies/EditPharmacyDialog.h"
#include "ui/MainWindow.h"
#include "ui/duties/SaveChangesDialog.h"
#include "ui/sending/SendProgressDialog.h"
#include "ui/settings/SettingsDialog.h"

void createDialogs(MainWindow &mainWindow)
{
    // Holds plain pointers: the main window, as the parent, deletes the dialogs, so nothing here
    // or in a holder of the struct may delete them too.
    WindowDialogs dialogs;
    dialogs.addPharmacy = new AddPharmacyDialog(&mainWindow);
    dialogs.editPharmacy = new EditPharmacyDialog(&mainWindow);
    dialogs.confirm = new ConfirmDialog(&mainWindow);
    dialogs.boardText = new BoardTextDialog(&mainWindow);
    dialogs.saveChanges = new SaveChangesDialog(&mainWindow);
    dialogs.about = new AboutDialog(&mainWindow);
    dialogs.sendProgress = new SendProgressDialog(&mainWindow);
    dialogs.settings = new SettingsDialog(&mainWindow);
    // Comes last, once every pointer set above is filled in.
    mainWindow.setDialogs(dialogs);
}
