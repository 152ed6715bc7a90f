// The send log as the running program keeps it: every job the window runs
// leaves its row in dziennik.sqlite beside the settings file (read here as an
// outside tool reads it), frames that fail are recorded with their messages,
// the status bar tells the last send or that today's daily send is still to
// come, and a log that cannot be used (damaged, a folder in its place, a
// full disk) is reported once while the program sends as before. The board
// is a pseudo-terminal.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "sending/sendlog/SendLog.h"
#include "support/BoardFrames.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "support/SendLogRows.h"
#include "ui/sending/AutoSend.h"
#include "ui/sending/BoardTextDialog.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/RadioGroup.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/duties/SlotEdit.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using GuiTest::Program;

namespace {

constexpr int kFrameSize = 27; // header 6, text 20, end 1 on the two-line boards

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Two pharmacies of two lines; a duty from 2024-02-01 on.
DutyRecord twoPharmacies()
{
    DutyRecord record = makeDuty(2024, 2, 1);
    const char *lines[] = {"APTEKA POD ORŁEM", "UL. DŁUGA 1", "APTEKA CENTRALNA", "RYNEK 5"};
    for (int k = 1; k <= 4; ++k)
        record.setLine(k, Cp1250::fromUnicode(QString::fromUtf8(lines[k - 1])));
    return record;
}

const QString kDutyLines = QStringLiteral("APTEKA POD ORŁEM\nUL. DŁUGA 1\nAPTEKA CENTRALNA\nRYNEK 5");

// The settings: the board on `device`, the daily send at 07:00, last made on
// `lastSent`, the simulation showing one duty.
QByteArray iniFor(const QString &device, const QByteArray &lastSent = "2024-02-14")
{
    return "[apteki]\r\ntryb=2\r\nilosc=2\r\n[wyswietlacz]\r\nurzadzenie=" + device.toLocal8Bit()
           + "\r\nsymulacja=0\r\n[dyzur]\r\ngodzina=7\r\nminuta=0\r\nczasowo=1\r\nzgodny=0\r\n"
             "ostatni="
           + lastSent + "\r\n";
}

} // namespace

class TestSendLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKindOfJobLeavesItsRow();
    void framesOnAMissingPortAreRecordedFailed();
    void dailySendLeavesTwoRowsAndTheStatusFollows();
    void statusAtStartUpComesFromTheLog();
    void damagedLogIsKeptAsideAndANewOneMade();
    void logThatCannotBeOpenedIsReportedOnce();
    void fullDiskWhileRecordingIsReportedOnce();

private:
    // Starts the program at `now` with its board on the pty (or on
    // `device`); the daily check is run by the test, the timers sped up.
    MainWindow &start(const QDateTime &now, const QByteArray &lastSent = "2024-02-14",
                      const QString &device = {});
    // Rows of the log, oldest first, as an outside tool reads them.
    QList<QStringList> rows(const QString &columns) const;
    QString status() const;
    void clickAndAnswerFreeText(const QString &first, const QString &second);

    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestSendLog::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
}

void TestSendLog::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
    m_pty.reset();
}

MainWindow &TestSendLog::start(const QDateTime &now, const QByteArray &lastSent,
                               const QString &device)
{
    if (!m_program)
        m_program = std::make_unique<Program>(now);
    m_program->writeIni(iniFor(device.isEmpty() ? m_pty->slavePath() : device, lastSent));
    m_program->writeDuties({twoPharmacies()});
    m_program->writePharmacies({});
    m_window = &m_program->start();
    m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"))->stop();
    m_program->clock().setSpeedup(1000);
    return *m_window;
}

QList<QStringList> TestSendLog::rows(const QString &columns) const
{
    return queryLogFile(m_program->path(QString()),
                        QStringLiteral("SELECT %1 FROM sends ORDER BY id").arg(columns));
}

QString TestSendLog::status() const
{
    const auto *label = m_window->findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
    return label ? label->text() : QStringLiteral("(no sendStatusLabel)");
}

void TestSendLog::clickAndAnswerFreeText(const QString &first, const QString &second)
{
    BoardTextDialog *dialog = m_window->dialogs().boardText;
    GuiTest::answerNextModal([dialog, first, second](QWidget *) {
        dialog->field(1)->setText(first);
        dialog->field(2)->setText(second);
        dialog->field(3)->clear();
        dialog->field(4)->clear();
        GuiTest::click(dialog, QStringLiteral("confirmButton"));
    });
    QVERIFY(GuiTest::click(m_window, QStringLiteral("sendTextButton")));
}

