#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs `work` on a thread of its own and returns when it is done. Meanwhile
// the window's event loop goes on (the timers tick, the window repaints), and
// once the work has taken longer than a moment a progress bar with `label`
// stands over `parent` (a QProgressDialog named "backgroundWorkProgress").
// Keys and clicks wait until the work is done, so no command starts
// in the middle of it. `work` must not touch widgets.
void runInBackground(QWidget *parent, const QString &label, const std::function<void()> &work);
