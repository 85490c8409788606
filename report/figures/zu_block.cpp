/*
 * Draws a wall's cross-section cut into numbered blocks, with the soil over the toe cut into
 * lettered ones, and writes it as a figure file with its layout file. Everything hangs on point
 * numbers: the section goes first into empty buffers, because later steps name its points 1 to 9
 * directly. The section is scaled to the frame and given its outline, dimensions and body labels;
 * then the soil follows in one layer or two, depending on the front water level. Missing input or
 * a zero size raises FigureError.
 */
#include "report/figures/zu_block.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/earth_pressure/polygon.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/rounding.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/frame_fit.h"
#include "report/figures/layout_file.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_measure.h"

namespace kelpo {

namespace zu_block {

namespace {

constexpr std::array<const char*, 20> kNumberLabels{
    "(1)",  "(2)",  "(3)",  "(4)",  "(5)",  "(6)",  "(7)",  "(8)",  "(9)",  "(10)",
    "(11)", "(12)", "(13)", "(14)", "(15)", "(16)", "(17)", "(18)", "(19)", "(20)"};
constexpr std::array<const char*, 10> kLetterLabels{"(a)", "(b)", "(c)", "(d)", "(e)",
                                                    "(f)", "(g)", "(h)", "(i)", "(j)"};

template <std::size_t N>
std::string LabelAt(const std::array<const char*, N>& labels, long position)
{
    // Positions count from 1, so the last label is position N: a 21st number or an 11th letter
    // raises FigureError instead of reading past the array.
    if (position < 1 || position > static_cast<long>(N))
        throw FigureError("no block label left");
    return labels[static_cast<std::size_t>(position - 1)];
}

} // namespace

const CInpKeijyo& ShapeInput()
{
    const auto& k = Globals().InpKeijyo;
    if (!k)
        throw FigureError("no wall shape input");
    return *k;
}

Section ReadSection(const CInpKeijyo& k)
{
    return Section{k.H1, k.H2, k.B1, k.B2, k.B3, k.B4};
}

// Millimetres of paper per metre of wall: the smaller of the two fits, so that neither direction
// outgrows its share of the frame. With W 150, margin 20 and a wall 6.5 m wide, the width allows
// 130 / 6.5 = 20.
double BlockScale(const Section& sec, double W, double H, double margin)
{
    const double width = sec.Width();
    const double height = sec.Height();
    if (width == 0.0 || height == 0.0)
        throw FigureError("the wall has no width or no height");
    const double across = (W - margin) / width;
    const double up = (H - kVerticalMargin) / height;
    return across < up ? across : up;
}

// The order of the AddPoint calls fixes the numbers used elsewhere: 1 to 7 run round the outline
// from the bottom left corner, up over the stem and down to the bottom right, while 8 and 9 lie on
// top of the base straight below 4 and 5. A new point may only be added after these nine.
void AddSectionPoints(const Section& sec, double s)
{
    const double x1 = 0.0;
    const double y1 = 0.0;
    const double y2 = sec.H1 * s;
    const double x3 = sec.B1 * s;
    const double x4 = x3 + sec.B2 * s;
    const double y4 = sec.Height() * s;
    const double x5 = x4 + sec.B3 * s;
    const double x6 = sec.Width() * s;
    AddPoint(x1, y1);
    AddPoint(x1, y2);
    AddPoint(x3, y2);
    AddPoint(x4, y4);
    AddPoint(x5, y4);
    AddPoint(x6, y2);
    AddPoint(x6, y1);
    AddPoint(x4, y2);
    AddPoint(x5, y2);
}

std::string DimensionText(double metres)
{
    return NumberText(metres * 1000.0, 0);
}

std::string NumberLabel(long position)
{
    return LabelAt(kNumberLabels, position);
}

std::string LetterLabel(long position)
{
    return LabelAt(kLetterLabels, position);
}

// The vertices must be given in order round the block, since they form the polygon whose centroid
// places the label. The same corners become the label's home region and the centroid its lead
// point.
void AddBlockLabel(std::initializer_list<long> vertices, const std::string& label)
{
    clsGetPolygonG polygon;
    polygon.Polygon()->Clear();
    std::vector<FigPointEntry> block;
    for (long v : vertices) {
        const FigPointEntry& p = PointAt(v);
        polygon.Polygon()->Add(p.X, p.Y, 0, false);
        block.push_back(p);
    }
    // The centroid is read only after Calc, which needs all the corners added.
    polygon.Calc();
    const double w = GetTextWidth(kLabelTextStyle, label);
    const long t =
        AddText(label, kLabelTextStyle, kTextHorizontal, polygon.Xg() - w / 2.0, polygon.Yg() - w / 2.0);
    // A block too small for its label is led to from outside.
    SetLeadPoint(t, polygon.Xg(), polygon.Yg());
    SetHomeRegion(t, std::move(block));
}

// The count rises only for a block that is drawn, so the numbers have no gaps: with B2 at 0 the
// stem's rectangle becomes (1). The caller's counter carries on from here to the base.
void AddStemBlockLabels(const Section& sec, long& count)
{
    if (sec.B2 > 0.001)
        AddBlockLabel({3, 4, 8}, NumberLabel(++count));
    if (sec.B3 > 0.001)
        AddBlockLabel({8, 4, 5, 9}, NumberLabel(++count));
    if (sec.B4 > 0.001)
        AddBlockLabel({9, 5, 6}, NumberLabel(++count));
}

std::string WriteBlockFigure(double W, double H)
{
    // The sub-figure entry comes first because it supplies the path the drawing is written to. The
    // buffers must already hold the finished drawing; the returned string names the layout file.
    const long k = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(k)].Path, kDesignProgramName, kFigureTitle);
    const std::string layout = NewLayoutFile();
    WriteLayoutCentered(layout, kFigureTitle, W, H);
    return layout;
}

} // namespace zu_block

