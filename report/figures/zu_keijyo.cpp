/*
 * Draws the wall's cross-section to scale and puts it into one figure file and one layout file.
 * MakeZuKeijyo hands the work to RunFigureBuilder. The drawing function reads the shape and key
 * inputs from the global record, chooses a scale, and lets DrawCentredInFrame run the callback
 * that fills the shared drawing buffers. Segments and dimensions refer to points by fixed numbers,
 * so the outline must be added first and the key straight after it. The files are written only
 * once the callback's drawing is finished.
 */
#include "report/figures/zu_keijyo.h"

#include <algorithm>

#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/frame_fit.h"
#include "report/figures/layout_file.h"
#include "report/figures/number_pictures.h"

namespace kelpo {

namespace zu_keijyo {

namespace {

// Room for the dimension chains: across, and up and down with and without a key (mm).
constexpr double kChainRoomAcross = 20.0;
// Five more than without a key, because the bottom chain then has a second level.
constexpr double kChainRoomUpWithKey = 35.0;
constexpr double kChainRoomUp = 30.0;
constexpr const char* kAllParts = "11111U";
constexpr const char* kNoFirstExtension = "01111U";
constexpr const char* kNoExtensions = "00111U";

std::string DrawZuKeijyo(double frameWidth, double frameHeight)
{
    const ProgramRecord& g = Globals();
    if (!g.InpKeijyo)
        throw FigureError("no wall shape input");
    if (!g.InpTokki)
        throw FigureError("no shear key input");
    const CInpKeijyo& k = *g.InpKeijyo;
    const double h1 = k.H1;
    const double h2 = k.H2;
    const double b1 = k.B1;
    const double b2 = k.B2;
    const double b3 = k.B3;
    const double b4 = k.B4;
    // Without a key the three key lengths stay zero, and the formulas below need no second
    // version.
    const bool hasKey = g.InpTokki->IsTokki != 0;
    double keyX = 0.0;
    double keyB = 0.0;
    double keyH = 0.0;
    if (hasKey) {
        keyX = g.InpTokki->X;
        keyB = g.InpTokki->B;
        keyH = g.InpTokki->h;
    }
    const double hw = h1 + h2;
    const double bw = b1 + b2 + b3 + b4;
    // The base left between the key and the heel: with bw = 3.0, keyX = 0.5 and keyB = 0.4 it is
    // 2.1.
    const double br = hasKey ? bw - (keyB + keyX) : 0.0;

    const double drawnHeight = hw + keyH;
    // Both values are divisors of the scale below, so a zero has to stop here.
    if (bw == 0.0 || drawnHeight == 0.0)
        throw FigureError("the wall has no width or no height");
    const double roomUp = hasKey ? kChainRoomUpWithKey : kChainRoomUp;
    // The tighter direction decides. A wall 3.0 m wide and 4.0 m high without a key, in a frame of
    // 140 by 130, allows 120 / 3.0 = 40 across and 100 / 4.0 = 25 up, so the scale is 25 mm per m.
    const double scale = std::min((frameWidth - kChainRoomAcross) / bw, (frameHeight - roomUp) / drawnHeight);

    // Coordinates depend on the factor handed in, so points and dimensions are built inside the
    // callback. The fixed point numbers hold only if the buffers are empty when it starts.
    DrawCentredInFrame(frameWidth, frameHeight, [&](double factor) {
        const double s = scale * factor;
        // Points 1 to 7: the outline; 8 to 11: the key (all at the origin without one).
        AddWallOutlinePoints(h1, h2, b1, b2, b3, b4, s);
        const double x8 = keyX * s;
        AddPoint(x8, 0.0);
        AddPoint(x8, -keyH * s);
        const double x10 = x8 + keyB * s;
        AddPoint(x10, -keyH * s);
        AddPoint(x10, 0.0);
        // Without a key the four segments from 1 to 11 shrink to the origin and the last one, 11
        // to 7, draws the whole underside.
        constexpr long kSegments[][2] = {{1, 2}, {2, 3}, {3, 4},  {4, 5},   {5, 6}, {6, 7},
                                         {1, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 7}};
        for (const auto& seg : kSegments)
            AddSegment(seg[0], seg[1], kOutlineStyle);

        const DrawingBuffers& f = Figs();
        // Left chain: heights.
        const double left = PointAt(1).X - f.DimOffset;
        if (h1 > kNegligibleLength) {
            AddDimensionLeft(1, 4, left, 2, "H = " + DimensionMillimetres(hw), kAllParts);
            // The parts leave out the extension lines already drawn: point 1's and point 4's come
            // with the total, point 2's with h1.
            AddDimensionLeft(1, 2, left, 1, DimensionMillimetres(h1), kNoFirstExtension);
            AddDimensionLeft(2, 4, left, 1, DimensionMillimetres(h2), kNoExtensions);
        } else {
            AddDimensionLeft(1, 4, left, 1, DimensionMillimetres(hw), kAllParts);
        }
        // keyH is zero without a key, so this test covers that case too.
        if (keyH > kNegligibleLength)
            AddDimensionRight(9, 1, left, 1, DimensionMillimetres(keyH), kAllParts);

        // Top chain: toe, front batter, crest, back batter.
        const double top = PointAt(4).Y + f.DimOffset;
        // A length of zero drops its dimension: with a vertical front face b2 is 0, and points 3
        // and 4 share one x.
        const struct {
            long a, b;
            double length;
        } topChain[] = {{1, 3, b1}, {3, 4, b2}, {4, 5, b3}, {5, 6, b4}};
        for (const auto& d : topChain) {
            if (d.length > kNegligibleLength)
                AddDimensionTop(d.a, d.b, top, 1, DimensionMillimetres(d.length), kAllParts);
        }

        // Bottom chain: the base width, and the parts of the base around the key.
        const double bottom = PointAt(9).Y - f.DimOffset2;
        const std::string total = "B = " + DimensionMillimetres(bw);
        // With a key the total moves to level 2 and leaves level 1 to the three parts, which add
        // up to it: 0.5 + 0.4 + 2.1 = 3.0.
        if (hasKey) {
            AddDimensionBottom(1, 7, bottom, 2, total, kAllParts);
            const struct {
                long a, b;
                double length;
            } keyChain[] = {{1, 9, keyX}, {9, 10, keyB}, {10, 7, br}};
            for (const auto& d : keyChain) {
                if (d.length > kNegligibleLength)
                    AddDimensionBottom(d.a, d.b, bottom, 1, DimensionMillimetres(d.length), kAllParts);
            }
        } else {
            AddDimensionBottom(1, 7, bottom, 1, total, kAllParts);
        }
    });

    // The returned number selects the table row whose path receives the drawing.
    const long sub = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(sub)].Path, kDesignProgramName, kShapeTitle);
    const std::string layout = NewLayoutFile();
    WriteLayoutCentered(layout, kShapeTitle, frameWidth, frameHeight);
    return layout;
}

} // namespace

// With h1 = 0.5, h2 = 3.0, b1 = 0.8, b2 = 0.1, b3 = 0.3, b4 = 1.8 and s = 20 the points are (0,
// 0), (0, 10), (16, 10), (18, 70), (24, 70), (60, 10) and (60, 0).
void AddWallOutlinePoints(double h1, double h2, double b1, double b2, double b3, double b4, double s)
{
    const double hw = h1 + h2;
    const double bw = b1 + b2 + b3 + b4;
    AddPoint(0.0, 0.0);
    AddPoint(0.0, h1 * s);
    const double x3 = b1 * s;
    AddPoint(x3, h1 * s);
    const double x4 = x3 + b2 * s;
    AddPoint(x4, hw * s);
    AddPoint(x4 + b3 * s, hw * s);
    AddPoint(bw * s, h1 * s);
    AddPoint(bw * s, 0.0);
}

std::string DimensionMillimetres(double metres)
{
    return NumberText(metres * 1000.0, 0);
}

} // namespace zu_keijyo

std::string MakeZuKeijyo(const double& frameWidth, const double& frameHeight, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Shape, [&] { return zu_keijyo::DrawZuKeijyo(frameWidth, frameHeight); }, styleFolder);
}

} // namespace kelpo
