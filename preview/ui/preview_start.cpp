/*
 * Takes the program from its argument text to a loaded viewer window. StartUp interprets the text
 * first, and its result either ends the start with a message or supplies the paths handed to the
 * window.
 */
#include "preview/ui/preview_start.h"

#include "preview/core/command_line.h"
#include "preview/core/figure_render.h"
#include "preview/ui/frm_preview.h"
#include "preview/ui/version_info.h"
#include "model/folders.h"
#include "model/qt/ui_services.h"

namespace preview {

namespace {
const char* const kViewerHelpTopic = "preview/viewer.html";
} // namespace

std::unique_ptr<frmPreview> StartPreview(const std::string& arguments)
{
    const CommandLine cl = StartUp(arguments);
    // No window is built on this path; the null result tells the caller that there is nothing to
    // run.
    if (cl.show_message) {
        kelpo::Ui().messageBox(nullptr, QString::fromUtf8(kEmptyCommandLineMessage.data(),
                                                          static_cast<qsizetype>(kEmptyCommandLineMessage.size())),
                               ProductTitle(), kelpo::MsgButtons::Ok, kelpo::MsgIcon::Information);
        return nullptr;
    }
    auto window = std::make_unique<frmPreview>();
    window->setPreviewIniPath(cl.preview_ini_path);
    window->setPrintFileFolder(cl.print_file_folder);
    window->setProgramFolder(kelpo::ProgramDataFolder(kLineStyleFileName));
    window->setUsrCaption(QString::fromStdString(PreviewCaption(kVersionMajor, kVersionMinor, kVersionRevision)));
    window->setUsrPreviewFile(QString::fromStdString(cl.file));
    window->setUsrHelpTopic(QString::fromLatin1(kViewerHelpTopic));
    // Loading comes last, after every path, the caption and the help topic have been set.
    // Ownership of the window then passes to the caller.
    window->Form_Load();
    return window;
}

} // namespace preview
