/*
 * Sends real signals to the test program itself and checks that TerminationSignals turns them into
 * an end of the nested dialog loops and then of the main loop. Its handlers are in force only
 * while the object lives, and the earlier ones return with its destruction.
 */
#include "model/qt/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace kelpo {
namespace {

// The handler in force for signal.
void (*Handler(int signal))(int)
{
    // With a null second argument sigaction only reports the handler and changes nothing.
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

TEST(TerminationSignals, ASignalEndsTheModalLoopsAndTheMainLoop)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // A handler from before is there again afterwards.
        const auto before = std::signal(signal, SIG_IGN);
        bool dialogEnded = false;
        int laterDialog = 0;
        int code = 0;
        {
            TerminationSignals termination;
            EXPECT_NE(Handler(signal), SIG_IGN);
            QTimer::singleShot(0, [&] {
                QDialog dialog;
                QTimer::singleShot(100, [signal] { ::kill(::getpid(), signal); });
                dialog.exec();
                dialogEnded = true;
                // A box opened while the program unwinds does not wait for an answer.
                QDialog later;
                // Only this timer ends the box with 7, so any other result shows that exec()
                // returned by itself before the five seconds were over.
                QTimer::singleShot(5000, &later, [&later] { later.done(7); });
                laterDialog = later.exec();
            });
            code = QApplication::exec();
            EXPECT_EQ(termination.Received(), signal);
        }
        EXPECT_TRUE(dialogEnded);
        EXPECT_NE(laterDialog, 7);
        // SIGTERM is 15, for example, so its exit code is 143.
        EXPECT_EQ(code, 128 + signal);
        EXPECT_EQ(Handler(signal), SIG_IGN);
        std::signal(signal, before);
    }
}

TEST(TerminationSignals, NoSignalNoEnd)
{
    TerminationSignals termination;
    QTimer::singleShot(50, [] { QApplication::exit(3); });
    EXPECT_EQ(QApplication::exec(), 3);
    EXPECT_EQ(termination.Received(), 0);
}

} // namespace
} // namespace kelpo