// The daily send's two passes, "Wyświetl dyżur", "Wyświetl tekst", "Zgaś
// tablicę", a duty with nothing to send and a show of the simulation: a row
// each, in the order they ran, with the lines as typed.
void TestSendLog::everyKindOfJobLeavesItsRow()
{
    MainWindow &window = start(at("2024-02-15 06:59:45"));
    m_program->clock().set(at("2024-02-15 07:00:00"));
    window.autoSend().checkDailySend();
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    clickAndAnswerFreeText(QStringLiteral("ZAMKNIĘTE"), QStringLiteral("DO 12:00"));
    QVERIFY(GuiTest::click(&window, QStringLiteral("blankBoardButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("clearDutyButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    // The hidden "Symulacja", triggered directly as the menu never shows it.
    auto *simulation = window.findChild<QAction *>(QStringLiteral("simulationAction"));
    simulation->trigger();
    QTRY_COMPARE(rows(QStringLiteral("kind")).size(), 7);
    simulation->trigger();

    const QString spaces(20, u' ');
    const QList<QStringList> expected = {
        {"daily-init", "4", "0", "4", kDutyLines, ""},
        {"daily", "4", "0", "4", kDutyLines, ""},
        {"duty", "4", "0", "4", kDutyLines, ""},
        {"text", "2", "0", "2", QStringLiteral("ZAMKNIĘTE\nDO 12:00"), ""},
        {"blank", "2", "0", "2", spaces + u'\n' + spaces, ""},
        {"duty", "0", "0", "0", "", ""},
        {"simulation", "4", "0", "4", kDutyLines, ""},
    };
    QCOMPARE(rows(QStringLiteral("kind, frames, failed_frames, line_count, lines, errors")),
             expected);
    // Local time to the second; the daily send's passes both began at 07:00.
    const QList<QStringList> times = rows(QStringLiteral("started_at, finished_at"));
    QCOMPARE(times.at(0).at(0), QStringLiteral("2024-02-15T07:00:00"));
    QCOMPARE(times.at(1).at(0), QStringLiteral("2024-02-15T07:00:00"));
    for (const QStringList &row : times)
        QVERIFY2(row.at(0) <= row.at(1), qPrintable(row.join(u' ')));

    // Every frame went out: 4 + 4 + 4 + 2 + 2 + 0 + 4.
    QCOMPARE(splitFrames(m_pty->readAtLeast(20 * kFrameSize)).size(), 20);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// The job that lost its frames shows one error box; the row keeps every
// frame as failed with its own failure and the Polish advice under it, on
// one line.
void TestSendLog::framesOnAMissingPortAreRecordedFailed()
{
    const QString missing = m_pty->slavePath() + QStringLiteral("-no-such-port");
    MainWindow &window = start(at("2024-02-15 12:00:00"), "2024-02-15", missing);
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));

    const QStringList boxes = GuiTest::closeErrorBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Nie wysłano na tablicę 4 z 4 linii dyżuru.\nNie ma portu ")),
             qPrintable(boxes[0]));
    const QList<QStringList> logged = rows(QStringLiteral("kind, frames, failed_frames, errors"));
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged[0].mid(0, 3), (QStringList{"duty", "4", "4"}));
    const QStringList errors = logged[0].at(3).split(u'\n');
    QCOMPARE(errors.size(), 4);
    for (const QString &error : errors) {
        QVERIFY2(error.startsWith(QStringLiteral("Unable to open com port (error code: ")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral(" Nie ma portu ") + missing), qPrintable(error));
    }
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 12:00 — dyżur, "
                                      "4 z 4 linii nie wysłano"));
}

