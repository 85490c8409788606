// Exports a print file as a Word document through the viewer's Word export, offscreen.
//
//   print_to_docx FILE.tmp OUT.docx [Preview.ini]
//
// The settings are the given Preview.ini, else the one beside the print file, else
// those of a fresh Preview.ini. The style files (and "%APPDIR%") come from the print
// file's folder when LINE_PRN.DEF lies there, else from the folder of this program (it
// is built beside Preview, where the style files lie).
// "%TMPDIR%" is the print file's folder. Exit status 0 when the document was written.
#include "preview/core/figure_render.h"
#include "preview/core/path_tools.h"
#include "preview/ui/word_export.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: print_to_docx FILE.tmp OUT.docx [Preview.ini]\n";
        return 2;
    }
    const std::string printFile = argv[1];
    const std::string folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString();

    preview::WordExportInput input;
    input.print_file = printFile;
    input.folders.print_file_folder = folder;
    if (preview::FileExists(preview::JoinPath(folder, preview::kLineStyleFileName))) {
        input.folders.program_folder = folder;
    } else {
        input.folders.program_folder = QCoreApplication::applicationDirPath().toStdString();
    }
    if (argc == 4)
        input.preview_ini_path = argv[3];
    else if (preview::FileExists(preview::JoinPath(folder, "Preview.ini")))
        input.preview_ini_path = preview::JoinPath(folder, "Preview.ini");

    std::string error;
    if (!preview::ExportWord(input, argv[2], &error)) {
        std::cerr << "print_to_docx: " << error << "\n";
        return 1;
    }
    return 0;
}
