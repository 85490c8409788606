// The table and scales shared by the horizontal load diagrams along the base (the
// uplift figure and the toe-slab load distribution figure): one row per clipped
// segment and the scales that fit the diagram into its frame.
#pragma once

#include <string>
#include <vector>

#include "model/array1.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

class colPressureLoad;

namespace base_load {
// Columns of a row.
inline constexpr int kEU = 1;
inline constexpr int kEL = 2;
inline constexpr int kH = 3;
inline constexpr int kPU = 4;
inline constexpr int kPL = 5;
// Margin at each end of the base line, mm; the diagram is kDiagramHeight tall.
inline constexpr double kMargin = 5.0;
inline constexpr double kDiagramHeight = 50.0;
// Rows a diagram holds.
inline constexpr long kMaxRows = 20;
} // namespace base_load

// Rows of the diagram: 1 EU, 2 EL, 3 h, 4 PU, 5 PL.
using BaseLoadTable = Array1<Array1<double, 5>, 20>;

struct BaseLoadScale {
    long RowCount = 0;
    double RangeStart = 0.0;
    double RangeEnd = 0.0;
    double PressureMax = 0.0;
    double PressureMin = 0.0;
    double DrawLength = 0.0;    // mm
    double FrameHeight = 0.0;   // mm, of the frame the diagram is placed in
    double LengthScale = 0.0;   // mm per m
    double PressureScale = 0.0; // mm per kN/m²
};

// Fills table and scale from the clipped segments qdo for a frame W by H mm: the
// range runs from 0 to EU of the first segment. Raises FigureError, its text
// beginning with figure, for no segment, more than 20, an empty range, all
// intensities zero or a scale that is not a number.
void FillBaseLoadTable(const colPressureLoad& qdo, double W, double H, BaseLoadTable& table,
                       BaseLoadScale& scale, const std::string& figure);

// The room of the diagram's texts: the frame's size around the drawing.
TextRoom BaseLoadRoom(const BaseLoadScale& scale);

// The vertices, in figure mm, of a piece of the diagram (mode 0), of its triangle on
// the PU edge (mode 1) or of its triangle on the PL edge (mode 2), the two halves cut
// by the diagonal: the PU edge at xPU, the PL edge at xPL, an intensity p drawn at
// y = -s * p. FigureError, its text beginning with figure, for any other mode.
std::vector<FigPointEntry> BasePieceVertices(long mode, double xPU, double pPU, double xPL, double pPL,
                                             double s, const std::string& figure);

// The centroid of a piece (clsGetPolygonG).
void BasePieceCentroid(const std::vector<FigPointEntry>& piece, double& gx, double& gy);

// Adds the label of piece k (1-based, "①" to "⑳") at the piece's centroid, led to it
// where it must stand outside; FigureError beyond the twentieth.
void AddBasePieceLabel(long k, const std::vector<FigPointEntry>& piece);

} // namespace kelpo
