// Pressure-piece rows: the rectangle and triangle pieces of a pressure diagram as
// the result tables list them (uplift, residual water, earth-pressure load table,
// given distribution, passive pressure, toe slab).
#pragma once

#include <string>
#include <vector>

#include "model/pressure.h"
#include "report/print_writer.h"

namespace kelpo {

// One piece: Section (0 rectangle, 1 top triangle, 2 bottom triangle), h, p, Pi,
// y, h again, Yi, Mi — in the order the row line shows them.
struct PieceRow {
    double Section = 0;
    double h = 0;
    double p = 0;
    double Pi = 0;
    double y = 0;
    double h2 = 0;
    double Yi = 0;
    double Mi = 0;
};

// The pieces of a diagram, in its Detail order. ReportFailure when there are more
// than maxRows of them.
std::vector<PieceRow> CopyPieceRows(const clsPressure& pressure, long maxRows);

// Prints row k (1-based) of a pressure-piece table: the piece's kind chooses
// template line firstRowLine (rectangle), + 1 (top triangle) or + 2 (bottom
// triangle), filled with h, p, Pi, y, h, Yi, Mi and the circled label of k. A kind
// outside 0 to 2 prints nothing.
void PrintPieceRow(SectionWriter& writer, const PieceRow& row, long k, long firstRowLine);

} // namespace kelpo
