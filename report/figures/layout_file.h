// The layout file of a figure: a frame in mm and the figure files placed in it.
// cp932 text, CR LF line ends: the title; the frame width and height; for each
// figure file its full path and the offsets X, Y of its origin in the frame; "END".
// Numbers are in print form, the second of a line in the next print zone.
//
// The placements read back the extents of the figure files of SubFigTable, set
// their offsets by their rule and write the layout file. The frame is never
// enlarged; a file larger than the frame reaches outside it.
#pragma once

#include <string>

namespace kelpo {

// Writes the layout file from SubFigTable (entries 1 to SubFigCount). Raises
// FigureError on any failure (the file may then be partly written).
void WriteLayoutFile(const std::string& path, const std::string& title, double frameW, double frameH);

// Reads the extents line of every figure file of SubFigTable into its W, H, Xmin,
// Ymin, Xmax, Ymax. A file that cannot be read or whose extents line does not hold
// six numbers raises FigureError.
void ReadBackExtents();

// File 1 centred in the frame.
void WriteLayoutCentered(const std::string& path, const std::string& title, double frameW, double frameH);
// File 1 in the top-left corner; file 2 with its origin at the right edge of file 1.
void WriteLayoutTop(const std::string& path, const std::string& title, double frameW, double frameH);
// File 1 in the top-left corner.
void WriteLayoutTopLeft(const std::string& path, const std::string& title, double frameW, double frameH);
// File 1 in the top-left corner; each further file below the one before it, its
// origin straight below that of file 1 and its top 5 mm below the other's bottom.
void WriteLayoutStack(const std::string& path, const std::string& title, double frameW, double frameH);

// The frame height (mm) that the layout file at path gives, as Preview places the
// figure; 0 when the file or its frame line cannot be read ("" included).
double LayoutFrameHeight(const std::string& path);

} // namespace kelpo
