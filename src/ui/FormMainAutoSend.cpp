// The main window's daily automatic send and the simulation.

#include "ui/FormMain.h"

void TFormMain::connectAutoSendHandlers()
{
}
