#include "model/qt/termination_signals.h"
#include "model/run_folder.h"
#include "report/print_driver.h"
#include "ui/frm_menu_main.h"
#include "ui/frm_menu_print.h"
#include "tests/model/scratch_folder.h"
#include "tests/report/report_test_support.h"
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <filesystem>

#include <unistd.h>

namespace kelpo {
namespace {

namespace fs = std::filesystem;

long EntriesBelow(const std::string& folder)
{
    long n = 0;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        ++n;
    return n;
}

class CleanExit : public UiTest {};

// The program's own set-up around its main window (a run folder, the signals caught)
// with the print dialog open on the whole report of a wall: a kill ends it all and
// every file of the run is gone.
TEST_F(CleanExit, ASignalWhileThePrintDialogIsOpenLeavesTheTemporaryFolderEmpty)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        test::ScratchFolder temp;
        test::ScopedEnv tmpdir("TMPDIR", temp.Path());
        long whileOpen = 0;
        std::string runPath;
        int code = 0;
        {
            TerminationSignals termination;
            RunFolder run;
            runPath = run.Path();
            ASSERT_FALSE(runPath.empty());
            frmMenuMain main;
            main.ReportWriters = DefaultChapterWriters();
            long err = 0;
            ASSERT_TRUE(LoadInputFile(test::ExamplePath("key_toe_water_seismic"), err)) << err;
            Globals().FormatFilePath = test::BuiltFormatFile();
            main.show();

            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (qobject_cast<frmMenuPrint*>(QApplication::activeModalWidget()) == nullptr)
                    return;
                watch.stop();
                whileOpen = EntriesBelow(runPath);
                ::kill(::getpid(), signal);
            });
            watch.start(20);
            QTimer::singleShot(0, &main, [&main] { main.cmdMenu_Click(11); });
            code = QApplication::exec();
            // The dialog has unwound and taken its files along.
            EXPECT_EQ(EntriesBelow(runPath), 0);
            EXPECT_TRUE(services().messages.empty());
        }
        EXPECT_EQ(code, TerminationSignals::ExitCode(signal));
        // Every chapter, figure and layout file existed while the dialog was open.
        EXPECT_GT(whileOpen, 20);
        EXPECT_TRUE(fs::is_empty(temp.Path()));
    }
}

} // namespace
} // namespace kelpo
