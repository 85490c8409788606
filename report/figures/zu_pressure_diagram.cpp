/*
 * Turns a table of layers into a pressure diagram beside a wall face and writes it as a figure
 * file. A fill function loads the table, ApplyScaleRule derives the scales from it, and one of two
 * draw functions puts the elements into the shared buffers before the file is written. The plain
 * draw function takes its scales as given; the framed one redraws with smaller scales until the
 * result fits. Both go through the same element routine, which clears the buffers' counts first,
 * so a drawing replaces what they held. Rows must run from the top down, as the range and the
 * repeated values are judged from neighbouring rows.
 */
#include "report/figures/zu_pressure_diagram.h"

#include <algorithm>
#include <cmath>

#include "calc/earth_pressure/sp_jiban.h"
#include "model/pressure.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_extents.h"
#include "report/figures/figure_file.h"
#include "report/figures/frame_fit.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

// Every text of the diagram: text style 2, horizontal.
constexpr long kTextStyle = 2;

// Line styles: the diagram's outline, the wall face, the diagonal of a layer.
constexpr long kOutlineStyle = 1;
constexpr long kWallFaceStyle = 3;
constexpr long kDiagonalStyle = 4;

// The largest pressure is drawn this wide; the diagram leaves this much of the frame
// height free.
constexpr double kReferenceWidth = 60.0;
// The widest pressure ends at 50 mm and the elevation column starts at 60 + 10 = 70 mm, which
// leaves 20 mm between them for the pressure values.
constexpr double kPressureWidth = kReferenceWidth - 10.0;
constexpr double kFrameHeightMargin = 5.0;

const char* const kCircledNumbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                       "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
constexpr long kCircledNumberCount = 20;

constexpr const char* kHeader1 = "土圧の計算";
constexpr const char* kHeader2 = "土圧分布図";

long AddDiagramText(const std::string& text, double x, double y)
{
    return AddText(text, kTextStyle, kTextHorizontal, x, y);
}

} // namespace

// A negative count becomes an empty table; cast directly to an unsigned size it would ask for a
// huge one.
LayerTable::LayerTable(int rows) : rows_(static_cast<std::size_t>(rows > 0 ? rows : 0)) {}

// The bound is the table's capacity, not RowCount, so rows past RowCount can still be read and may
// hold values from an earlier fill.
LayerRow& LayerTable::Row(long i)
{
    if (i < 1 || i > Rows())
        throw FigureError("layer table row out of range");
    return rows_[static_cast<std::size_t>(i - 1)];
}

const LayerRow& LayerTable::Row(long i) const
{
    if (i < 1 || i > Rows())
        throw FigureError("layer table row out of range");
    return rows_[static_cast<std::size_t>(i - 1)];
}

// Both checks come before the first write, so a refused list leaves the table as it was. Rows
// beyond the new count are not cleared; RowCount alone marks what is valid.
void FillFromJiban(LayerTable& table, const colSpJiban& layers)
{
    const long n = layers.Count();
    if (n < 1)
        throw FigureError("earth pressure without layers");
    if (n > table.Rows())
        throw FigureError("more layers than the table holds");
    table.TopElevation = layers.Item(1)->EU;
    table.RowCount = n;
    for (long i = 1; i <= n; ++i) {
        const clsSpJiban& layer = *layers.Item(i);
        table.Row(i) = {layer.EU, layer.EL, layer.h, layer.PaU, layer.PaL};
    }
}

void FillFromPressure(LayerTable& table, double topElevation, const clsPressure& pressure)
{
    const auto& segments = pressure.Qdo();
    // A diagram without a segment list counts as having none and is refused below.
    const long n = segments ? segments->Count() : 0;
    if (n < 1)
        throw FigureError("pressure diagram without segments");
    if (n > table.Rows())
        throw FigureError("more segments than the table holds");
    table.TopElevation = topElevation;
    table.RowCount = n;
    for (long i = 1; i <= n; ++i) {
        const clsPressureLoad& s = *segments->Item(i);
        table.Row(i) = {s.EU, s.EL, s.h, s.PU, s.PL};
    }
}

std::string PressureText(double value)
{
    return NumberText(value, 2);
}

std::string ThicknessText(double value)
{
    return NumberText(value, 3);
}

std::string ElevationText(double value)
{
    // The sign is judged on the formatted text, not on the value, so it agrees with the digits
    // printed: 2.5 becomes +2.500, and a text that already starts with a minus is left alone.
    std::string text = NumberText(value, 3);
    if (text.empty() || text.front() != '-')
        text.insert(text.begin(), '+');
    return text;
}

std::string PieceLabel(long k, long count)
{
    if (k < 1 || k > count)
        throw FigureError("no label for this piece");
    // With a count of 50, piece 20 gets its circled number, pieces 21 to 50 an empty text, and
    // piece 51 has already thrown above.
    return k <= kCircledNumberCount ? kCircledNumbers[k - 1] : "";
}

