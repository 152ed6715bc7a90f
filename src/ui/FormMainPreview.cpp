// The main window's board preview.

#include "ui/FormMain.h"

void TFormMain::connectPreviewHandlers()
{
}
