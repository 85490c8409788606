/*
 * Turns the clipped load segments along the base into a table of rows and two scales, then cuts,
 * measures and labels the pieces of the diagram. FillBaseLoadTable comes first, as BaseLoadRoom
 * reads the lengths it leaves in the scale. A piece's vertices pass on to AddBasePieceLabel, which
 * places the text by their centroid and gives the text the same polygon as its home region.
 */
#include "report/figures/base_load_diagram.h"

#include <cmath>

#include "calc/earth_pressure/polygon.h"
#include "model/pressure.h"
#include "report/figures/figure_error.h"
#include "report/figures/text_measure.h"
#include "report/figures/zu_pressure_diagram.h"

namespace kelpo {

using namespace base_load;

void FillBaseLoadTable(const colPressureLoad& qdo, double W, double H, BaseLoadTable& table, BaseLoadScale& d,
                       const std::string& figure)
{
    if (qdo.Count() < 1)
        throw FigureError(figure + ": no segment");
    if (qdo.Count() > kMaxRows)
        throw FigureError(figure + ": more than 20 segments");

    // The extremes start again at 0, so the pressure range takes in the base line: intensities 20
    // and 30 give a maximum of 30 and a minimum of 0, hence 50 / 30 mm per unit.
    table = BaseLoadTable{};
    d = BaseLoadScale{};
    d.RangeStart = 0.0;
    d.RangeEnd = qdo.Item(1)->EU;
    d.RowCount = qdo.Count();
    for (long i = 1; i <= d.RowCount; ++i) {
        const clsPressureLoad& s = *qdo.Item(i);
        Array1<double, 5>& row = table[static_cast<int>(i)];
        row[kEU] = s.EU;
        row[kEL] = s.EL;
        row[kH] = s.h;
        row[kPU] = s.PU;
        row[kPL] = s.PL;
        for (int c : {kPU, kPL}) {
            if (row[c] > d.PressureMax)
                d.PressureMax = row[c];
            if (row[c] < d.PressureMin)
                d.PressureMin = row[c];
        }
    }
    const double range = std::abs(d.RangeStart - d.RangeEnd);
    if (!(range != 0.0))
        throw FigureError(figure + ": empty range");
    if (!(d.PressureMax - d.PressureMin != 0.0))
        throw FigureError(figure + ": all intensities are zero");
    d.DrawLength = W - 2.0 * kMargin;
    d.FrameHeight = H;
    d.LengthScale = d.DrawLength / range;
    d.PressureScale = kDiagramHeight / (d.PressureMax - d.PressureMin);
    // A NaN range passes the test against zero above and stops here, as does a range so small that
    // the division overflows.
    if (!std::isfinite(d.LengthScale) || !std::isfinite(d.PressureScale))
        throw FigureError(figure + ": scale is not a number");
}

TextRoom BaseLoadRoom(const BaseLoadScale& d)
{
    // Adding both margins back gives the full frame width W again.
    return RoomAroundDrawing(d.DrawLength + 2.0 * kMargin, d.FrameHeight);
}

std::vector<FigPointEntry> BasePieceVertices(long mode, double xPU, double pPU, double xPL, double pPL,
                                             double s, const std::string& figure)
{
    switch (mode) {
    case 0:
        // Y runs upwards, so positive intensities lie below the base line. Modes 1 and 2 share the
        // diagonal from the PU edge's foot (xPU, 0) to the PL edge's end (xPL, -s * pPL), so
        // together they cover this piece.
        return {{xPU, 0.0}, {xPU, -s * pPU}, {xPL, -s * pPL}, {xPL, 0.0}};
    case 1:
        return {{xPU, 0.0}, {xPU, -s * pPU}, {xPL, -s * pPL}};
    case 2:
        return {{xPU, 0.0}, {xPL, -s * pPL}, {xPL, 0.0}};
    default:
        throw FigureError(figure + ": unknown piece part");
    }
}

void BasePieceCentroid(const std::vector<FigPointEntry>& piece, double& gx, double& gy)
{
    clsGetPolygonG g;
    colPolygon& poly = *g.Polygon();
    poly.Clear();
    for (const FigPointEntry& v : piece)
        poly.Add(v.X, v.Y);
    // The vertices must all be in before Calc, and Xg and Yg are read after it.
    g.Calc();
    gx = g.Xg();
    gy = g.Yg();
}

void AddBasePieceLabel(long k, const std::vector<FigPointEntry>& piece)
{
    constexpr long kTextStyle = 2;
    // Labels "①" to "⑳"; there is no 21st.
    constexpr long kLabelCount = 20;
    const std::string label = PieceLabel(k, kLabelCount);
    double gx = 0.0;
    double gy = 0.0;
    BasePieceCentroid(piece, gx, gy);
    const double w = GetTextWidth(kTextStyle, label);
    const double t = GetTextHeight(kTextStyle);
    // The anchor is the box's lower-left corner: a label 4 wide and 3 high on the centroid (20,
    // -10) is anchored at (18, -11.5).
    const long text = AddText(label, kTextStyle, kTextHorizontal, gx - w / 2.0, gy - t / 2.0);
    SetLeadPoint(text, gx, gy);
    SetHomeRegion(text, piece);
}

} // namespace kelpo
