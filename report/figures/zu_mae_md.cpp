/*
 * Draws the toe slab's load for one load case as pressure pieces laid end to end along a base
 * line, each with its values, arrows, length and numbered labels. MakeZuMaeMd fills the table,
 * draws the figure file and then writes the layout. The steps share one static record: the fill
 * stores rows and scales there, and the drawing and centroid functions read them, so the fill has
 * to come first.
 */
#include "report/figures/zu_mae_md.h"

#include <cmath>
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

// Zero would count as downward, but the callers add arrows only for values above 0.09 in size.
long ArrowKind(double value)
{
    return value > 0 ? kArrowUp : kArrowDown;
}

void FillMaeMdTable(long caseNo, double W, double H)
{
    // The case number indexes the result table next, so it is checked first.
    if (caseNo < 1 || caseNo > 4)
        throw FigureError("toe-slab load figure: load case out of range");
    const auto& source = Globals().ResMaePressure[static_cast<int>(caseNo)];
    if (!source || !source->Qdo())
        throw FigureError("toe-slab load figure: no result");
    ZuMaeMdData& d = ZuMaeMdModule();
    FillBaseLoadTable(*source->Qdo(), W, H, d.MaeMdTable, d, "toe-slab load figure");
}

// The vertices of a piece (mode 0), of its PU triangle (mode 1) or of its PL
// triangle (mode 2), in figure mm with the module's pressure scale; the end a
// carries PU.
std::vector<FigPointEntry> PieceVertices(long mode, double xa, double xb, double pa, double pb)
{
    // The arguments are regrouped by end, each position followed by its pressure.
    return BasePieceVertices(mode, xa, pa, xb, pb, ZuMaeMdModule().PressureScale, "toe-slab load figure");
}

// The counter is raised before use and shared by the pieces, so numbers run on without gaps: a
// uniform piece takes 1, and a following trapezoid takes 2 and 3.
void AddLabel(long& k, long mode, double xa, double xb, double pa, double pb)
{
    AddBasePieceLabel(++k, PieceVertices(mode, xa, xb, pa, pb));
}

} // namespace

// The one record lasts between calls and keeps the last figure's data until it is filled again.
ZuMaeMdData& ZuMaeMdModule()
{
    static ZuMaeMdData data;
    return data;
}

// xa and xb are positions already in figure mm, while pa and pb are unscaled pressures.
void CalcMaeMdDaikeiG(long mode, double xa, double xb, double pa, double pb, double& gx, double& gy)
{
    BasePieceCentroid(PieceVertices(mode, xa, xb, pa, pb), gx, gy);
}

void DrawMaeMdBunpu()
{
    ResetElementCounts();
    const ZuMaeMdData& d = ZuMaeMdModule();
    const DrawingBuffers& f = Figs();
    const double ls = d.LengthScale;
    const double s = d.PressureScale;
    const double t = GetTextHeight(kTextStyle);
    const double gap = f.TextGap;

    const long base1 = AddPoint(kMargin, 0.0);
    const long base2 = AddPoint(kMargin + d.DrawLength, 0.0);
    AddSegment(base1, base2, kBaseLineStyle);
    // Negative pressures are plotted above the base line, so the dimension line must clear the
    // largest of them: a minimum of -20 at scale 0.5 puts it 10 mm plus the offset above the base.
    const double dimBase = std::abs(d.PressureMin) * s + PointAt(base1).Y + f.DimOffset;

    long k = 0;
    // Starting at -1 lets a first piece that begins at zero still get its value written.
    double previousPL = -1.0;
    double xl = kMargin;
    for (long i = 1; i <= d.RowCount; ++i) {
        const Array1<double, 5>& row = d.MaeMdTable[static_cast<int>(i)];
        const double h = row[kH];
        const double PU = row[kPU];
        const double PL = row[kPL];

        // The pieces lie end to end from the toe by their own lengths.
        const double xr = xl + ls * h;
        const long p1 = AddPoint(xl, 0.0);
        // The minus sign puts positive pressures below the base line: 40 at scale 0.5 lies at y =
        // -20.
        const long p2 = AddPoint(xl, -s * PU);
        const long p3 = AddPoint(xr, -s * PL);
        const long p4 = AddPoint(xr, 0.0);
        AddSegment(p1, p2, kOutlineStyle);
        AddSegment(p2, p3, kOutlineStyle);
        AddSegment(p3, p4, kOutlineStyle);
        // The diagonal runs from the foot of the PU end to the tip of the PL end and cuts the
        // piece into the two triangles that are labelled below.
        if (std::abs(PL - PU) >= 0.1)
            AddSegment(p1, p3, kDiagonalStyle);

        // Where a piece goes on from its neighbour's end value, that value is already written:
        // 25.00 after 25.00 is left out, 25.02 is written.
        if (std::abs(PU - previousPL) > 0.009) {
            const std::string text = NumberText(PU, 2);
            // The text is vertical, so its width is taken off y to hang it below the tip. The
            // shift by one text height keeps it beside the previous piece's PL text at the same x.
            const double w = GetTextWidth(kTextStyle, text);
            const long e =
                AddText(text, kTextStyle, kTextVertical, PointAt(p2).X + t, PointAt(p2).Y - w - gap);
            SetLeadPoint(e, PointAt(p2).X, PointAt(p2).Y);
        }
        if (std::abs(PU) > 0.09)
            AddValueArrow(p1, ArrowKind(PU), kOutlineStyle);
        {
            const std::string text = NumberText(PL, 2);
            const double w = GetTextWidth(kTextStyle, text);
            const long e = AddText(text, kTextStyle, kTextVertical, PointAt(p3).X, PointAt(p3).Y - w - gap);
            SetLeadPoint(e, PointAt(p3).X, PointAt(p3).Y);
        }
        if (std::abs(PL) > 0.09)
            AddValueArrow(p4, ArrowKind(PL), kOutlineStyle);

        AddDimensionTop(p1, p4, dimBase, 1, NumberText(h, 3), "11111U");

        // Equal ends of 30 give one label for the whole piece. Ends of 30 and 10 give one for each
        // triangle, and 30 and 0 only the PU triangle's, since the other has no area.
        if (std::abs(PL - PU) < 0.01) {
            if (std::abs(PU) > 0.009)
                AddLabel(k, 0, xl, xr, PU, PL);
        } else {
            if (std::abs(PU) > 0.009)
                AddLabel(k, 1, xl, xr, PU, PL);
            if (std::abs(PL) > 0.009)
                AddLabel(k, 2, xl, xr, PU, PL);
        }
        previousPL = PL;
        xl = xr;
    }

    // Overlaps can be settled only when all texts and lines are in the buffers, and before the
    // file is written from them.
    ResolveTextOverlaps(BaseLoadRoom(d));
    const long n = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(n)].Path, "土圧の計算", "土圧分布図");
}

std::string MakeZuMaeMd(long caseNo, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            FillMaeMdTable(caseNo, W, H);
            DrawMaeMdBunpu();
            const std::string path = NewLayoutFile();
            WriteLayoutTopLeft(path, "荷重分布図", W, H);
            return path;
        },
        styleFolder);
}

std::string MakeZuMaeMd(long caseNo, double W, double H)
{
    return MakeZuMaeMd(caseNo, W, H, StyleFolder());
}

} // namespace kelpo