DiagramScales ApplyScaleRule(const LayerTable& table, double frameHeight)
{
    const long n = table.RowCount;
    if (n < 1)
        throw FigureError("layer table without rows");
    // The last row's bottom is taken as the lowest point, which holds only for rows ordered from
    // the top down.
    const double span = table.TopElevation - table.Row(n).EL;
    double pmax = table.Row(1).PU;
    for (long i = 1; i <= n; ++i) {
        const LayerRow& r = table.Row(i);
        pmax = std::max({pmax, r.PU, r.PL});
    }
    if (pmax == 0.0)
        throw FigureError("no pressure to scale");
    if (span == 0.0)
        throw FigureError("no height to scale");
    DiagramScales s;
    s.ReferenceWidth = kReferenceWidth;
    // A largest pressure of 25 gives 50 / 25 = 2 mm per unit. A range of 5 m in a frame 105 mm
    // high gives (105 - 5) / 5 = 20 mm per m.
    s.PressureScale = kPressureWidth / pmax;
    s.LengthScale = (frameHeight - kFrameHeightMargin) / span;
    return s;
}

void CalcPolygonG(long n, const std::vector<double>& X, const std::vector<double>& Y, double& xg, double& yg)
{
    if (n < 1 || static_cast<std::size_t>(n) > X.size() || static_cast<std::size_t>(n) > Y.size())
        throw FigureError("polygon vertices out of range");
    // Starting from the last vertex closes the polygon: the first pass handles the edge from
    // vertex n back to vertex 1.
    double xPrev = X[static_cast<std::size_t>(n - 1)];
    double yPrev = Y[static_cast<std::size_t>(n - 1)];
    double area = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (long i = 0; i < n; ++i) {
        const double x = X[static_cast<std::size_t>(i)];
        const double y = Y[static_cast<std::size_t>(i)];
        // Signed area of the triangle formed by this edge and the origin. Its centroid is a third
        // of the sum of the two vertices, which gives the moments below. The sign depends on the
        // direction of travel but cancels in the final division, so either direction works.
        const double a = (x * yPrev - xPrev * y) * 0.5;
        sy += a / 3.0 * (yPrev + y);
        sx += a / 3.0 * (xPrev + x);
        area += a;
        xPrev = x;
        yPrev = y;
    }
    // A nearly flat polygon would otherwise divide by almost zero.
    if (std::fabs(area) < 0.001) {
        xg = 0.0;
        yg = 0.0;
        return;
    }
    xg = sx / area;
    yg = sy / area;
}

namespace {

// The vertices of a piece of one layer in diagram units (x in kN/m² from the wall
// face, y an elevation in m); FigureError for an unknown mode.
void DaikeiVertices(long mode, double EU, double EL, double PU, double PL, std::vector<double>& x,
                    std::vector<double>& y)
{
    // All modes give four vertices so that one list of elevations serves them. The triangles
    // repeat a corner, mode 1 the bottom of the wall face and mode 2 the top pressure corner; a
    // repeated corner adds no area and leaves the centroid unchanged.
    switch (mode) {
    case 0: // the whole layer
        x = {0.0, 0.0, PU, PL};
        break;
    case 1: // the upper triangle
        x = {0.0, 0.0, PU, 0.0};
        break;
    case 2: // the lower triangle
        x = {0.0, PU, PU, PL};
        break;
    default:
        throw FigureError("unknown piece of a layer");
    }
    y = {EL, EU, EU, EL};
}

} // namespace

// For a layer from 3 down to 0 with pressures 12 and 30, mode 1 has corners (0, 0), (0, 3), (12,
// 3) and centroid (4, 2); mode 2 has (0, 0), (12, 3), (30, 0) and centroid (14, 1).
void CalcDaikeiG(long mode, double EU, double EL, double PU, double PL, double& xg, double& yg)
{
    std::vector<double> x;
    std::vector<double> y;
    DaikeiVertices(mode, EU, EL, PU, PL, x, y);
    CalcPolygonG(4, x, y, xg, yg);
}

