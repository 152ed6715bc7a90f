#pragma once

// The last step of main(), once every window, file, database and port of the
// program is closed: returns `status` for main() to return, except on
// Windows, where the process ends here with that status.
//
// On Windows a normal exit runs each library's unload code, and there the
// C++ runtime's unload code can wait forever: once a worker thread (one of
// the program's, or of Qt's thread pool) has used Qt's regular expressions,
// whose per-thread data the C++ runtime cleans up through the MinGW thread
// library, that library's lock of per-thread keys stays counted as taken by
// a reader after the thread ends, and unloading waits for it. The window is
// gone but the process stays. Nothing of the program is open any more at
// this point, so the process is ended at once, without the unload code;
// what is still buffered for standard output and error is written first.
int endProcess(int status);
