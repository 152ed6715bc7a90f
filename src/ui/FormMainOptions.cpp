// The main window's menus "Ustawienia" and "Pomoc".

#include "ui/FormMain.h"

void TFormMain::connectOptionHandlers()
{
}
