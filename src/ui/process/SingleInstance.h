#pragma once

#include "ui/process/ProcessLock.h"

#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per computer. Two copies would both write the
// lists and the settings file (the last writer silently winning) and both
// drive the one serial line to the board.
//
// The first copy holds a lock of the operating system on the file
// orvanta.lock in the settings folder for its whole run (ProcessLock) and
// listens for later copies; a later copy finds the lock held, asks the first
// one to show its window, and ends. The system lets go of the lock when the
// copy ends in any way, so a lock file left behind by a copy that no longer
// runs (crashed, killed), or brought along with the folder from another
// computer, is taken over silently: what the file holds decides nothing.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        First,          // this copy holds the lock: run
        AlreadyRunning, // another copy holds it: end
        NoLock,         // the lock cannot be made (a folder that refuses writes): run anyway
    };

    // The lock's folder: the folder of the settings file, the one place per
    // computer that every copy shares.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; held until this object is destroyed.
    Outcome acquire();

    // Asks the copy that holds the lock to bring its window to the front.
    // Best effort: false when it could not be reached.
    bool askRunningCopyToShow();

    QString lockPath() const { return m_lock.path(); }

    // What the user is told about the lock file after acquire(), in Polish:
    // that an odd entry in its place (a link, a pipe) was removed and a plain
    // file made, or that it was left and the program runs without the lock.
    // Empty when there is nothing to tell.
    QString lockNote() const;

signals:
    // A later copy asked this one to show its window.
    void showRequested();

private:
    void listen();

    ProcessLock m_lock;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
};
