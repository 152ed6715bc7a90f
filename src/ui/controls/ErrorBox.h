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
//
// A note (showNoteBox) is the same box with the information icon: for what
// the user should know but is no failure (another copy already runs, a
// damaged send log was set aside and a new one made).

inline constexpr const char *kErrorBoxName = "ErrorBox";

// The text as the box shows it: every line that does not end in a full stop
// gets one (an error and the advice under it are sentences of their own).
// Empty lines stay empty.
QString withFullStop(const QString &message);

// Shows the box over `parent` (may be null) and returns it, already visible.
QMessageBox *showErrorBox(QWidget *parent, const QString &message);

// Shows a note over `parent` (may be null) and returns it, already visible.
QMessageBox *showNoteBox(QWidget *parent, const QString &message);