namespace {

using namespace zu_block;

// The dimension flags of every dimension of the figure.
constexpr const char* kDimFlags = "11111U";

constexpr long kWaterLineStyle = 1;
constexpr long kOutlineStyle = 2;
constexpr long kDivisionStyle = 4;

// One drawing of the figure: the section, the scale and the label counters that
// the soil drawings share with the body.
class WallBlockFigure {
public:
    WallBlockFigure(long condition, const CInpKeijyo& k)
        : sec_(ReadSection(k)), hs_(k.Hs)
    {
        // Condition 1 takes the water level Hwf, any other value Hwfe. Depths are counted from the
        // top of the base and cut off at 0: with H1 0.5, Hs 1.2 and water at 0.8, d_ is 0.7 and w_
        // is 0.3.
        const double hw = condition == 1 ? k.Hwf : k.Hwfe;
        d_ = std::max(k.Hs - sec_.H1, 0.0);
        w_ = std::max(hw - sec_.H1, 0.0);
    }

    std::string Draw(double W, double H)
    {
        // Soil over the toe needs a second column of dimensions on the left, hence the wider
        // margin. The scale is worked out once, and the factor handed to the callback only
        // multiplies it.
        const double scale = BlockScale(sec_, W, H, SoilSide() ? 20.0 : 15.0);
        DrawCentredInFrame(W, H, [&](double factor) { DrawAt(scale * factor); });
        return WriteBlockFigure(W, H);
    }

private:
    // With soil over the toe its dimensions take the inner place on the left.
    bool SoilSide() const { return d_ >= 0.001 && sec_.B1 >= 0.001; }

    // The drawing at s mm per m.
    void DrawAt(double s)
    {
        const DrawingBuffers& f = Figs();
        const bool soilSide = SoilSide();
        // The scale and both counters are set anew on each call, so drawing again at another
        // factor gives the same labels.
        s_ = s;
        bodyCount_ = 0;
        soilCount_ = 0;
        AddSectionPoints(sec_, s_);
        const long outline[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}};
        for (const auto& seg : outline)
            AddSegment(seg[0], seg[1], kOutlineStyle);
        AddSegment(3, 6, kDivisionStyle);
        AddSegment(4, 8, kDivisionStyle);
        AddSegment(5, 9, kDivisionStyle);

        const double x1 = PointAt(1).X;
        const double y1 = PointAt(1).Y;
        // With soil the wall's heights move one pitch further out, leaving the place at DimOffset
        // to the soil depths drawn later.
        const double leftBase = soilSide ? x1 - f.DimOffset - f.DimPitch : x1 - f.DimOffset;
        if (sec_.H1 > 0.001)
            AddDimensionLeft(1, 2, leftBase, 1, DimensionText(sec_.H1), kDimFlags);
        if (sec_.H2 > 0.001)
            AddDimensionLeft(2, 4, leftBase, 1, DimensionText(sec_.H2), kDimFlags);

