#pragma once

// Answers for the modal dialogs that a command opens one after another (a
// file dialog, then a preview ...): each answer waits for the modal window
// of its name, so several can be set up before the command runs.

#include <QString>

#include <functional>

class QWidget;

namespace GuiTest {

// Runs `answer` once on the modal window named `objectName` as soon as it is
// the active modal window (looked for every few milliseconds from a timer,
// which runs in the modal window's own event loop). When none appears within
// `timeoutMs`, the active modal window, if any, is closed so that the test
// does not hang, and `*missed` (when given) is set. The answers of one test
// end with forgetModalAnswers().
void answerModal(const QString &objectName, std::function<void(QWidget *modal)> answer, bool *missed = nullptr,
                 int timeoutMs = 10000);

// Answers Qt's file dialog ("scheduleFileDialog") by typing `path` into its
// name field and pressing Enter, as a user types a whole path; an empty
// `path` presses Escape instead.
void answerFileDialog(const QString &path, bool *missed = nullptr);

// What the shared confirmation (ConfirmDialog) showed when it was answered,
// and why its question could not be read whole (empty when it could).
struct Confirmation
{
    bool shown = false;
    QString caption;
    QString question;
    QString field;
    QString unreadable;
};

// Answers the next modal dialog, the shared confirmation, with `step`: the
// name of a button to click or "escape"; records in `asked` what it showed.
void answerConfirmation(Confirmation &asked, const QString &step);

// Drops every answer still waiting, so that none reaches a later test.
void forgetModalAnswers();

} // namespace GuiTest
