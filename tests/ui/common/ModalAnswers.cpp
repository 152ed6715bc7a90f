/*
 * Answers modal windows by object name from timers that run in those windows' own event loops.
 * answerModal() starts a chain of polls that shares one clock and carries the generation it began
 * in, so several chains can wait side by side for different names. forgetModalAnswers() raises the
 * shared counter, and older chains stop at their next shot. answerConfirmation() goes through
 * answerNextModal() instead: it takes whichever modal window comes first, and the counter does not
 * reach it.
 */
#include "common/ModalAnswers.h"

#include "common/GuiTest.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

namespace GuiTest {

namespace {

// Answers belong to the generation they were set up in.
int g_generation = 0;

void poll(const QString &objectName, std::function<void(QWidget *)> answer, bool *missed,
          std::shared_ptr<QElapsedTimer> since, int timeoutMs, int generation)
{
    QTimer::singleShot(10, [=, answer = std::move(answer)]() mutable {
        // Checked before anything else, so an answer set up in generation 3 ends without touching
        // `missed` or its captures once the counter is 4; those may point into a test function
        // that has returned.
        if (generation != g_generation)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->objectName() == objectName) {
            answer(modal);
        } else if (since->hasExpired(timeoutMs)) {
            qWarning("no modal window \"%s\" appeared within %d ms", qPrintable(objectName), timeoutMs);
            if (missed)
                *missed = true;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        } else {
            poll(objectName, std::move(answer), missed, since, timeoutMs, generation);
        }
    });
}

} // namespace

void answerModal(const QString &objectName, std::function<void(QWidget *)> answer, bool *missed, int timeoutMs)
{
    // The clock starts here, not when the command runs, so the timeout must also cover the dialogs
    // answered earlier.
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    poll(objectName, std::move(answer), missed, since, timeoutMs, g_generation);
}

void forgetModalAnswers()
{
    ++g_generation;
}

void answerFileDialog(const QString &path, bool *missed)
{
    answerModal(
        QStringLiteral("scheduleFileDialog"),
        [path](QWidget *modal) {
            if (path.isEmpty()) {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                qWarning("the file dialog has no name field");
                static_cast<QDialog *>(modal)->reject();
                return;
            }
            name->setFocus();
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        },
        missed);
}

void answerConfirmation(Confirmation &asked, const QString &step)
{
    // `asked` is held by reference and must outlive the wait; `step` is copied.
    answerNextModal([&asked, step](QWidget *modal) {
        asked.shown = true;
        asked.caption = modal->windowTitle();
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("questionLabel"))) {
            asked.question = label->text();
            asked.unreadable = unreadable(label);
        }
        if (auto *field = modal->findChild<QLineEdit *>(QStringLiteral("subjectEdit")))
            asked.field = field->text();
        // Comes last because the key or click may close the dialog, after which its labels and
        // fields may be gone.
        if (step == QLatin1String("escape"))
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            click(modal, step);
    });
}

} // namespace GuiTest
