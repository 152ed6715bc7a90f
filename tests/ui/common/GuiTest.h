#pragma once

// Helpers shared by the window tests (Qt Test, offscreen platform).

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class QLabel;
class QWidget;

namespace GuiTest {

// Text for a failed look-up: what was searched for, and where.
QString missing(const char *type, const QString &name, const QObject *root);

// Triggers the action `name` under `root`; false, with a warning, when there
// is no such action or it is disabled.
bool trigger(const QObject *root, const QString &name);

// Clicks the button `name` under `root` with the left mouse button; false,
// with a warning, when there is no such button.
bool click(const QObject *root, const QString &name);

// Types `text` into `field` key by key, as the keyboard would (characters
// outside ASCII included).
void typeText(QWidget *field, const QString &text);

// Shows `window`, makes it the active window and waits until it is.
bool showActive(QWidget *window);

// Why a person could not read all of `label` as it is now on the screen: not
// shown, no room, reaching past its window, partly covered, or its text cut
// at the right or at the bottom. Empty when the whole text can be read.
// Reading a label's text() says nothing of that.
QString unreadable(const QLabel *label);

// Runs `answer` on the next modal window as soon as one is active: the
// current modal window is looked for every few milliseconds from a timer,
// which runs inside the modal window's own event loop. Gives up with a
// warning after `timeoutMs`.
void answerNextModal(std::function<void(QWidget *modal)> answer, int timeoutMs = 5000);

// The texts of the error boxes now open (ErrorBox.h), which are closed; in
// no particular order.
QStringList closeErrorBoxes();

// A temporary folder that is the current directory for the lifetime of the
// object; the previous current directory is restored afterwards.
class WorkDir
{
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir &) = delete;
    WorkDir &operator=(const WorkDir &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace GuiTest

// Declares `var` as the descendant of `root` of class `Type` named `name`,
// and ends the test function with a failure naming what is missing when there
// is none.
#define GUI_FIND(Type, var, root, name)                                                        \
    Type *var = (root)->findChild<Type *>(name);                                               \
    QVERIFY2(var != nullptr, qPrintable(GuiTest::missing(#Type, name, root)))
