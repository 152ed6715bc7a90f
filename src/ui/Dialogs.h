#pragma once

class MainWindow;

// Creates the program's eight dialogs in their fixed order
// (AddPharmacyDialog, EditPharmacyDialog, ConfirmDialog, BoardTextDialog,
// SaveChangesDialog, AboutDialog, SendProgressDialog, SettingsDialog),
// hidden, as children of `mainWindow`, and hands them to it
// (MainWindow::setDialogs). Called once, after the main window has been
// created.
void createDialogs(MainWindow &mainWindow);
