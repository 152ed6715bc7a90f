/*
 * Runs a function in a forked child and brings the bytes it returns back through a pipe, along
 * with whether the child ended normally. The child can first give up root for another user; as it
 * is a separate process, the test keeps its own rights and memory unchanged. The parent reads the
 * pipe to its end and only then collects the child's exit status.
 */
#include "Unprivileged.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 97;

// Who the child becomes; none: it keeps the test's rights.
struct Identity
{
    bool drop = false;
    uid_t uid = kNobody;
    gid_t gid = kNobody;
    bool evenWithoutRoot = true; // a child that is not root keeps its rights
};

ChildOutcome runForked(const std::function<QByteArray()> &body, const Identity &identity)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (identity.drop && ::geteuid() == 0) {
            // The order matters: once setuid has given up root, the child could no longer change
            // its groups or its gid.
            if (::setgroups(0, nullptr) != 0 || ::setgid(identity.gid) != 0
                || ::setuid(identity.uid) != 0)
                ::_exit(kCannotDrop);
        } else if (identity.drop && !identity.evenWithoutRoot) {
            ::_exit(kCannotDrop);
        }
        const QByteArray output = body();
        const char *data = output.constData();
        qsizetype left = output.size();
        while (left > 0) {
            const ssize_t n = ::write(pipeFds[1], data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(1);
            data += n;
            left -= n;
        }
        ::_exit(0);
    }

    ::close(pipeFds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // Reading comes before waitpid because a child with more output than the pipe holds blocks
    // until someone reads. The end of data shows only once every write end is closed, the parent's
    // own included.
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        outcome.output.append(buffer, n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal or leaving with a nonzero code, such as kCannotDrop, counts as
    // not run, even if some output arrived.
    outcome.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

} // namespace

ChildOutcome runInChild(const std::function<QByteArray()> &body)
{
    return runForked(body, Identity{});
}

ChildOutcome runUnprivileged(const std::function<QByteArray()> &body)
{
    return runForked(body, Identity{true});
}

ChildOutcome runAsUser(uid_t uid, gid_t gid, const std::function<QByteArray()> &body)
{
    return runForked(body, Identity{true, uid, gid, false});
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}
