#pragma once

// The last step of main(), once every window, file, database and port of the
// program is closed: returns `status` for main() to return, except on
// Windows, where the process ends here with that status.
//
// On Windows a normal exit runs each library's unload code, and there the
// C++ runtime's unload code can wait forever: once worker threads (the
// program's, or Qt's thread pool's) have used some of Qt's per-thread data,
// such as the regular expressions of an import's background work, the MinGW
// thread library's lock of per-thread keys stays counted as held by a thread
// that has ended, and unloading waits for it. The window is gone but the
// process stays. Nothing of the program is open any more at this point, so
// the process is ended at once, without the unload code; what is still
// buffered for standard output and error is written first.
int endProcess(int status);
