// The process lock on Windows: the file held open for writing with a share
// mode that lets others only read it, or, by a user who may not write it,
// held open for reading with a share mode that lets no one in. The system
// closes the handle when the process ends, however it ends.
#include "ui/process/ProcessLock.h"

#include <QCoreApplication>
#include <QDir>

#include <string>

#include <windows.h>

ProcessLock::State ProcessLock::tryLock()
{
    if (m_held)
        return State::Held;
    const std::wstring name = QDir::toNativeSeparators(m_path).toStdWString();
    HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD error = ::GetLastError();
    const bool writable = handle != INVALID_HANDLE_VALUE;
    // A lock file this user may not write (another user's, or read-only):
    // held open for reading and shared with no one, it keeps out every copy
    // that comes later, and a copy that holds it already keeps this one out
    // (a sharing violation either way). "Access denied" is no reason to run
    // a second copy.
    if (!writable && error == ERROR_ACCESS_DENIED) {
        handle = ::CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        error = ::GetLastError();
    }
    if (handle == INVALID_HANDLE_VALUE)
        return error == ERROR_SHARING_VIOLATION ? State::HeldElsewhere : State::Failed;
    m_handle = handle;
    m_held = true;
    if (!writable)
        return State::Held;
    // The file was opened at its start: cut it there and write the id.
    const QByteArray line = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    DWORD written = 0;
    if (::SetEndOfFile(handle))
        ::WriteFile(handle, line.constData(), DWORD(line.size()), &written, nullptr);
    return State::Held;
}

void ProcessLock::release()
{
    if (!m_held)
        return;
    ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
    m_held = false;
    // Fails, harmlessly, when another copy has opened the file since: it
    // does not let anyone delete it.
    const std::wstring name = QDir::toNativeSeparators(m_path).toStdWString();
    ::DeleteFileW(name.c_str());
}
