// The main window's duty list commands and the date field.

#include "ui/FormMain.h"

void TFormMain::connectDutyListHandlers()
{
}
