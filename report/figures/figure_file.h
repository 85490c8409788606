// The figure file: one drawing of the report in paper millimetres, written from
// the drawing buffers. cp932 text, CR LF line ends:
//   header line 1, header line 2, the extents line (W, H, Xmin, then Ymin, Xmax,
//   Ymax from the next print zone), then the sections "座標情報" (always),
//   "矩形情報", "線分情報", "円情報", "円弧情報", "塗潰情報", "矢印(1)" and
//   "文字情報" (each only when it holds elements), each closed by "END".
#pragma once

#include <functional>
#include <string>

namespace kelpo {

struct FigureExtents {
    double W = 0.0;
    double H = 0.0;
    double Xmin = 0.0;
    double Ymin = 0.0;
    double Xmax = 0.0;
    double Ymax = 0.0;
};

// Width in mm of the text in text style `style` (1 or 2): a character of two
// bytes in cp932 counts the style's size, any other half of it. A style number
// outside 1..2 or a text without a cp932 form raises FigureError.
double GetTextWidth(long style, const std::string& text);

// Height in mm of a text box of text style `style` (1 or 2): the style's size.
double GetTextHeight(long style);

// The extents of the drawing in the buffers: point 1 (even when there are no
// points), the further points up to PointCount, and each text's anchor and the
// far corner of its box.
FigureExtents ComputeFigureExtents();

// Writes the drawing buffers to the file at path, replacing its contents. Raises
// FigureError when the file cannot be written, a text has no cp932 form or a
// number is not finite (the file may then be left partly written).
void WriteFigureFile(const std::string& path, const std::string& header1, const std::string& header2);

// Called with the path of each figure file WriteFigureFile has written, while the
// drawing buffers still hold what it was written from (tests look at the texts' lead
// points there). An empty function watches nothing, as at the start.
void WatchWrittenFigureFiles(std::function<void(const std::string& path)> watcher);

} // namespace kelpo