namespace {

// Fills the drawing buffers with the diagram; writes nothing.
void DrawPressureElements(const LayerTable& table, const BunpuVariant& variant, double referenceWidth,
                          double pressureScale, double lengthScale)
{
    DrawingBuffers& f = Figs();
    const double x0 = referenceWidth;
    const double ps = pressureScale;
    const double ls = lengthScale;
    const bool mirrored = variant.Mirrored;
    // Multiplies horizontal pressure offsets, so one set of formulas draws both sides of the wall
    // face.
    const double side = mirrored ? -1.0 : 1.0;
    const long arrowKind = mirrored ? kArrowRight : kArrowLeft;
    const double t = GetTextHeight(kTextStyle);
    const double gap = f.TextGap;
    // The elevation column.
    const double columnLeft = mirrored ? -x0 - 30.0 : x0 + 10.0;
    const double columnRight = mirrored ? -x0 - 10.0 : x0 + 30.0;

    // Needed because the framed version calls this routine repeatedly; without it the elements of
    // successive rounds would pile up.
    ResetElementCounts();

    const long n = table.RowCount;
    if (n < 1)
        throw FigureError("layer table without rows");

    // The wall face.
    const long face = AddPoint(0.0, ls * table.Row(1).EU);
    const long faceBottom = AddPoint(PointAt(face).X, ls * table.Row(n).EL);
    AddSegment(face, faceBottom, kWallFaceStyle);
    const double xFace = PointAt(face).X;

    long k = 0;
    // Start values for a layer with nothing above it: no pressure from zero up comes near -1, so
    // the first top value is printed, and 999 mm counts as ample room for its elevation text.
    double previousPL = -1.0;
    double previousHeight = 999.0;

    for (long i = 1; i <= n; ++i) {
        const LayerRow& r = table.Row(i);

        // The layer's outline and, when its pressure changes by at least 0.1, its
        // diagonal.
        const long p1 = AddPoint(xFace, ls * r.EU);
        const long p2 = AddPoint(side * ps * r.PU + PointAt(p1).X, PointAt(p1).Y);
        const long p3 = AddPoint(side * ps * r.PL + PointAt(p1).X, ls * r.EL);
        const long p4 = AddPoint(PointAt(p1).X, PointAt(p3).Y);
        AddSegment(p1, p2, kOutlineStyle);
        AddSegment(p2, p3, kOutlineStyle);
        AddSegment(p3, p4, kOutlineStyle);
        if (std::fabs(r.PU - r.PL) >= 0.1)
            AddSegment(p2, p4, kDiagonalStyle);

        // The top value, unless it repeats the bottom value of the layer above.
        if (std::fabs(r.PU - previousPL) > 0.009) {
            const std::string text = PressureText(r.PU);
            // The text goes on the side away from the wall face, so the mirrored form must first
            // subtract its width. It is placed one text height below the corner, clear of the
            // bottom value of the layer above, which is placed at the corner's own height.
            const double x = mirrored ? PointAt(p2).X - GetTextWidth(kTextStyle, text) - gap : PointAt(p2).X + gap;
            SetLeadPoint(AddDiagramText(text, x, PointAt(p2).Y - t), PointAt(p2).X, PointAt(p2).Y);
        }
        if (r.PU > 0.09)
            AddValueArrow(p1, arrowKind, kOutlineStyle);

        // The bottom value: beside the corner when the layer is more than two text
        // heights tall, otherwise on the corner's other side.
        {
            const std::string text = PressureText(r.PL);
            const double w = GetTextWidth(kTextStyle, text);
            // Top and bottom values each take one text height inside the layer. With 3 mm text, an
            // 8 mm layer has room for both in line, while a 5 mm one has its bottom value moved
            // across the corner.
            const bool tall = 2.0 * t < std::fabs(PointAt(p1).Y - PointAt(p3).Y);
            double x;
            if (mirrored)
                x = tall ? PointAt(p3).X - w - gap : PointAt(p3).X;
            else
                x = tall ? PointAt(p3).X + gap : PointAt(p3).X - w - gap;
            SetLeadPoint(AddDiagramText(text, x, PointAt(p3).Y), PointAt(p3).X, PointAt(p3).Y);
        }
        if (r.PL > 0.009)
            AddValueArrow(p4, arrowKind, kOutlineStyle);

        // The layer's thickness.
        if (mirrored)
            AddDimensionRight(p4, p1, xFace + f.DimOffset2, 1, ThicknessText(r.h), "11111U");
        else
            AddDimensionLeft(p4, p1, xFace - f.DimOffset, 1, ThicknessText(r.h), "11111U");

        // The elevation of the layer's top, right-aligned in the column unless the
        // layer above is too thin to hold it.
        {
            const long q1 = AddPoint(columnLeft, ls * r.EU);
            const long q2 = AddPoint(columnRight, PointAt(q1).Y);
            AddSegment(q1, q2, kOutlineStyle);
            const std::string text = ElevationText(r.EU);
            // In a thin layer, successive elevations would overprint if both were right-aligned,
            // so this one moves to the column's left end, and its lead point moves with it.
            const bool right = 2.0 * t < previousHeight;
            const double x =
                right ? PointAt(q2).X - GetTextWidth(kTextStyle, text) - gap : PointAt(q1).X + gap;
            const long e = AddDiagramText(text, x, PointAt(q1).Y);
            SetLeadPoint(e, PointAt(right ? q2 : q1).X, PointAt(q1).Y);
        }
        // The elevation of the bottom of the last layer, right-aligned above its tick;
        // below the tick when the layer is too thin to hold it under its top's text.
        if (i == n) {
            const long q1 = AddPoint(columnLeft, ls * r.EL);
            const long q2 = AddPoint(columnRight, PointAt(q1).Y);
            AddSegment(q1, q2, kOutlineStyle);
            const std::string text = ElevationText(r.EL);
            const double y = 2.0 * t < ls * r.h ? PointAt(q1).Y : PointAt(q1).Y - t;
            const long e = AddDiagramText(text, PointAt(q2).X - GetTextWidth(kTextStyle, text) - gap, y);
            SetLeadPoint(e, PointAt(q2).X, PointAt(q1).Y);
        }

        // The numbered pieces: two triangles split by the diagonal when the pressure
        // changes, else the whole layer.
        long modes[2] = {-1, -1};
        // Pressures 10 and 20 give two pieces, 0 and 20 only the lower triangle, 10 and 10 the
        // whole layer, 0 and 0 none. Entries are filled from the front and -1 marks an unused one.
        if (std::fabs(r.PU - r.PL) >= 0.01) {
            long m = 0;
            if (r.PU > 0.009)
                modes[m++] = 1;
            if (r.PL > 0.009)
                modes[m++] = 2;
        } else if (r.PU > 0.009) {
            modes[0] = 0;
        }
        for (const long mode : modes) {
            if (mode < 0)
                continue;
            // The number runs on through the layers, so it counts pieces and not rows, and a
            // skipped piece leaves no gap.
            ++k;
            const std::string label = PieceLabel(k, variant.LabelCount);
            double xg = 0.0;
            double yg = 0.0;
            // The centroid can be taken in unscaled units and converted afterwards, because
            // stretching the two axes by different factors moves a centroid along with its shape.
            CalcDaikeiG(mode, r.EU, r.EL, r.PU, r.PL, xg, yg);
            const double w = GetTextWidth(kTextStyle, label);
            const double x = mirrored ? xFace - ps * xg - w / 2.0 : ps * xg + xFace - w / 2.0;
            const long text = AddDiagramText(label, x, ls * yg - t / 2.0);
            SetLeadPoint(text, x + w / 2.0, ls * yg);
            std::vector<double> px;
            std::vector<double> py;
            // The same vertices that gave the centroid are converted to millimetres, mirrored
            // where needed, so the region attached to the label matches the drawn piece.
            DaikeiVertices(mode, r.EU, r.EL, r.PU, r.PL, px, py);
            std::vector<FigPointEntry> piece;
            for (std::size_t v = 0; v < px.size(); ++v)
                piece.push_back({xFace + side * ps * px[v], ls * py[v]});
            SetHomeRegion(text, std::move(piece));
        }

        previousPL = r.PL;
        previousHeight = ls * r.h;
    }
}

void WritePressureFigure()
{
    const long sub = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(sub)].Path, kHeader1, kHeader2);
}

} // namespace

