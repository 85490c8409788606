// The table and scales shared by the horizontal load diagrams along the base (the
// uplift figure and the toe-slab load distribution figure): one row per clipped
// segment and the scales that fit the diagram into its frame.
#pragma once

#include <string>

#include "model/array1.h"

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
    double LengthScale = 0.0;   // mm per m
    double PressureScale = 0.0; // mm per kN/m²
};

// Fills table and scale from the clipped segments qdo for a frame W mm wide: the
// range runs from 0 to EU of the first segment. Raises FigureError, its text
// beginning with figure, for no segment, more than 20, an empty range, all
// intensities zero or a scale that is not a number.
void FillBaseLoadTable(const colPressureLoad& qdo, double W, BaseLoadTable& table, BaseLoadScale& scale,
                       const std::string& figure);

} // namespace kelpo
