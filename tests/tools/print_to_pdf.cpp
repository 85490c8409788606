// Lays a print file out as Preview does, with Preview's default page settings, and
// writes it through Preview's own PDF export, without a window.
//
//   print_to_pdf <FILE.tmp> <OUT.pdf>
//
// The settings are the defaults of a fresh Preview.ini, written to a temporary folder
// and read back (the user's own Preview.ini is neither read nor written). The style
// files of the figures come from the program folder, the folder of this program (it
// is built beside Preview, where LINE_PRN.DEF and STR_PRN.DEF lie); "%TMPDIR%" is the
// print file's folder, as in Preview.
//
// Exit status: 0 when the PDF was written, 1 on wrong use, 2 when the print file
// cannot be read, 3 when the PDF cannot be written, 4 when the print file passes a
// bound (its size, pages, characters in a line, lines, figures and pictures), which
// the message names.
#include "model/folders.h"
#include "preview/core/header_footer.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/document_files.h"
#include "preview/ui/pdf_export.h"
#include "preview/ui/qt_text_metrics.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: print_to_pdf <FILE.tmp> <OUT.pdf>\n";
        return 1;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    // A folder, pipe or device is refused as a missing file is.
    if (const preview::BoundedPrintFile file = preview::ReadBoundedPrintFile(input); !file.bytes) {
        if (file.over_bounds) {
            std::cerr << "print_to_pdf: " << file.failure << "\n";
            return 4;
        }
        std::cerr << "print_to_pdf: cannot read " << input << "\n";
        return 2;
    }
    // No display is needed: the fonts and the PDF writer work offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) {
        std::cerr << "print_to_pdf: cannot make a temporary settings folder\n";
        return 3;
    }
    const std::string ini = preview::JoinPath(settingsFolder.path().toStdString(), "Preview.ini");
    preview::CreateINIFile(ini);

    const preview::QtTextMetrics metrics;
    preview::BuildContext context;
    context.settings = preview::LoadSettings(ini);
    context.metrics = &metrics;
    context.program_folder = kelpo::ProgramFolder();
    context.print_file_folder = preview::GetFolderName(input);
    context.macros = preview::CurrentMacroValues(input);

    // A print file by its kind, whatever its name ends in.
    std::string failure;
    const preview::Document document = preview::LoadDocument("TMP", input, context, &failure);
    if (!failure.empty()) {
        std::cerr << "print_to_pdf: " << failure << "\n";
        return 4;
    }
    if (document.pages.empty()) {
        std::cerr << "print_to_pdf: " << input << " gave no page\n";
        return 2;
    }
    std::string error;
    if (!preview::ExportPdf(document, output, true, &error)) {
        std::cerr << "print_to_pdf: cannot write " << output << ": " << error << "\n";
        return 3;
    }
    return 0;
}
