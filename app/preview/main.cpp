// Preview: the print-preview program.
#include "model/qt/graphical_session.h"
#include "model/qt/japanese_qt_texts.h"
#include "model/qt/termination_signals.h"
#include "preview/core/command_line.h"
#include "preview/ui/frm_preview.h"
#include "preview/ui/preview_start.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!kelpo::HasGraphicalSession()) {
        std::fputs(kelpo::NoGraphicalSessionMessage("Preview").c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // A signal ends the event loops; the window then unwinds as on a normal close.
    kelpo::TerminationSignals termination;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelpo-preview.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelpo-preview"));
    kelpo::InstallJapaneseQtTexts(app);
    // The application object has taken its own options out of the arguments.
    auto window = preview::StartPreview(preview::JoinArguments(argc, argv));
    if (!window)
        return termination.ExitCodeOr(0);
    const int code = termination.Exec();
    // A signal ends the program as a close does: the printer and the window are kept.
    if (termination.Received() != 0)
        window->Form_Unload();
    return code;
}
