#pragma once

#include <QObject>

class QSocketNotifier;

// The requests to end the program that come from the system rather than from
// the window: SIGTERM (shutdown, log-out, kill), SIGHUP (the session or
// terminal went away) and SIGINT (Ctrl+C in a terminal). While an object of
// this class lives, these signals no longer end the process at once; each
// one is turned into `received()` in the event loop, so that the program can
// end the way it ends on closing. Not on Windows, where the system asks the
// window to close instead.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
