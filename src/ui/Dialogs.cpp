#include "ui/Dialogs.h"

#include "ui/About.h"
#include "ui/FormMain.h"
#include "ui/FormModyfikuj.h"
#include "ui/FormProcent.h"
#include "ui/Formdodaj.h"
#include "ui/PotwZapis.h"
#include "ui/Potwierdz.h"
#include "ui/Ustawienia.h"
#include "ui/WyslijTekst.h"

void createDialogs(TFormMain &mainWindow)
{
    TFormMain::Dialogs dialogs;
    dialogs.Formdodaj = new TFormdodaj(&mainWindow);
    dialogs.FormModyfikuj = new TFormModyfikuj(&mainWindow);
    dialogs.Potwierdz = new TPotwierdz(&mainWindow);
    dialogs.WyslijTekst = new TWyslijTekst(&mainWindow);
    dialogs.PotwZapis = new TPotwZapis(&mainWindow);
    dialogs.About = new TAbout(&mainWindow);
    dialogs.FormProcent = new TFormProcent(&mainWindow);
    dialogs.Ustawienia = new TUstawienia(&mainWindow);
    mainWindow.setDialogs(dialogs);
}
