/*
 * Drives widgets as a user would and reports what it could not do through return values and
 * warnings. Look-ups go by object name, and missing() words the failed ones. A modal window opened
 * with exec() blocks its caller, so answerNextModal() has to be called before the command that
 * opens it; a chain of single-shot timers then finds the window from inside its event loop.
 * WorkDir changes the current directory of the whole process, so two that overlap must end in
 * reverse order.
 */
#include "common/GuiTest.h"

#include "ui/controls/ErrorBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace GuiTest {

QString missing(const char *type, const QString &name, const QObject *root)
{
    return QStringLiteral("no %1 named \"%2\" under \"%3\"")
        .arg(QLatin1String(type), name, root ? root->objectName() : QStringLiteral("(null)"));
}

// A disabled action ignores trigger() silently, hence the check beforehand. If the action opens a
// modal window with exec(), this returns only after that window has closed.
bool trigger(const QObject *root, const QString &name)
{
    auto *action = root->findChild<QAction *>(name);
    if (!action || !action->isEnabled()) {
        qWarning("%s", qPrintable(action ? name + QStringLiteral(" is disabled")
                                         : missing("QAction", name, root)));
        return false;
    }
    action->trigger();
    return true;
}

// True means that the button was found and the click sent; unlike trigger(), this does not look at
// whether it is enabled.
bool click(const QObject *root, const QString &name)
{
    auto *button = root->findChild<QAbstractButton *>(name);
    if (!button) {
        qWarning("%s", qPrintable(missing("QAbstractButton", name, root)));
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void typeText(QWidget *field, const QString &text)
{
    for (QChar ch : text) {
        // Qt's key codes for Latin letters are those of the capitals, so 'a' (0x61) becomes
        // Qt::Key_A (0x41). The character itself travels as the event's text, which keeps its case
        // and any accent.
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, key, QString(ch), Qt::NoModifier);
    }
}

QString unreadable(const QLabel *label)
{
    if (!label)
        return QStringLiteral("no label");
    const QString name = label->objectName();
    if (!label->isVisible())
        return name + QStringLiteral(" is not shown");
    // contentsRect() leaves out the frame but not QLabel's own margin: contents 100 px wide with a
    // margin of 4 leave 92 px for text.
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (area.width() <= 0 || area.height() <= 0)
        return name + QStringLiteral(" has no room");
    const QRect onWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    if (!label->window()->rect().contains(onWindow))
        return name + QStringLiteral(" reaches past its window");
    // visibleRegion() is in the label's own coordinates, so a label shown whole gives exactly
    // rect(); a parent that cuts 5 px off the right gives a narrower rectangle.
    if (label->visibleRegion().boundingRect() != label->rect())
        return name + QStringLiteral(" is partly covered or cut by its parent");
    // Measured from the top left, as QLabel measures itself: centring would
    // only add rounding.
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Wrapped text is held to the real width and so overflows downwards: three lines of 16 px need
    // 48 px and fail in an area 40 px high. Text without wrapping gets practically unlimited
    // width, so its full length shows up in the width check.
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->wordWrap() ? area.width() : 100000, 100000), flags, label->text());
    if (needed.width() > area.width())
        return QStringLiteral("%1 cuts its text at the right (%2 px wide, needs %3)")
            .arg(name).arg(area.width()).arg(needed.width());
    if (needed.height() > area.height())
        return QStringLiteral("%1 cuts its text at the bottom (%2 px high, needs %3)")
            .arg(name).arg(area.height()).arg(needed.height());
    return {};
}

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

namespace {

// A modal window is answered once it is the active window, so that the
// focus it gives its first field has arrived (on a loaded machine that comes
// a little after the window shows); one that shows but is not activated
// within a second is answered all the same.
constexpr qint64 kActivationWaitMs = 1000;

void pollForModal(std::function<void(QWidget *)> answer, std::shared_ptr<QElapsedTimer> since,
                  int timeoutMs, std::shared_ptr<QElapsedTimer> shown = {})
{
    // Each shot checks once and queues the next, so waiting never blocks the event loop. The
    // lambda is mutable so that `answer` can be moved on to the next shot.
    QTimer::singleShot(10, [answer = std::move(answer), since, timeoutMs, shown]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // The second clock starts at the first sight of a visible modal window and is passed
            // along the chain. While one is visible `timeoutMs` no longer counts: a window first
            // seen after 4990 of 5000 ms still gets its full second to become active.
            if (!shown) {
                shown = std::make_shared<QElapsedTimer>();
                shown->start();
            }
            if (modal->isActiveWindow() || shown->hasExpired(kActivationWaitMs)) {
                answer(modal);
                return;
            }
        } else if (since->hasExpired(timeoutMs)) {
            qWarning("no modal window appeared within %d ms", timeoutMs);
            return;
        }
        pollForModal(std::move(answer), since, timeoutMs, shown);
    });
}

} // namespace

void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    pollForModal(std::move(answer), since, timeoutMs);
}

QStringList closeErrorBoxes()
{
    QStringList texts;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        // Hidden boxes are passed over, so one closed earlier is not reported again. The text is
        // read before close(), since a box may be set to delete itself on closing.
        if (box && box->objectName() == QLatin1String(kErrorBoxName) && box->isVisible()) {
            texts << box->text();
            box->close();
        }
    }
    return texts;
}

WorkDir::WorkDir()
    : m_previous(QDir::currentPath())
{
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

// The body runs before m_dir is destroyed, so the process has left the folder by the time it is
// removed; Windows refuses to delete a current directory.
WorkDir::~WorkDir()
{
    QDir::setCurrent(m_previous);
}

} // namespace GuiTest
