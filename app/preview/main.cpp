// Preview: the print-preview program.
#include "model/qt/japanese_qt_texts.h"
#include "preview/core/command_line.h"
#include "preview/ui/frm_preview.h"
#include "preview/ui/preview_start.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelpo-preview.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelpo-preview"));
    kelpo::InstallJapaneseQtTexts(app);
    // The application object has taken its own options out of the arguments.
    auto window = preview::StartPreview(preview::JoinArguments(argc, argv));
    if (!window)
        return 0;
    return app.exec();
}
