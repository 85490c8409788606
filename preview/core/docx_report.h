// The Word export's reading of a print file: settings, the first line's paper code,
// and every line with its form feeds and control codes mapped to paragraphs, runs,
// breaks and pictures of a WordDocument.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preview/core/cp932_chars.h"
#include "preview/core/docx_document.h"
#include "preview/core/text_metrics.h"

namespace preview {

// What the Word export takes from Preview.ini.
struct WordSettings {
    std::string font_name;
    double size0 = 0.0; // the standard size, points
    double size1 = 0.0; // the reduced size, points
    Orientation orientation = Orientation::Portrait;
    int top_mm = 0;
    int left_mm = 0;

    bool operator==(const WordSettings&) const = default;
};

// Reads the settings through the viewer's reader (LoadSettings), with its defaults and
// bounds: orientation "Y" landscape and anything else portrait, the margins those of
// the viewer's page in whole millimetres; a size of 10 points becomes 9.
WordSettings LoadWordSettings(const std::string& ini_path);
// The size rule alone: a size whose tenfold value rounds to 100 becomes 9; a size
// that is no positive number counts as 10 (and so becomes 9), one above 1638 as 1638.
double WordFontSize(double size);

// The orientation the first line's page-format code names: "A4T" portrait, "A4Y"
// landscape, none (or another paper) nullopt.
std::optional<Orientation> GetFirstOrientation(const std::vector<Cp932Char>& first_line);

// True when the line holds nothing but its page-format code and blanks, so that it
// carries no content of the document.
bool HoldsOnlyPaperCode(const std::vector<Cp932Char>& line);

// A figure of a layout file as the Word export embeds it.
struct WordFigure {
    bool ok = false;
    std::string error;
    Page page; // the frame as a page, figures drawn on it
    int pixel_width = 0;
    int pixel_height = 0;
    // The height of the frame's part on the page, mm, once the layout file was read
    // (whether or not its figures could be drawn); 0 before.
    double frame_height_mm = 0.0;
};

// The most of the page a figure can cover, millimetres.
struct FigureArea {
    double width_mm = 0.0;
    double height_mm = 0.0;
};

// Draws the layout and its figure files (style files from style_folder) on a page
// of the frame's size, cut to the area when the frame is larger; the bitmap is
// W / 25.4 × 96 by H / 25.4 × 96 pixels of that size. Pens are 1, 2 or 3 pixels
// wide by the style's width code. Fails on any file that cannot be read whole, and
// then draws nothing.
WordFigure DrawLayoutImage(const std::string& layout_path, const std::string& style_folder,
                           const TextMetrics& metrics, const FigureArea& area);

struct WordExportFolders {
    std::string program_folder;    // style files; the value of "%APPDIR%"
    std::string print_file_folder; // the value of "%TMPDIR%"
};

struct WordBuildResult {
    bool ok = false;
    std::string error; // the first failure, with the file or line it concerns
    WordDocument document;
};

// Builds the document of a print file (cp932 bytes, lines ended by CR LF). Every
// line reaches the document but the first when it holds only the page-format code,
// and a blank line that follows a line of enlarged text (it only made room for it).
// A figure or picture line that Preview draws nothing for (no layout path, a file
// that cannot be read whole, a size of 0) is kept as a line without a picture, as
// Preview keeps it, and as high as the frame when its layout was read; only a print file that cannot be read or that passes the bounds of its
// work (print_bounds.h) fails the build, before anything is built.
WordBuildResult WriteWordDocument(std::string_view print_bytes, const WordSettings& settings,
                                  const WordExportFolders& folders, const TextMetrics& metrics);

// The same from the print file at path; a file that cannot be read is a failure.
WordBuildResult WriteWordDocumentFile(const std::string& print_path, const WordSettings& settings,
                                      const WordExportFolders& folders, const TextMetrics& metrics);

} // namespace preview
