#include "model/qt/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace kelpo {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the handler.
volatile sig_atomic_t gWriteFd = -1;

std::array<struct sigaction, kSignals.size()> gPrevious{};

extern "C" void OnTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Nothing but write(2): a full pipe already holds a signal to act on.
    [[maybe_unused]] const ssize_t n = ::write(gWriteFd, &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        fds_[0] = fds_[1] = -1;
        return;
    }
    gWriteFd = fds_[1];
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (fds_[0] < 0)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gWriteFd = -1;
    delete notifier_;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

int TerminationSignals::ExitCode(int signal)
{
    return 128 + signal;
}

int TerminationSignals::Exec()
{
    takeWaiting();
    return received_ != 0 ? ExitCode(received_) : QCoreApplication::exec();
}

int TerminationSignals::ExitCodeOr(int code)
{
    takeWaiting();
    return received_ != 0 ? ExitCode(received_) : code;
}

void TerminationSignals::takeWaiting()
{
    if (fds_[0] < 0)
        return;
    unsigned char number = 0;
    while (::read(fds_[0], &number, 1) == 1) {
        if (received_ == 0)
            received_ = number;
    }
}

void TerminationSignals::readSignal()
{
    takeWaiting();
    if (received_ != 0)
        // Every running event loop ends, the modal ones of dialogs and message boxes
        // too, and none that is started later runs until the main loop has returned.
        QCoreApplication::exit(ExitCode(received_));
}

} // namespace kelpo
