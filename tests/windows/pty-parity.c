/*
 * Preloaded into the Wine processes of the Windows tests: a pseudo-terminal
 * that stands in for the board's COM port takes no parity. The kernel drops
 * PARENB from a pty's settings and glibc's tcsetattr then answers EINVAL when
 * nothing else changed, so Wine's SetCommState with space parity succeeds on
 * the first open of the pty and fails on every later one (a serial port keeps
 * the bit and never meets this). Here such a refusal on a pty counts as
 * success: every other setting has been applied by then.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

/* Unix98 pty slaves have the majors 136 to 143. */
static int is_pty_slave(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return 0;
    return major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

int tcsetattr(int fd, int actions, const struct termios *settings)
{
    static int (*real)(int, int, const struct termios *);
    if (!real)
        real = (int (*)(int, int, const struct termios *))dlsym(RTLD_NEXT, "tcsetattr");
    const int saved = errno;
    const int result = real(fd, actions, settings);
    if (result != 0 && errno == EINVAL && (settings->c_cflag & PARENB) && is_pty_slave(fd)) {
        errno = saved;
        return 0;
    }
    return result;
}
