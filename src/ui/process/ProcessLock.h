#pragma once

#include <QString>

#include <utility>

// A lock on a file that the operating system holds for this process while it
// lives, and lets go of when the process ends in any way (closed, crashed,
// killed, the computer switched off). Nothing in the file decides whether it
// is held: a file left behind by any copy, on this computer or another one
// (a settings folder restored from a backup, or copied), is simply taken.
//
// Linux and other Unix systems: flock() on the file, which also keeps a second
// lock on the same file within one process out. Windows: the file opened
// for writing without letting anyone else write it (CreateFileW's share
// mode), so that a second open for writing fails with a sharing violation.
//
// The holder writes its process id into the file, as a line, for whoever
// looks (the file is not written through the safe writer: a rename would put
// a new file in the place of the one that is locked). The file is removed
// when the lock is released.
class ProcessLock
{
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another process, or another object of this one, holds it
        Failed,        // the file cannot be made or opened
    };

    explicit ProcessLock(QString path)
        : m_path(std::move(path))
    {
    }
    ~ProcessLock() { release(); } // releases the lock and removes the file
    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;

    // Tries once, without waiting. Calling it again while held does nothing.
    State tryLock();

    QString path() const { return m_path; }

private:
    void release();

    QString m_path;
    bool m_held = false;
#ifdef Q_OS_WIN
    void *m_handle = nullptr; // HANDLE
#else
    int m_fd = -1;
#endif
};
