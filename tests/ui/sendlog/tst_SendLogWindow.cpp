// "Dyżur → Dziennik wysyłek": the log window on a log of 100,000 rows, read
// as it scrolls and driven by its filter ("tylko błędy", a range of days),
// each row's lines and errors in full; and the window following the jobs the
// program runs. The board is a pseudo-terminal.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogModel.h"
#include "support/BoardFrames.h"
#include "support/Pty.h"
#include "support/SendLogRows.h"
#include "ui/MainWindow.h"
#include "ui/sendlog/SendLogWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

using GuiTest::Program;

namespace {

const QDateTime kNow(QDate(2024, 2, 15), QTime(12, 0));
constexpr int kRows = 100000;

// 100,000 jobs ten minutes apart up to 11:50 today, every 50th failed.
SendLogRows largeLog()
{
    return SendLogRows{kNow.addSecs(-600LL * kRows), kRows, 600, 50};
}

QString shown(const SendLogModel *model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

void fetchAll(SendLogModel *model)
{
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

} // namespace

class TestSendLogWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void largeLogIsReadAsItScrollsAndFiltered();
    void followsTheJobsAndOpensWithCtrlL();
    void saysWhenTheLogCannotBeUsed();
    void opensCentredClosesWithEscAndSaysWhenTheRangeIsBackwards();
    void typedDatesFilterAsTyped_data();
    void typedDatesFilterAsTyped();

private:
    // Starts the program with its board on `device`, the daily check stopped.
    MainWindow &start(const QString &device = QStringLiteral("/dev/null-no-board"));
    SendLogWindow *openLogWindow();
    // Starts the program over a log holding `log` and opens the log window.
    SendLogWindow *openWithLog(const SendLogRows &log);

    std::unique_ptr<Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestSendLogWindow::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

MainWindow &TestSendLogWindow::start(const QString &device)
{
    if (!m_program)
        m_program = std::make_unique<Program>(kNow, 1000);
    m_program->writeIni("[wyswietlacz]\r\nurzadzenie=" + device.toLocal8Bit()
                        + "\r\n[dyzur]\r\nostatni=2024-02-15\r\n");
    m_window = &m_program->start();
    m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"))->stop();
    return *m_window;
}

SendLogWindow *TestSendLogWindow::openLogWindow()
{
    if (!GuiTest::trigger(m_window, QStringLiteral("sendLogAction")))
        return nullptr;
    auto *window = m_window->findChild<SendLogWindow *>(QStringLiteral("SendLogWindow"));
    return window && window->isVisible() ? window : nullptr;
}

SendLogWindow *TestSendLogWindow::openWithLog(const SendLogRows &log)
{
    m_program = std::make_unique<Program>(kNow, 1000);
    if (!writeSendLogRows(m_program->path(QString()), log))
        return nullptr;
    start();
    return openLogWindow();
}

void TestSendLogWindow::largeLogIsReadAsItScrollsAndFiltered()
{
    const SendLogRows log = largeLog();
    SendLogWindow *window = openWithLog(log);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Dziennik wysyłek"));
    GUI_FIND(QTableView, table, window, QStringLiteral("sendLogTable"));
    SendLogModel *model = window->model();
    QCOMPARE(table->model(), model);

    // Newest first; only the first rows are read.
    QVERIFY(model->rowCount() > 0);
    QVERIFY2(model->rowCount() < kRows, qPrintable(QString::number(model->rowCount())));
    QVERIFY(model->canFetchMore(QModelIndex()));
    const SendRecord newest = log.row(kRows - 1);
    QCOMPARE(shown(model, 0, SendLogModel::TimeColumn), QStringLiteral("15.02.2024 11:50:00"));
    QCOMPARE(shown(model, 0, SendLogModel::KindColumn), jobKindName(newest.kind));
    QCOMPARE(shown(model, 0, SendLogModel::ResultColumn), QStringLiteral("2 z 14 linii nie wysłano"));
    QCOMPARE(shown(model, 1, SendLogModel::ResultColumn), QStringLiteral("bez błędów"));
    const int firstRead = model->rowCount();
    table->scrollToBottom();
    QTRY_VERIFY(model->rowCount() > firstRead);

    // The selected row's lines and errors in full.
    GUI_FIND(QPlainTextEdit, lines, window, QStringLiteral("linesText"));
    GUI_FIND(QPlainTextEdit, errors, window, QStringLiteral("errorsText"));
    table->setCurrentIndex(model->index(0, SendLogModel::LinesColumn));
    QCOMPARE(lines->toPlainText(), newest.lines.join(u'\n'));
    QCOMPARE(errors->toPlainText(), newest.errors.join(u'\n'));

    // Only failures: every 50th job.
    GUI_FIND(QCheckBox, onlyFailures, window, QStringLiteral("onlyFailuresCheck"));
    onlyFailures->click();
    QVERIFY(onlyFailures->isChecked());
    QVERIFY(lines->toPlainText().isEmpty()); // read anew, nothing selected
    QCOMPARE(shown(model, 1, SendLogModel::TimeColumn),
             log.row(kRows - 51).startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(model->recordAt(row).failedFrames > 0);

    // One day, with failures only and then every job of it.
    const QDate day(2023, 11, 3);
    int failedThatDay = 0;
    int jobsThatDay = 0;
    for (int i = 0; i < kRows; ++i) {
        const SendRecord job = log.row(i);
        if (job.startedAt.date() == day) {
            ++jobsThatDay;
            failedThatDay += job.failedFrames > 0 ? 1 : 0;
        }
    }
    GUI_FIND(QCheckBox, range, window, QStringLiteral("dateRangeCheck"));
    GUI_FIND(QDateEdit, from, window, QStringLiteral("fromDateEdit"));
    GUI_FIND(QDateEdit, to, window, QStringLiteral("toDateEdit"));
    QVERIFY(!from->isEnabled());
    range->click();
    QVERIFY(from->isEnabled() && to->isEnabled());
    from->setDate(day);
    to->setDate(day);
    QCOMPARE(from->text(), QStringLiteral("03.11.2023"));
    fetchAll(model);
    QCOMPARE(model->rowCount(), failedThatDay);
    onlyFailures->click();
    fetchAll(model);
    QCOMPARE(model->rowCount(), jobsThatDay);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->recordAt(row).startedAt.date(), day);

    // Without the range again, the whole log from the newest job.
    range->click();
    QCOMPARE(shown(model, 0, SendLogModel::TimeColumn), QStringLiteral("15.02.2024 11:50:00"));
}

void TestSendLogWindow::followsTheJobsAndOpensWithCtrlL()
{
    Pty pty;
    QVERIFY(pty.isValid());
    MainWindow &main = start(pty.slavePath());
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    auto *window = main.findChild<SendLogWindow *>(QStringLiteral("SendLogWindow"));
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    GUI_FIND(QLabel, unavailable, window, QStringLiteral("unavailableLabel"));
    QVERIFY(!unavailable->isVisible());
    // The range, switched off, is preset to the last month in Polish dates.
    GUI_FIND(QDateEdit, from, window, QStringLiteral("fromDateEdit"));
    GUI_FIND(QDateEdit, to, window, QStringLiteral("toDateEdit"));
    QCOMPARE(from->text(), QStringLiteral("15.01.2024"));
    QCOMPARE(to->text(), QStringLiteral("15.02.2024"));

    SendLogModel *model = window->model();
    QCOMPARE(model->rowCount(), 0);
    // The main window's buttons still work with the log window open.
    QVERIFY(GuiTest::click(&main, QStringLiteral("blankBoardButton")));
    QCOMPARE(splitFrames(pty.readAtLeast(2 * 27)).size(), 2);
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(shown(model, 0, SendLogModel::KindColumn), QStringLiteral("gaszenie tablicy"));
    QCOMPARE(shown(model, 0, SendLogModel::ResultColumn), QStringLiteral("bez błędów"));
    QCOMPARE(shown(model, 0, SendLogModel::TimeColumn), QStringLiteral("15.02.2024 12:00:00"));

    // Closed and opened again: the same window.
    GUI_FIND(QPushButton, close, window, QStringLiteral("closeButton"));
    close->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(openLogWindow(), window);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestSendLogWindow::saysWhenTheLogCannotBeUsed()
{
    m_program = std::make_unique<Program>(kNow, 1000);
    QVERIFY(QDir(m_program->path(QString())).mkdir(SendLog::fileName()));
    start();
    QCOMPARE(GuiTest::closeErrorBoxes().size(), 1);
    SendLogWindow *window = openLogWindow();
    QVERIFY(window);
    GUI_FIND(QLabel, unavailable, window, QStringLiteral("unavailableLabel"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(GuiTest::unreadable(unavailable).isEmpty(), qPrintable(GuiTest::unreadable(unavailable)));
    QCOMPARE(window->model()->rowCount(), 0);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// Opened over the main window (wholly on the screen: tst_WindowPlacement
// shows a main window at the screen's edge); Esc closes it; a range whose
// "od" comes after its "do" is said to be so, not shown as no jobs.
void TestSendLogWindow::opensCentredClosesWithEscAndSaysWhenTheRangeIsBackwards()
{
    MainWindow &main = start();
    const QRect screen = main.screen()->availableGeometry();
    main.move(screen.center() - main.frameGeometry().center() + main.pos() + QPoint(20, 10));
    SendLogWindow *window = openLogWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(screen.contains(window->frameGeometry()));
    const QPoint offset = window->frameGeometry().center() - main.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    GUI_FIND(QCheckBox, range, window, QStringLiteral("dateRangeCheck"));
    GUI_FIND(QDateEdit, from, window, QStringLiteral("fromDateEdit"));
    GUI_FIND(QDateEdit, to, window, QStringLiteral("toDateEdit"));
    GUI_FIND(QLabel, backwards, window, QStringLiteral("dateRangeLabel"));
    GUI_FIND(QTableView, table, window, QStringLiteral("sendLogTable"));
    range->setChecked(true);
    QVERIFY(!backwards->isVisible());
    from->setDate(QDate(2024, 2, 20));
    QVERIFY2(GuiTest::unreadable(backwards).isEmpty(), qPrintable(GuiTest::unreadable(backwards)));
    QVERIFY(!table->isVisible());
    QCOMPARE(backwards->text(),
             QStringLiteral("Dzień „od” jest późniejszy niż dzień „do”: popraw zakres dat."));
    to->setDate(QDate(2024, 2, 20));
    QVERIFY(!backwards->isVisible());
    QVERIFY(table->isVisible());

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestSendLogWindow::typedDatesFilterAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");
    QTest::newRow("DD.MM.RRRR") << "04.12.2023" << QDate(2023, 12, 4);
    QTest::newRow("D.M.RRRR") << "4.12.2023" << QDate(2023, 12, 4);
    QTest::newRow("RRRR-MM-DD") << "2023-12-04" << QDate(2023, 12, 4);
}

// "od" and "do" take a date typed as the other date fields of the program
// take it (they used to read "04.12.2023" typed after Tab as another day, or
// not at all), and the list shows that day's jobs.
void TestSendLogWindow::typedDatesFilterAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QDate, day);

    const SendLogRows log = largeLog();
    SendLogWindow *window = openWithLog(log);
    QVERIFY(window);
    QVERIFY(GuiTest::showActive(window));
    GUI_FIND(QCheckBox, range, window, QStringLiteral("dateRangeCheck"));
    GUI_FIND(QDateEdit, from, window, QStringLiteral("fromDateEdit"));
    GUI_FIND(QDateEdit, to, window, QStringLiteral("toDateEdit"));
    range->click();
    for (QDateEdit *field : {from, to}) {
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        QCOMPARE(field->date(), day);
    }
    SendLogModel *model = window->model();
    fetchAll(model);
    int jobsThatDay = 0;
    for (int i = 0; i < kRows; ++i)
        jobsThatDay += log.row(i).startedAt.date() == day ? 1 : 0;
    QVERIFY(jobsThatDay > 0);
    QCOMPARE(model->rowCount(), jobsThatDay);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

ORVANTA_TEST_MAIN(TestSendLogWindow)
#include "tst_SendLogWindow.moc"
