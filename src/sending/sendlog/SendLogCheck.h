#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QThread;

// The full integrity check of a send log file (SQLite's PRAGMA
// integrity_check, which reads every page), run on a thread of its own
// through a read-only connection of its own, so that neither the window nor
// a job being recorded waits for it: in WAL mode the log's own connection
// reads and writes meanwhile.
//
// finished() comes back on the thread that made the check, once a run.
// Destroying the check waits for a run in progress to end.
class SendLogCheck : public QObject
{
    Q_OBJECT

public:
    explicit SendLogCheck(QObject *parent = nullptr);
    ~SendLogCheck() override;

    // Starts checking the file `path`, unless a check runs (then false).
    bool start(const QString &path);
    bool isRunning() const;
    // Waits until a check that runs has ended (its result still comes).
    void wait();

signals:
    // `damaged`: SQLite found the file damaged. A check that could not be
    // made at all (the file busy, gone) reports nothing damaged.
    void finished(bool damaged);

private:
    std::unique_ptr<QThread> m_thread;
};
