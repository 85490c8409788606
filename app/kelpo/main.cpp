// Kelpo: the design program.
#include "model/qt/graphical_session.h"
#include "model/qt/japanese_qt_texts.h"
#include "model/qt/termination_signals.h"
#include "model/run_folder.h"
#include "report/print_driver.h"
#include "ui/frm_menu_main.h"
#include "ui/program_font.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!kelpo::HasGraphicalSession()) {
        std::fputs(kelpo::NoGraphicalSessionMessage("Kelpo").c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // A signal ends the event loops; everything below then unwinds as on a normal close.
    kelpo::TerminationSignals termination;
    kelpo::RunFolder runFolder;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelpo.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelpo"));
    kelpo::InstallJapaneseQtTexts(app);
    QApplication::setFont(kelpo::ProgramFont(QApplication::font()));
    kelpo::frmMenuMain window;
    window.ReportWriters = kelpo::DefaultChapterWriters();
    window.show();
    const int code = termination.Exec();
    // A signal ends the program as a close does, without the question to save.
    if (termination.Received() != 0)
        window.WriteWindowPosition();
    return code;
}
