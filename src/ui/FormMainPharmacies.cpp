// The main window's pharmacy list commands and building a duty by dragging
// pharmacies into the slots.

#include "ui/FormMain.h"

void TFormMain::connectPharmacyHandlers()
{
}
