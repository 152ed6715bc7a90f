#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN // resource limits: Linux only
#include <csignal>
#include <sys/resource.h>

// A disk that takes no more: while the object lives, this process cannot
// make a regular file larger than `bytes` (RLIMIT_FSIZE, with SIGXFSZ
// ignored, so the write fails with EFBIG instead of ending the process). It
// needs no privilege and limits regular files only: pseudo-terminals and the
// test's output are written as before.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};
#endif
