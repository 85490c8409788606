// Drawing of one report figure (a layout file with its figure files and the two
// style files) onto the page being built.
#pragma once

#include <string>

#include "preview/core/figure_files.h"
#include "preview/core/page_surface.h"

namespace preview {

inline constexpr std::string_view kLineStyleFileName = "LINE_PRN.DEF";
inline constexpr std::string_view kTextStyleFileName = "STR_PRN.DEF";

struct FigureResult {
    // The layout was read: its frame is reserved on the page even when the style
    // files cannot be read or a figure file inside it failed part-way.
    bool placed = false;
    bool complete = false;     // every figure file drawn to its end
    double frame_height = 0.0; // mm, valid when placed
    std::string error;         // first failure, empty when complete
};

// Draws the layout with its frame's top-left corner at (x_mm, y_mm) on the paper.
// The style files are read from `style_folder`. A layout that cannot be drawn whole
// (a style or figure file that cannot be read to its end) draws nothing; its frame
// is still placed when the layout file was read. The surface's font and text angle
// are restored afterwards, whether or not the drawing completed.
FigureResult DrawLayout(PageSurface& surface, double x_mm, double y_mm, const std::string& layout_path,
                        const std::string& style_folder);

// The two lines of the head of an arrow of `kind` (1 up, 3 right, 5 down, 7 left)
// whose tip is `tip`: each from the tip to a back corner 1.5 mm behind it and
// 0.5 mm to its side (figure mm). False, and nothing drawn, for any other kind.
bool ArrowHeadCorners(int kind, FigPoint tip, FigPoint& corner1, FigPoint& corner2);

// The pen of line style n and the font of text style n (1-based) as the figures draw
// them; a style the table lacks reads as zeros.
Pen FigurePen(const LineStyleTable& lines, int n);
FontSpec FigureFont(const TextStyleTable& texts, int n);

// Page twips of a figure point: frame position + entry offset + point, Y turned
// to point down from the frame's top.
struct FigureTransform {
    double frame_x = 0.0;
    double frame_y = 0.0;
    double frame_height = 0.0;
    double offset_x = 0.0;
    double offset_y = 0.0;

    int ToPageX(double x) const;
    int ToPageY(double y) const;
};

} // namespace preview
