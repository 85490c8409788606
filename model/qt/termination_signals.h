// A logout (SIGHUP), a closed terminal, Ctrl+C (SIGINT) or a plain kill (SIGTERM) ends
// the programs the way a normal close does: the signal is turned into the end of the
// event loops, modal ones included, so that every window and dialog unwinds and removes
// its files. The handler itself only writes the signal number into a pipe.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace kelpo {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals until destroyed; the handlers that were there before
    // come back then. One instance at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signal that ended the event loops; 0 while none came.
    int Received() const { return received_; }

    // The exit code of a program ended by signal: 128 + its number, as the shells give it.
    static int ExitCode(int signal);

    // Runs the application's event loop and gives its exit code. When a signal has come
    // already, the loop does not start and the signal's exit code is given at once: the
    // signal ended the loop of a box shown before (at start-up), and a loop started after
    // that would not end for it again.
    int Exec();
    // The exit code of a program that ends without its event loop: code, or the exit code
    // of a signal that has come.
    int ExitCodeOr(int code);

private:
    void readSignal();
    // Takes the signals waiting in the pipe; the first one is the one received.
    void takeWaiting();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};

} // namespace kelpo
