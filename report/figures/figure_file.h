// The figure file: one drawing of the report in paper millimetres, written from
// the drawing buffers. cp932 text, CR LF line ends:
//   header line 1, header line 2, the extents line (W, H, Xmin, then Ymin, Xmax,
//   Ymax from the next print zone), then the sections "座標情報" (always),
//   "矩形情報", "線分情報", "円情報", "円弧情報", "塗潰情報", "矢印(1)" and
//   "文字情報" (each only when it holds elements), each closed by "END".
// The texts settle among the lines (text_overlaps.h) before the file is written.
#pragma once

#include <functional>
#include <string>

namespace kelpo {

// Writes the drawing buffers to the file at path, replacing its contents. Raises
// FigureError when the file cannot be written, a text has no cp932 form or a
// number is not finite (the file may then be left partly written).
void WriteFigureFile(const std::string& path, const std::string& header1, const std::string& header2);

// Called with the path of each figure file WriteFigureFile has written, while the
// drawing buffers still hold what it was written from (tests look at the texts' lead
// points there). An empty function watches nothing, as at the start.
void WatchWrittenFigureFiles(std::function<void(const std::string& path)> watcher);

} // namespace kelpo
