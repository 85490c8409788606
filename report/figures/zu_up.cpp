/*
 * Draws the net uplift on the wall base as a row of pressure pieces along a horizontal base line
 * and wraps the drawing in a layout file. MakeZuUp has to fill the module data first, since
 * DrawUpBunpu takes no arguments and reads its rows and scales from there. Each table row becomes
 * one piece with outline, values, arrows, length and labels, and text overlaps are resolved once
 * all rows are drawn.
 */
#include "report/figures/zu_up.h"

#include <cmath>
#include <memory>
#include <vector>

#include "model/globals.h"
#include "model/pressure.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/layout_file.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

constexpr long kTextStyle = 2;
constexpr long kBaseLineStyle = 3;
constexpr long kOutlineStyle = 1;
constexpr long kDiagonalStyle = 4;

using base_load::kEU;
using base_load::kEL;
using base_load::kH;
using base_load::kPU;
using base_load::kPL;
using base_load::kMargin;

std::string Intensity(double value)
{
    return NumberText(value, 2);
}

std::string Length(double value)
{
    return NumberText(value, 3);
}

long ArrowKind(double value)
{
    // Zero would count as down, but DrawUpBunpu asks only for intensities above 0.09 in size.
    return value > 0 ? kArrowUp : kArrowDown;
}

// Fills the module data from the net uplift of the condition.
void FillUpTable(long caseNo, double W, double H)
{
    if (caseNo < 1 || caseNo > 2)
        throw FigureError("uplift figure: condition out of range");
    const auto& source = Globals().ResUp[static_cast<int>(caseNo)];
    if (!source || !source->Qdo())
        throw FigureError("uplift figure: no result");
    ZuUpData& d = ZuUpModule();
    FillBaseLoadTable(*source->Qdo(), W, H, d.UpTable, d, "uplift figure");
}

// The vertices of a piece (mode 0), of its PU triangle (mode 1) or of its PL
// triangle (mode 2), in figure mm with the module's pressure scale; the end b
// carries PU.
std::vector<FigPointEntry> PieceVertices(long mode, double xa, double xb, double pa, double pb)
{
    // The ends are passed on in reverse, b before a, so that the one carrying PU comes first.
    return BasePieceVertices(mode, xb, pb, xa, pa, ZuUpModule().PressureScale, "uplift figure");
}

void AddLabel(long& k, long mode, double xa, double xb, double pa, double pb)
{
    // k runs on across the rows and rises only when a label is placed, so the numbers start at 1
    // and have no gaps.
    AddBasePieceLabel(++k, PieceVertices(mode, xa, xb, pa, pb));
}

} // namespace

ZuUpData& ZuUpModule()
{
    static ZuUpData data;
    return data;
}

void CalcUpDaikeiG(long mode, double xa, double xb, double pa, double pb, double& gx, double& gy)
{
    BasePieceCentroid(PieceVertices(mode, xa, xb, pa, pb), gx, gy);
}

void DrawUpBunpu()
{
    ResetElementCounts();
    const ZuUpData& d = ZuUpModule();
    const DrawingBuffers& f = Figs();
    const double ls = d.LengthScale;
    const double s = d.PressureScale;
    const double t = GetTextHeight(kTextStyle);
    const double gap = f.TextGap;

    const long base1 = AddPoint(kMargin, 0.0);
    const long base2 = AddPoint(kMargin + d.DrawLength, 0.0);
    AddSegment(base1, base2, kBaseLineStyle);
    // Positive intensities are drawn towards negative Y, so a negative one rises above the base
    // line. Adding its height keeps the dimension chain clear: a PressureMin of -20 at scale 0.5
    // gives 10 mm plus DimOffset.
    const double dimBase = std::abs(d.PressureMin) * s + PointAt(base1).Y + f.DimOffset;

    long k = 0;
    double previousPL = -1.0;
    for (long i = 1; i <= d.RowCount; ++i) {
        const Array1<double, 5>& row = d.UpTable[static_cast<int>(i)];
        const double EU = row[kEU];
        const double EL = row[kEL];
        const double h = row[kH];
        const double PU = row[kPU];
        const double PL = row[kPL];

        const double xU = kMargin + ls * EU;
        const double xL = kMargin + ls * EL;
        const long p1 = AddPoint(xU, 0.0);
        const long p2 = AddPoint(xU, -s * PU);
        const long p3 = AddPoint(xL, -s * PL);
        const long p4 = AddPoint(xL, 0.0);
        AddSegment(p1, p2, kOutlineStyle);
        AddSegment(p2, p3, kOutlineStyle);
        AddSegment(p3, p4, kOutlineStyle);
        // The diagonal from the foot of the PU side to the tip of the PL side cuts the trapezoid
        // into the PU and PL triangles.
        if (std::abs(PL - PU) >= 0.1)
            AddSegment(p1, p3, kDiagonalStyle);

        // A value shared with the piece before is written once: after a PL of 12.50, a PU of 12.50
        // is skipped, while 12.60 gets its own text.
        if (std::abs(PU - previousPL) > 0.009) {
            const std::string text = Intensity(PU);
            const double w = GetTextWidth(kTextStyle, text);
            const long e =
                AddText(text, kTextStyle, kTextVertical, PointAt(p2).X - gap, PointAt(p2).Y - w - gap);
            SetLeadPoint(e, PointAt(p2).X, PointAt(p2).Y);
        }
        if (std::abs(PU) > 0.09)
            AddValueArrow(p1, ArrowKind(PU), kOutlineStyle);
        {
            const std::string text = Intensity(PL);
            const double w = GetTextWidth(kTextStyle, text);
            // The extra text height t sets this value to the right of its edge, while PU values
            // stand to the left, which keeps them apart where pieces meet.
            const long e =
                AddText(text, kTextStyle, kTextVertical, PointAt(p3).X + t + gap, PointAt(p3).Y - w - gap);
            SetLeadPoint(e, PointAt(p3).X, PointAt(p3).Y);
        }
        if (std::abs(PL) > 0.09)
            AddValueArrow(p4, ArrowKind(PL), kOutlineStyle);

        AddDimensionTop(p4, p1, dimBase, 1, Length(h), "11111U");

        // A uniform piece gets one label for its whole area, any other one per triangle. A
        // triangle with practically no intensity is skipped: PU 0 and PL 15 give only the PL
        // label.
        if (std::abs(PL - PU) < 0.01) {
            if (std::abs(PL) > 0.009)
                AddLabel(k, 0, xL, xU, PL, PU);
        } else {
            if (std::abs(PU) > 0.009)
                AddLabel(k, 1, xL, xU, PL, PU);
            if (std::abs(PL) > 0.009)
                AddLabel(k, 2, xL, xU, PL, PU);
        }
        previousPL = PL;
    }

    // Must follow the last text and precede the writing of the file, so that the saved figure has
    // the final text positions.
    ResolveTextOverlaps(BaseLoadRoom(d));
    const long n = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(n)].Path, "土圧の計算", "土圧分布図");
}

std::string MakeZuUp(long caseNo, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            FillUpTable(caseNo, W, H);
            DrawUpBunpu();
            const std::string path = NewLayoutFile();
            WriteLayoutTopLeft(path, "荷重分布図", W, H);
            return path;
        },
        styleFolder);
}

std::string MakeZuUp(long caseNo, double W, double H)
{
    return MakeZuUp(caseNo, W, H, StyleFolder());
}

} // namespace kelpo
