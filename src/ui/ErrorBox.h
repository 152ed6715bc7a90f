#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The application's standard error box: the critical icon, the title
// "Orvanta", the message with a full stop added by withFullStop() and one OK
// button.
//
// The box is application modal but shown without a nested event loop: the
// call returns at once, timers and a running transmission go on, and several
// boxes may stand at the same time. Each box deletes itself when closed. Its
// objectName is kErrorBoxName, so that it can be found among the windows.

inline constexpr const char *kErrorBoxName = "ErrorBox";

// The text as the box shows it: every line that does not end in a full stop
// gets one (an error and the advice under it are sentences of their own).
// Empty lines stay empty.
QString withFullStop(const QString &message);

// Shows the box over `parent` (may be null) and returns it, already visible.
QMessageBox *showErrorBox(QWidget *parent, const QString &message);
