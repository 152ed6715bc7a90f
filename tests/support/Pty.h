#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal standing in for the board's serial line. The program opens
// the slave side by its path (slavePath) as it would open a serial port; the
// test reads what arrives on the master side, without blocking.
//
// On Linux the pty is the test's own (openpty). The pty keeps a descriptor of
// its slave side open for its whole life, so that reads see data rather than
// a hang-up between the program's frames.
//
// The pty's number is never handed out again while this test program runs:
// after a hang-up (closeMaster) and after the pty itself is gone, its slave
// descriptor stays open until the process ends. Code under test that still
// knows the slave path (a transmission still running, a port name in a
// settings file) then finds nothing there, as after a real hang-up, instead
// of writing into another test's pseudo-terminal that got the same number.
//
// Under Wine (the Windows build) a Windows program cannot make one: the test
// runner (tests/windows/wine-run.sh) gives each test program a COM port that
// Wine maps to a pty, records the pty's master side on the Linux side, and
// names both in the environment. slavePath() is then the COM port, and the
// pty serves every Pty of the program in turn, each reading what arrived
// after it was made.
class Pty
{
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    // False when no pseudo-terminal could be made; nothing else works then.
    bool isValid() const;
    QString slavePath() const { return m_slavePath; }

    // Everything that has arrived since the last read, without waiting.
    QByteArray read();
    // Reads until at least `size` bytes have arrived since the last read or
    // `timeoutMs` has passed, running the event loop meanwhile.
    QByteArray readAtLeast(qsizetype size, int timeoutMs = 5000);

    // How many times anyone but the pty itself has opened the slave side
    // (since this Pty was made).
    int slaveOpens();

#ifndef Q_OS_WIN
    // The pty's own descriptor of the slave side (to read its settings).
    int slaveFd() const { return m_slave; }

    // Writes to the slave side until the line can take no more, so that a
    // writer's next bytes wait (a board that stops taking data). Returns the
    // number of bytes written; read() empties the line again.
    qsizetype fill();

    // Hangs up: closes the master side. The slave path disappears; the
    // number stays taken (see above).
    void closeMaster();
#endif

private:
    QString m_slavePath;
#ifdef Q_OS_WIN
    QString m_capture;          // what reached the board, written on the Linux side
    QString m_opens;            // a line for every open of the port
    qint64 m_readUpTo = 0;      // bytes of m_capture already read
    int m_opensBefore = 0;      // opens before this Pty was made
#else
    int m_master = -1;
    int m_slave = -1;
    int m_watch = -1; // inotify descriptor watching opens of the slave
    int m_opens = 0;
#endif
};