        const double topBase = PointAt(4).Y + f.DimOffset;
        const double ground = hs_ * s_;
        if (sec_.B1 > 0.001) {
            long a = 1;
            long b = 3;
            if (soilSide) {
                // The extension lines start at the ground and do not cross the soil.
                a = AddPoint(PointAt(2).X, ground);
                b = AddPoint(PointAt(3).X, ground);
            }
            AddDimensionTop(a, b, topBase, 1, DimensionText(sec_.B1), kDimFlags);
        }
        if (sec_.B2 > 0.001) {
            const long a = soilSide ? AddPoint(PointAt(3).X, ground) : 3;
            AddDimensionTop(a, 4, topBase, 1, DimensionText(sec_.B2), kDimFlags);
        }
        if (sec_.B3 > 0.001)
            AddDimensionTop(4, 5, topBase, 1, DimensionText(sec_.B3), kDimFlags);
        if (sec_.B4 > 0.001)
            AddDimensionTop(5, 6, topBase, 1, DimensionText(sec_.B4), kDimFlags);
        AddDimensionBottom(1, 7, y1 - f.DimOffset2, 1, DimensionText(sec_.Width()), kDimFlags);

        // Body blocks, in the order and by the tests of the wall body's weight items.
        AddStemBlockLabels(sec_, bodyCount_);
        // The base is numbered after the stem blocks, so its number depends on how many of those
        // were present.
        if (sec_.H1 > 0.001)
            AddBlockLabel({1, 2, 6, 7}, NumberLabel(++bodyCount_));

        if (d_ > 0.001 && sec_.B1 > 0.001) {
            // Water above the ground counts only up to the ground. Soil 0.7 deep with water 0.3
            // gives dry 0.4 and wet 0.3, two layers; with water 1.0 it gives dry 0 and wet 0.7, a
            // single layer. A layer of 1 mm or less is not drawn separately.
            const double dry = std::max(d_ - w_, 0.0);
            const double wet = d_ - dry;
            if (dry > 0.001 && wet > 0.001)
                DrawWsfBlock2(dry, wet);
            else if (wet >= 0.001)
                DrawWsfBlock1(wet);
            else
                DrawWsfBlock1(dry);
        }
    }

    // Width in m of the soil triangle over the front batter for a layer of
    // thickness t, rounded as the soil weight items round it.
    double TriangleWidth(double t) const
    {
        if (sec_.H2 == 0.0)
            throw FigureError("the stem has no height");
        // This equals t * B2 / H2 to three decimals: t 0.7, B2 0.25 and H2 3.0 give 0.058. The
        // check for a zero H2 must come before the division.
        const double b = RoundHalfUp(t * std::tan(std::atan(sec_.B2 / sec_.H2)), 3);
        if (!std::isfinite(b))
            throw FigureError("the soil triangle cannot be measured");
        return b;
    }

    // One layer of soil of thickness t between the top of the base and the ground.
    void DrawWsfBlock1(double t)
    {
        const DrawingBuffers& f = Figs();
        const double b = TriangleWidth(t);
        const double ground = hs_ * s_;
        const double x1 = PointAt(1).X;
        const double x2 = PointAt(2).X;
        const double x3 = PointAt(3).X;
        // The number of points already present varies with the dimensions drawn, so numbering is
        // relative: n + 1 is the first point added here. On the ground line, n + 2 stands above
        // point 2, n + 3 above point 3, and n + 4 meets the batter.
        const long n = AddPoint(x1 - f.TextGap, ground) - 1;
        AddPoint(x2, ground);
        AddPoint(x3, ground);
        AddPoint(x3 + b * s_, ground);
        AddSegment(n + 1, n + 4, kOutlineStyle);
        AddSegment(n + 2, 2, kDivisionStyle);
        AddSegment(n + 3, 3, kDivisionStyle);

        AddDimensionLeft(2, n + 1, x1 - f.DimOffset, 1, DimensionText(t), kDimFlags);
        const double topBase = ground + f.DimOffset;
        AddDimensionTop(n + 2, n + 3, topBase, 1, DimensionText(sec_.B1), kDimFlags);
        if (b > 0.001)
            AddDimensionTop(n + 3, n + 4, topBase, 1, DimensionText(b), kDimFlags);

        if (b > 0.001)
            AddBlockLabel({3, n + 3, n + 4}, LetterLabel(++soilCount_));
        AddBlockLabel({2, n + 2, n + 3, 3}, LetterLabel(++soilCount_));
    }