void DrawPressureBunpu(const LayerTable& table, const BunpuVariant& variant, double referenceWidth,
                       double pressureScale, double lengthScale)
{
    // No overlap handling or fitting happens here; the caller's scales are final.
    DrawPressureElements(table, variant, referenceWidth, pressureScale, lengthScale);
    WritePressureFigure();
}

void DrawPressureBunpuInFrame(const LayerTable& table, const BunpuVariant& variant,
                              const DiagramScales& scales, double frameW, double frameH)
{
    double fx = 1.0;
    double fy = 1.0;
    for (int round = 0;; ++round) {
        // The factors apply to the original scales, not to the previous round's result. The
        // reference width shrinks with the pressure scale, so the elevation column moves in with
        // the diagram.
        DrawPressureElements(table, variant, scales.ReferenceWidth * fx, scales.PressureScale * fx,
                             scales.LengthScale * fy);
        // Must precede the measurement, since moving texts can change the drawing's extents.
        ResolveTextOverlaps();
        // Leaving here, before the factors can change again, keeps the buffers in step with the
        // last scales used. At most kFitRounds + 1 drawings are made.
        if (round == kFitRounds) // as far as it goes
            break;
        const FigureExtents e = ComputeFigureExtents();
        const bool wider = ShrinkToFit(e.W, frameW, fx);
        // Kept as a separate statement: joined to the width test by a short-circuit operator, the
        // height could go unadjusted in a round.
        const bool taller = ShrinkToFit(e.H, frameH, fy);
        if (!wider && !taller)
            break;
    }
    // Written once, after the loop, so the trial rounds leave no files behind.
    WritePressureFigure();
}

} // namespace kelpo
