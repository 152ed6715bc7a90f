// The system ends the running program (shutdown, log-out, a kill, Ctrl+C):
// the program ends as it does on closing, and keeps what the user entered,
// the unsaved duty list included, since no one is there to be asked.

#include "model/duties/DutyListFile.h"
#include "model/duties/DutyRecord.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "support/SendLogRows.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>

namespace {

struct SignalCase
{
    int number;
    const char *name;
};

void PrintTo(const SignalCase &c, std::ostream *os)
{
    *os << c.name;
}

// Starts the program in `dir` and waits until `ready` holds (checked every
// 20 ms) while the program runs; `what` names the wait in a failure.
void startProgram(QProcess &program, const FixtureDir &dir, const std::function<bool()> &ready,
                  int timeoutMs, const char *what)
{
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(ORVANTA_IN_FOLDER), {dir.path()});
    ASSERT_TRUE(program.waitForStarted());
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        ASSERT_FALSE(deadline.hasExpired()) << what;
        ASSERT_EQ(program.state(), QProcess::Running);
        QThread::msleep(20);
    }
}

// Starts the program and waits for its start-up to have written the slot
// layout into apteka.ini.
void startProgramUntilStartedUp(QProcess &program, const FixtureDir &dir)
{
    startProgram(
        program, dir, [&] { return dir.read(QStringLiteral("apteka.ini")).contains("tryb="); }, 30000,
        "the program did not start up");
}

class Termination : public ::testing::TestWithParam<SignalCase> {};

TEST_P(Termination, SavesWhatTheUserEnteredAndEndsCleanly)
{
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    // No port and no daily send (czasowo=2 never sends); a duty holds from
    // its date on. The start-up writes tryb and ilosc, which tells the test
    // that the program is up.
    dir.write(QStringLiteral("apteka.ini"),
              "[wyswietlacz]\r\nport=0\r\n[dyzur]\r\nczasowo=2\r\nzgodny=0\r\n");
    // Fifteen past duties: start-up shows the last one and drops the four
    // more than ten places before it, so the list in the window is unsaved.
    const QDate today = QDate::currentDate();
    std::vector<DutyRecord> duties;
    QByteArray dyz;
    for (int i = 0; i < 15; ++i) {
        const QDate date = today.addDays(i - 20);
        duties.push_back(makeDuty(date.year(), date.month(), date.day(),
                                  "APTEKA " + QByteArray::number(i)));
        dyz += encodeDutyRecord(duties.back());
    }
    dir.write(QStringLiteral("lista.dyz"), dyz);
    dir.write(QStringLiteral("lista.apt"), "ZDROJ\r\nAPTEKA\r\n");

    QProcess program;
    ASSERT_NO_FATAL_FAILURE(startProgramUntilStartedUp(program, dir));

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam().number), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The duty list as the window held it: the last eleven duties.
    std::vector<DutyRecord> saved;
    ASSERT_TRUE(loadDutyList(dir.filePath(QStringLiteral("lista.dyz")), saved).ok());
    ASSERT_EQ(saved.size(), 11u);
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(encodeDutyRecord(saved[i]), encodeDutyRecord(duties[i + 4])) << i;
    // The pharmacy list written by the shutdown, in the window's order.
    EXPECT_EQ(dir.read(QStringLiteral("lista.apt")), QByteArray("APTEKA\r\nZDROJ\r\n"));
    const QByteArray ini = dir.read(QStringLiteral("apteka.ini"));
    EXPECT_TRUE(ini.contains("godzina=7")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("minuta=0")) << ini.toStdString();
}

// A duty list cut short, copied aside at start-up, is saved when the system
// ends the program as closing with "Tak" saves it: the next start finds a
// whole list and makes no second copy.
TEST(TerminationAfterACutShortList, SavesTheListSoThatItIsCopiedAsideOnce)
{
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    dir.write(QStringLiteral("apteka.ini"), "[wyswietlacz]\r\nport=0\r\n[dyzur]\r\nczasowo=2\r\n");
    const DutyRecord last = makeDuty(2027, 12, 31, "OSTATNI");
    const QByteArray damaged = dutyFileOf({makeDuty(2027, 1, 1, "A"), makeDuty(2027, 2, 1, "B")})
                               + encodeDutyRecord(last).first(40); // the date and line 1 whole
    dir.write(QStringLiteral("lista.dyz"), damaged);

    QProcess program;
    ASSERT_NO_FATAL_FAILURE(startProgramUntilStartedUp(program, dir));
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_EQ(dir.read(QStringLiteral("lista.dyz.uszkodzony")), damaged);
    std::vector<DutyRecord> saved;
    ASSERT_TRUE(loadDutyList(dir.filePath(QStringLiteral("lista.dyz")), saved).ok());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].Year, 2027);
    EXPECT_EQ(saved[2].line(1), QByteArray("OSTATNI"));
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM"},
                                           SignalCase{SIGHUP, "SIGHUP"},
                                           SignalCase{SIGINT, "SIGINT"}));

// Ended while a frame is on a line that takes nothing more (the board stopped
// taking data): the log counts that frame, and those after it, as not sent.
// A frame is sent only once its write reported success.
TEST(TerminationDuringAFrame, FrameOnTheLineIsNotCountedSent)
{
    FixtureDir dir;
    ASSERT_TRUE(dir.isValid());
    Pty board;
    ASSERT_TRUE(board.isValid());
    ASSERT_GT(board.fill(), 0);
    // The daily send after start-up (czasowo=0), not yet made today, of a
    // duty of two pharmacies of two lines: four frames a pass.
    dir.write(QStringLiteral("apteka.ini"),
              "[apteki]\r\ntryb=2\r\nilosc=2\r\n[wyswietlacz]\r\nurzadzenie="
                  + board.slavePath().toLocal8Bit()
                  + "\r\n[dyzur]\r\nczasowo=0\r\nzgodny=0\r\nostatni=2000-01-01\r\n");
    const QDate today = QDate::currentDate();
    DutyRecord duty = makeDuty(today.year(), today.month(), today.day());
    for (int k = 1; k <= 4; ++k)
        duty.setLine(k, "APTEKA " + QByteArray::number(k));
    dir.write(QStringLiteral("lista.dyz"), encodeDutyRecord(duty));
    dir.write(QStringLiteral("lista.apt"), "APTEKA\r\n");

    // Every frame opens the port: the second open is frame 2 going out. The
    // first frame waits out its write time-out (under 4 s) and fails.
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(startProgram(
        program, dir, [&] { return board.slaveOpens() >= 2; }, 60000, "the second frame did not start"));
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);

    const QList<QStringList> rows = queryLogFile(
        dir.path(), QStringLiteral("SELECT kind, frames, failed_frames, errors FROM sends ORDER BY id"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"daily-init", "4", "4"}));
    const QStringList errors = rows[0].value(3).split(u'\n');
    EXPECT_EQ(errors.count(QStringLiteral("Wysyłanie przerwane: program został zamknięty")), 3)
        << rows[0].value(3).toStdString();
}

} // namespace
