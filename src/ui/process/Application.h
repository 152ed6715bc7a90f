#pragma once

#include "ui/MainWindow.h"

class Clock;

// Runs the program until it ends: the main window with its start-up, the
// dialogs, and the system's requests to end it (which end it as closing
// does, without the questions). Returns the application's exit code.
// The QApplication must exist.
int RunOrvanta(const MainWindow::Files &files, Clock &clock);
