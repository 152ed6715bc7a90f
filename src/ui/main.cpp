#include "sending/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FormMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SystemClock clock;

    // The main window first, so that it is the application's main window and
    // its start-up runs before any dialog exists; it shows itself as soon as
    // it is built. Then the dialogs, which live as long as it does.
    TFormMain formMain(clock);
    formMain.show();
    createDialogs(formMain);

    return app.exec();
}
