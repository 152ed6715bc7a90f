// The real program started twice on one computer (one settings folder): the
// second copy says so, touches no file and no port, and ends with an error
// status; a lock left by a copy that was killed, or a lock file brought along
// with the folder from another computer, does not keep the program out.

#include "support/FixtureDir.h"
#include "support/Pty.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <ostream>
#include <tuple>

#include <sys/stat.h>

namespace {

// Each file of the folder: its bytes, its inode (a safe write makes a new
// one) and its last change to the nanosecond.
using FolderState = std::map<QString, std::tuple<QByteArray, ino_t, long, long>>;

FolderState stateOf(const FixtureDir &dir)
{
    FolderState state;
    for (const QString &name : dir.entries()) {
        struct stat st {};
        ::stat(QFile::encodeName(dir.filePath(name)).constData(), &st);
        state[name] = {dir.read(name), st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }
    return state;
}

class SingleCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(board.isValid());
        // The board on a pseudo-terminal, and no daily send (czasowo=2 never
        // sends), so that only a copy that sends by hand would open the port.
        dir.write(QStringLiteral("apteka.ini"),
                  "[wyswietlacz]\r\nurzadzenie=" + board.slavePath().toLocal8Bit()
                      + "\r\n[dyzur]\r\nczasowo=2\r\n");
        dir.write(QStringLiteral("lista.apt"), "APTEKA\r\n");
    }

    // Starts the program in the folder; `output` collects what it writes to
    // the standard error output.
    void start(QProcess &program)
    {
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(ORVANTA_IN_FOLDER), {dir.path()});
        ASSERT_TRUE(program.waitForStarted());
    }

    // Waits until the program in `program` holds the lock (its process id is
    // in the lock file).
    void waitForLock(QProcess &program)
    {
        const QByteArray pid = QByteArray::number(program.processId());
        const QDeadlineTimer deadline(30000);
        while (!dir.read(QStringLiteral("orvanta.lock")).startsWith(pid + '\n')) {
            ASSERT_FALSE(deadline.hasExpired()) << "the program did not take the lock";
            ASSERT_EQ(program.state(), QProcess::Running);
            QThread::msleep(20);
        }
        // Its start-up writes the slot layout, tryb then ilosc, and ends with
        // the send log opened once the window is shown: the folder then stays
        // as it is while the program waits.
        while (!dir.read(QStringLiteral("apteka.ini")).contains("ilosc=")
               || !QFileInfo::exists(dir.filePath(QStringLiteral("dziennik.sqlite")))) {
            ASSERT_FALSE(deadline.hasExpired()) << "the program did not start up";
            QThread::msleep(20);
        }
        FolderState settled = stateOf(dir);
        for (;;) {
            QThread::msleep(200);
            FolderState now = stateOf(dir);
            if (now == settled)
                break;
            ASSERT_FALSE(deadline.hasExpired()) << "the program's files kept changing";
            settled = std::move(now);
        }
    }

    void end(QProcess &program, int signalNumber)
    {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        ASSERT_TRUE(program.waitForFinished(30000));
    }

    FixtureDir dir;
    Pty board;
};

TEST_F(SingleCopy, SecondCopySaysSoAndChangesNothing)
{
    QProcess first;
    start(first);
    waitForLock(first);
    const FolderState before = stateOf(dir);

    QProcess second;
    start(second);
    const QByteArray message = QStringLiteral("Program Orvanta jest już uruchomiony na tym komputerze.\n")
                                   .toLocal8Bit();
    QByteArray said;
    const QDeadlineTimer deadline(30000);
    while (!said.contains(message) && !deadline.hasExpired()) {
        second.waitForReadyRead(100);
        said += second.readAllStandardError();
    }
    EXPECT_TRUE(said.contains(message)) << said.toStdString();
    // The box stands until it is dismissed; the system ending the program
    // dismisses it as well.
    QThread::msleep(200);
    EXPECT_EQ(second.state(), QProcess::Running) << "the message waits to be read";
    end(second, SIGTERM);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);

    EXPECT_EQ(stateOf(dir), before);
    EXPECT_EQ(board.slaveOpens(), 0);

    end(first, SIGTERM);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("orvanta.lock"))));
}

TEST_F(SingleCopy, LockOfAKilledCopyIsTakenOver)
{
    QProcess killed;
    start(killed);
    waitForLock(killed);
    end(killed, SIGKILL);
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("orvanta.lock"))));

    QProcess next;
    start(next);
    waitForLock(next);
    EXPECT_TRUE(next.readAllStandardError().isEmpty());
    end(next, SIGTERM);
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.exitCode(), 0);
}

// A lock file that no running copy holds, as something other than a copy
// that just ended left it.
struct LeftoverLock
{
    const char *name;
    QByteArray content;
};

void PrintTo(const LeftoverLock &c, std::ostream *os)
{
    *os << c.name;
}

class LeftoverLockFile : public SingleCopy, public ::testing::WithParamInterface<LeftoverLock>
{
};

TEST_P(LeftoverLockFile, IsTakenOverSilently)
{
    dir.write(QStringLiteral("orvanta.lock"), GetParam().content);

    QProcess program;
    start(program);
    waitForLock(program);
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
    end(program, SIGTERM);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// Lock files as a copy writes them: its process id, the program's name, the
// computer's name and the computer's id, a line each.
INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftoverLockFile,
    ::testing::Values(
        // A settings folder restored from a backup on a new computer.
        LeftoverLock{"another computer's",
                     "4242\norvanta_in_folder\napteka-stary-pc\n"
                     "0f3c2e7a9b1d4c5e8f6a7b8c9d0e1f2a\n"},
        // The id of a process that runs, but is not the program.
        LeftoverLock{"this computer's with a running process",
                     "1\norvanta_in_folder\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                         + QSysInfo::machineUniqueId() + "\n"},
        LeftoverLock{"empty", QByteArray()},
        LeftoverLock{"not a lock file", QByteArray("\x00\xff garbage", 10)}));

} // namespace
