#pragma once

class TFormMain;

// Creates the program's eight dialogs in their fixed order (Formdodaj,
// FormModyfikuj, Potwierdz, WyslijTekst, PotwZapis, About, FormProcent,
// Ustawienia), hidden, as children of `mainWindow`, and hands them to it
// (TFormMain::setDialogs). Called once, after the main window has been
// created.
void createDialogs(TFormMain &mainWindow);