// Before 07:00 the status waits for the day's send; the send leaves two rows
// and the status names it; the next morning it waits again, for the time set.
void TestSendLog::dailySendLeavesTwoRowsAndTheStatusFollows()
{
    MainWindow &window = start(at("2024-02-15 06:50:00"));
    const QString waiting = QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)");
    QCOMPARE(status(), waiting);

    ManualClock &clock = m_program->clock();
    while (clock.now() < at("2024-02-15 07:01:00")) {
        clock.advanceSeconds(15);
        window.autoSend().checkDailySend();
    }
    QCOMPARE(rows(QStringLiteral("kind, started_at, frames, failed_frames")),
             (QList<QStringList>{{"daily-init", "2024-02-15T07:00:00", "4", "0"},
                                 {"daily", "2024-02-15T07:00:00", "4", "0"}}));
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 07:00 — dyżur dzienny, "
                                      "4 linie, bez błędów"));

    // The clock alone moves the status on: sendStatusTimer ticks every
    // minute (here sped up).
    auto *statusTimer = window.findChild<QTimer *>(QStringLiteral("sendStatusTimer"));
    QVERIFY(statusTimer);
    QVERIFY(statusTimer->isActive());
    QCOMPARE(statusTimer->interval(), 60000);
    statusTimer->start(clock.timerInterval(60000));
    clock.set(at("2024-02-16 06:00:00"));
    QTRY_COMPARE(status(), waiting);

    // A new send time is shown as soon as it is stored.
    auto *time = window.findChild<MaskEdit *>(QStringLiteral("sendTimeEdit"));
    QVERIFY(GuiTest::showActive(&window));
    time->setFocus();
    time->setCursorPosition(0);
    GuiTest::typeText(time, QStringLiteral("0830"));
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(status(), QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 08:30)"));

    // And so is the daily send made at start-up instead.
    GuiTest::answerNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        QVERIFY(dialog);
        dialog->sendAtHourGroup()->button(0)->click();
        GuiTest::click(dialog, QStringLiteral("saveButton"));
    });
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    // Made at start-up, the daily send comes once a run: this run has had
    // it, so no send is promised. Changed: the status says which day's duty
    // the board keeps (it used to show the last send as if it were today's).
    QCOMPARE(status(),
             QStringLiteral("Tablica pokazuje dyżur wysłany przy uruchomieniu programu 15.02.2024"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// A later run reads the last send from the log. Changed: a daily row of today
// no longer counts as today's send when the settings file does not record the
// day (the day is recorded only once a send went out whole, and a row may be a
// try that failed): the status follows the check, which sends at once.
void TestSendLog::statusAtStartUpComesFromTheLog()
{
    m_program = std::make_unique<Program>(at("2024-02-15 12:00:00"));
    // Eight jobs, an hour apart, up to 07:00 today; the last a daily send.
    const SendLogRows planned{at("2024-02-15 00:00:00"), 8, 3600, 0};
    QCOMPARE(planned.row(7).kind, JobKind::Daily);
    QVERIFY(writeSendLogRows(m_program->path(QString()), planned));
    start(at("2024-02-15 12:00:00"), "2024-02-14");
    QCOMPARE(status(), QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"));
    // Started again with the day recorded.
    QVERIFY(m_program->close());
    m_program->clock().setSpeedup(1);
    start(at("2024-02-15 12:00:00"), "2024-02-15");
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 07:00 — dyżur dzienny, "
                                      "14 linii, bez błędów"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// A damaged log is renamed aside as it was, the user hears of it once, and
// the jobs go to a new log.
void TestSendLog::damagedLogIsKeptAsideAndANewOneMade()
{
    m_program = std::make_unique<Program>(at("2024-02-15 12:00:00"));
    const QByteArray garbage = QByteArray("not a database, but a file in its place ").repeated(200);
    m_program->writeFile(SendLog::fileName(), garbage);
    MainWindow &window = start(at("2024-02-15 12:00:00"), "2024-02-15");

    // A note, not an error: nothing has failed.
    QList<QMessageBox *> notes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            notes.append(box);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0]->icon(), QMessageBox::Information);
    const QStringList boxes = GuiTest::closeErrorBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("uszkodzony")), qPrintable(boxes[0]));
    QCOMPARE(m_program->read(QStringLiteral("dziennik.sqlite.uszkodzony")), garbage);

    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("blankBoardButton")));
    QCOMPARE(splitFrames(m_pty->readAtLeast(6 * kFrameSize)).size(), 6);
    QCOMPARE(rows(QStringLiteral("kind")), (QList<QStringList>{{"duty"}, {"blank"}}));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// A log that cannot be opened at all (a folder in its place): one error box;
// the jobs go out, and the status bar tells this run's last send.
void TestSendLog::logThatCannotBeOpenedIsReportedOnce()
{
    m_program = std::make_unique<Program>(at("2024-02-15 12:00:00"));
    QVERIFY(QDir(m_program->path(QString())).mkdir(SendLog::fileName()));
    MainWindow &window = start(at("2024-02-15 12:00:00"), "2024-02-15");

    const QStringList boxes = GuiTest::closeErrorBoxes();
    QCOMPARE(boxes.size(), 1);
    // The folder is named as such.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("W miejscu dziennika wysyłek ")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral(" jest folder, a nie plik.")), qPrintable(boxes[0]));
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)"));

    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QCOMPARE(splitFrames(m_pty->readAtLeast(8 * kFrameSize)).size(), 8);
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 12:00 — dyżur, 4 linie, bez błędów"));
}

// The disk takes no more while a job is recorded: the frames go out, the
// failure is shown once, later jobs go out without a word, and the status
// bar tells this run's last send.
void TestSendLog::fullDiskWhileRecordingIsReportedOnce()
{
#ifdef Q_OS_WIN
    QSKIP("a file size limit: Linux only");
#else
    MainWindow &window = start(at("2024-02-15 12:00:00"), "2024-02-15");
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QCOMPARE(rows(QStringLiteral("kind")), (QList<QStringList>{{"duty"}}));
    QStringList boxes;
    {
        // The next row would make the write-ahead log longer.
        const QFileInfo wal(m_program->path(SendLog::fileName() + QStringLiteral("-wal")));
        QVERIFY(wal.exists());
        FileSizeLimit full(rlim_t(wal.size()));
        QVERIFY(full.isSet());
        QVERIFY(GuiTest::click(&window, QStringLiteral("blankBoardButton")));
        boxes = GuiTest::closeErrorBoxes();
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Nie można zapisać wysyłki w dzienniku")),
             qPrintable(boxes[0]));
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(splitFrames(m_pty->readAtLeast(10 * kFrameSize)).size(), 10);
    QCOMPARE(rows(QStringLiteral("kind")), (QList<QStringList>{{"duty"}}));
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 12:00 — dyżur, 4 linie, bez błędów"));
#endif
}

ORVANTA_TEST_MAIN(TestSendLog)
#include "tst_SendLog.moc"
