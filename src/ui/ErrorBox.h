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

// The text as the box shows it: a full stop is appended when the text is not
// empty and its last character's code is above that of '.' (so a text ending
// in ')', '!' or '.' gets none, one ending in a letter, a digit or '?' gets one).
QString withFullStop(const QString &message);

// Shows the box over `parent` (may be null) and returns it, already visible.
QMessageBox *showErrorBox(QWidget *parent, const QString &message);
