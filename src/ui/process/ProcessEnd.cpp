/*
 * Flushes all C output streams before TerminateProcess(), which would drop what they still hold.
 */
#include "ui/process/ProcessEnd.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

int endProcess(int status)
{
#ifdef _WIN32
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
#endif
    return status;
}
