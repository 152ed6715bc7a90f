// The program as the desktop runs it, with its settings file and lists in the
// folder named on the command line instead of their fixed places, and the
// system clock. For tests that need the whole process: signals from the
// system, exit codes.
//
//   orvanta_in_folder FOLDER

#include "sending/Clock.h"
#include "ui/process/Application.h"
#include "ui/process/ProcessEnd.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    int status = 0;
    {
        QApplication app(argc, argv);
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        SystemClock clock;
        status = RunOrvanta({folder.filePath(QStringLiteral("apteka.ini")), folder.path(), QString()}, clock);
    }
    return endProcess(status);
}
