#pragma once

#include <QByteArray>

#include <functional>

#include <sys/types.h>

// Runs a piece of a test in a forked child process and brings back what it
// returns.
//
// Permission tests need a process that the file system can refuse: tests may
// run as root, and root writes through any permission bits. runUnprivileged
// therefore drops the child to the user and group nobody (65534) first when
// this process runs as root. A child may also change other per-process limits
// (file size, signals) without touching the test process.
//
// The child ends without running destructors or exit handlers, so it never
// disturbs the parent's test state or temporary folders.
struct ChildOutcome
{
    bool ran = false;  // the body ran to its end in the child (with dropped rights, if asked)
    QByteArray output; // what the body returned
};

ChildOutcome runInChild(const std::function<QByteArray()> &body);
ChildOutcome runUnprivileged(const std::function<QByteArray()> &body);
#ifndef Q_OS_WIN
// Runs `body` as the user `uid` whose only group is `gid`: two such users of
// one group share a folder as the staff of a pharmacy do. Needs root; without
// it the body does not run (ran is false).
ChildOutcome runAsUser(uid_t uid, gid_t gid, const std::function<QByteArray()> &body);
#endif

// True when this process can write where permission bits forbid it (root).
bool runningAsRoot();