    // A dry layer above a wet one, split at the front water level.
    void DrawWsfBlock2(double dry, double wet)
    {
        const DrawingBuffers& f = Figs();
        // Each layer has its own triangle. With a batter of 0.1, dry 0.4 and wet 0.3, bd is 0.04
        // and bw 0.03; the dry layer's rectangle then reaches over the wet triangle, so with B1
        // 0.8 its width r is 0.83.
        const double bd = TriangleWidth(dry);
        const double bw = TriangleWidth(wet);
        const double r = sec_.B1 + bw;
        const double ground = hs_ * s_;
        const double x1 = PointAt(1).X;
        const double x2 = PointAt(2).X;
        const double x3 = PointAt(3).X;
        const double yw = PointAt(2).Y + wet * s_;
        // Points n + 1 to n + 5 lie on the ground from left to right, n + 6 to n + 9 on the water
        // level. The batter passes through 3, n + 9 and n + 5, and n + 9 takes its X from n + 4 to
        // keep the division between them upright.
        const long n = AddPoint(x1 - f.TextGap, ground) - 1;
        AddPoint(x2, ground);
        AddPoint(x2 + sec_.B1 * s_, ground);
        AddPoint(x3 + bw * s_, ground);
        AddPoint(x3 + (bw + bd) * s_, ground);
        AddPoint(x1 - f.TextGap, yw);
        AddPoint(x2, yw);
        AddPoint(x3, yw);
        AddPoint(PointAt(n + 4).X, yw);
        AddSegment(n + 1, n + 5, kOutlineStyle);
        AddSegment(n + 6, n + 9, kWaterLineStyle);
        AddSegment(n + 2, 2, kDivisionStyle);
        AddSegment(n + 8, 3, kDivisionStyle);
        AddSegment(n + 4, n + 9, kDivisionStyle);

        const double leftBase = x1 - f.DimOffset;
        AddDimensionLeft(n + 6, n + 1, leftBase, 1, DimensionText(dry), kDimFlags);
        AddDimensionLeft(2, n + 6, leftBase, 1, DimensionText(wet), kDimFlags);
        const double topBase = ground + f.DimOffset;
        // The width r covers the stretch that bw measures, so the two are given different levels,
        // 2 and 1.
        AddDimensionTop(n + 2, n + 4, topBase, 2, DimensionText(r), kDimFlags);
        if (bd > 0.001)
            AddDimensionTop(n + 4, n + 5, topBase, 2, DimensionText(bd), kDimFlags);
        if (bw > 0.001)
            AddDimensionTop(n + 3, n + 4, topBase, 1, DimensionText(bw), kDimFlags);

        // Letters go from the dry layer to the wet one, triangle before rectangle. With an upright
        // front both triangles drop out, and the rectangles become (a) and (b).
        if (bd > 0.001)
            AddBlockLabel({n + 9, n + 4, n + 5}, LetterLabel(++soilCount_));
        AddBlockLabel({n + 7, n + 2, n + 4, n + 9}, LetterLabel(++soilCount_));
        if (bw > 0.001)
            AddBlockLabel({3, n + 8, n + 9}, LetterLabel(++soilCount_));
        AddBlockLabel({2, n + 7, n + 8, 3}, LetterLabel(++soilCount_));
    }

    Section sec_;
    double hs_ = 0.0;
    double d_ = 0.0; // soil depth over the base, m
    double w_ = 0.0; // water depth over the base, m
    double s_ = 0.0; // mm per m
    long bodyCount_ = 0;
    long soilCount_ = 0;
};

} // namespace

std::string MakeZuBlock(long condition, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Shape,
        [&] {
            // The input is read inside the callback, so a missing wall shape raises its error
            // while RunFigureBuilder is in charge.
            WallBlockFigure figure(condition, ShapeInput());
            return figure.Draw(W, H);
        },
        styleFolder);
}

} // namespace kelpo
