/*
 * Draws a wall in outline with the ground surface behind it, from the wall-shape and embankment
 * records in Globals(). The input is checked and one scale worked out before anything is drawn. A
 * callback then fills the shared drawing buffers using that scale times a fitting factor, so the
 * same code serves for any size of drawing. The figure file is written from those buffers, and the
 * layout file follows. Failed checks throw FigureError, and the entry point depends on the builder
 * around it to turn that into an empty path.
 */
#include "report/figures/zu_morido.h"

#include <algorithm>
#include <cmath>

#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/frame_fit.h"
#include "report/figures/layout_file.h"
#include "report/figures/zu_keijyo.h"

namespace kelpo {

namespace zu_morido {

namespace {

using zu_keijyo::DimensionMillimetres;
using zu_keijyo::kNegligibleLength;
using zu_keijyo::kOutlineStyle;

// Embankment forms; any other value is drawn as the trapezoid.
constexpr long kHorizontal = 1;
constexpr long kConstantSlope = 2;
// Room above the drawing (mm): for the load arrows, and for the trapezoid's dimensions.
constexpr double kRoomUp = 10.0;
constexpr double kRoomUpTrapezoid = 15.0;
// Rows of surcharge arrows: height, spacing (mm), pointing down from a load line to the right.
constexpr double kArrowHeight = 5.0;
constexpr double kArrowSpacing = 2.0;
constexpr long kLoadToTheRight = 1;
constexpr const char* kAllParts = "11111U";

std::string DrawZuMorido(double frameWidth, double frameHeight)
{
    const ProgramRecord& g = Globals();
    if (!g.InpKeijyo)
        throw FigureError("no wall shape input");
    if (!g.InpMorido)
        throw FigureError("no embankment input");
    const CInpKeijyo& k = *g.InpKeijyo;
    const CInpMorido& m = *g.InpMorido;
    const double h1 = k.H1;
    const double h2 = k.H2;
    const double b1 = k.B1;
    const double b2 = k.B2;
    const double b3 = k.B3;
    const double b4 = k.B4;
    const long form = m.Morido;
    const double hw = h1 + h2;
    const double bw = b1 + b2 + b3 + b4;

    // These stay zero unless the trapezoid branch reads them, so the other two forms draw with no
    // berm, height or surcharge values.
    double x1 = 0.0;
    double x2 = 0.0;
    double ho = 0.0;
    double q1 = 0.0;
    double q2 = 0.0;
    double q3 = 0.0;
    double beta = 0.0;
    if (form == kConstantSlope) {
        if (m.N == 0.0)
            throw FigureError("slope gradient 1 : 0");
        // N is the run for a rise of 1: N = 2 gives tan(beta) = 0.5, so a surface 4 long rises by
        // 2. N = 0 is refused first because it would divide by zero.
        beta = std::atan(1.0 / m.N);
    } else if (form != kHorizontal) {
        x1 = m.X1;
        x2 = m.X2;
        ho = m.Ho;
        q1 = m.Q1;
        q2 = m.Q2;
        q3 = m.Q3;
        if (x2 == 0.0)
            throw FigureError("embankment slope without run");
        beta = std::atan(ho / x2);
    }

    // The extent to be drawn: the wall up to its crest's back corner, then the embankment.
    const double front = b1 + b2 + b3;
    double across = 0.0;
    double up = 0.0;
    if (form == kHorizontal) {
        across = front + bw;
        up = hw;
    } else if (form == kConstantSlope) {
        across = front + bw;
        up = hw + bw * std::tan(beta);
    } else {
        // The flat top behind the slope has no input length and is drawn as long as the slope's
        // run, hence twice x2.
        across = front + x1 + 2.0 * x2;
        up = hw + ho;
    }
    // Both extents are divisors of the scale below.
    if (across == 0.0 || up == 0.0)
        throw FigureError("nothing to draw");
    const bool trapezoid = form != kHorizontal && form != kConstantSlope;
    const double roomUp = trapezoid ? kRoomUpTrapezoid : kRoomUp;
    // The tighter direction decides, so that both fit. A 150 x 100 frame with a horizontal surface
    // 10 across and 9 up gives 15 and (100 - 10) / 9 = 10, and 10 is used.
    const double scale = std::min(frameWidth / across, (frameHeight - roomUp) / up);

    DrawCentredInFrame(frameWidth, frameHeight, [&](double factor) {
        const double s = scale * factor;
        // The wall's points have to come first: the segments below and the crest are addressed by
        // the fixed numbers 1 to 7.
        zu_keijyo::AddWallOutlinePoints(h1, h2, b1, b2, b3, b4, s);
        constexpr long kWallSegments[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}};
        for (const auto& seg : kWallSegments)
            AddSegment(seg[0], seg[1], kOutlineStyle);

        // The embankment's surface from the crest's back corner (point 5) on.
        const FigPointEntry crest = PointAt(5);
        // A second point on the crest corner starts the surface; the embankment's points are then
        // addressed by returned numbers, not fixed ones.
        const long p8 = AddPoint(crest.X, crest.Y);
        if (!trapezoid) {
            // One formula serves both forms, since beta is 0 for the horizontal surface and the
            // end point stays at crest height.
            const long p9 = AddPoint(crest.X + bw * s, crest.Y + bw * std::tan(beta) * s);
            AddSegment(p8, p9, kOutlineStyle);
            if (form == kHorizontal)
                AddLoadArrows(5, kArrowHeight, bw * s, kLoadToTheRight, kArrowSpacing, 0.0);
        } else {
            const long p9 = AddPoint(crest.X + x1 * s, crest.Y);
            const FigPointEntry foot = PointAt(p9);
            const long p10 = AddPoint(foot.X + x2 * s, crest.Y + ho * s);
            const FigPointEntry top = PointAt(p10);
            const long p11 = AddPoint(top.X + x2 * s, top.Y);
            AddSegment(p8, p9, kOutlineStyle);
            AddSegment(p9, p10, kOutlineStyle);
            AddSegment(p10, p11, kOutlineStyle);

            const DrawingBuffers& f = Figs();
            // All dimensions hang off the top of the slope, so the berm's and the slope's share
            // one line above the drawing.
            const double above = top.Y + f.DimOffset;
            if (x1 > kNegligibleLength)
                AddDimensionTop(p8, p9, above, 1, DimensionMillimetres(x1), kAllParts);
            if (x2 > kNegligibleLength)
                AddDimensionTop(p9, p10, above, 1, DimensionMillimetres(x2), kAllParts);
            if (ho > kNegligibleLength)
                AddDimensionRight(p9, p10, top.X + f.DimOffset2, 1, DimensionMillimetres(ho), kAllParts);

            // The length limit doubles as the threshold for surcharges, so a zero or negative load
            // gets no arrows. The row's length follows the scale, while arrow height and spacing
            // stay in paper millimetres.
            if (q1 > kNegligibleLength && x1 > kNegligibleLength)
                AddLoadArrows(p8, kArrowHeight, x1 * s, kLoadToTheRight, kArrowSpacing, 0.0);
            // This row is tilted by beta to lie along the slope; the rows on the berm and the top
            // are level.
            if (q2 > kNegligibleLength && x2 > kNegligibleLength)
                AddLoadArrows(p9, kArrowHeight, x2 * s, kLoadToTheRight, kArrowSpacing, beta);
            if (q3 > kNegligibleLength)
                AddLoadArrows(p10, kArrowHeight, x2 * s, kLoadToTheRight, kArrowSpacing, 0.0);
        }
    });

    // The sub-figure entry must exist before writing, because its Path names the file.
    const long sub = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(sub)].Path, kDesignProgramName,
                    zu_keijyo::kShapeTitle);
    const std::string layout = NewLayoutFile();
    WriteLayoutCentered(layout, zu_keijyo::kShapeTitle, frameWidth, frameHeight);
    return layout;
}

} // namespace

} // namespace zu_morido

std::string MakeZuMorido(const double& frameWidth, const double& frameHeight, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Shape, [&] { return zu_morido::DrawZuMorido(frameWidth, frameHeight); }, styleFolder);
}

} // namespace kelpo
