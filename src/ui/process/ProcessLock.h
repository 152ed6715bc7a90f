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
//
// The folder is shared by the pharmacy's staff, so the name may hold
// something else than a plain file: a symbolic link to some file of the user
// who starts the program next (which opening, emptying and writing the id
// would wipe), a pipe, a second name of another file. The file is never
// opened through a link (O_NOFOLLOW) and is checked once open (fstat): such
// an entry is removed, never followed (a folder is left alone, and there is
// no lock), a plain file made in its place, and oddEntry() says so. A user
// who may not write the file still takes the lock: on Linux flock() needs
// no write access; on Windows the file is then held open for reading without
// sharing it at all.
class ProcessLock
{
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another process, or another object of this one, holds it
        Failed,        // the file cannot be made or opened
    };

    // What the last tryLock() found at the lock's name besides a plain file.
    enum class OddEntry {
        None,
        Replaced, // removed, and a plain file made in its place
        Refused,  // a folder, or an entry that could not be removed: no lock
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
    OddEntry oddEntry() const { return m_oddEntry; }

private:
    void release();

    QString m_path;
    bool m_held = false;
    OddEntry m_oddEntry = OddEntry::None;
#ifdef Q_OS_WIN
    void *m_handle = nullptr; // HANDLE
#else
    int m_fd = -1;
#endif
};
