#include "report/figures/zu_mae_ld.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "model/calc_ld.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/arrow_heads.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_extents.h"
#include "report/figures/figure_file.h"
#include "report/figures/frame_fit.h"
#include "report/figures/layout_file.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

constexpr long kTextStyle = 2;
constexpr long kLoadStyle = 1;
constexpr long kBaseLineStyle = 2;
constexpr long kBodyStyle = 4;

// Columns of a load segment.
constexpr int kB = 1;
constexpr int kQL = 2;
constexpr int kQR = 3;

constexpr int kMaxRows = 5;
constexpr long kMaxSegments = 20;

// Every figure file of this figure reaches this far left of the toe, mm.
constexpr double kLeftReach = 20.0;
// The largest load of all rows is drawn this tall, mm.
constexpr double kLoadHeight = 20.0;

const char* const kDesignRowName = "設計荷重";

long ArrowKind(double value)
{
    return value > 0 ? kArrowUp : kArrowDown;
}

void StoreRow(int r, const std::string& name, const colCalcLdQ& layer, double stemFace, bool designRow)
{
    if (layer.Count() > kMaxSegments)
        throw FigureError("design-load figure: more than 20 segments in a row");
    MaeLdRow& row = ZuMaeLdModule().MaeLdTable[r];
    row.Name = name;
    row.Count = layer.Count();
    double x = 0.0;
    for (long j = 1; j <= layer.Count(); ++j) {
        const auto q = layer.Q(j);
        if (!q)
            throw FigureError("design-load figure: missing segment");
        Array1<double, 3>& seg = row.Q[static_cast<int>(j)];
        seg[kB] = q->B;
        // Beyond the stem face the sum is not a load on the toe slab.
        if (designRow && x + 0.5 * q->B >= stemFace) {
            seg[kQL] = 0.0;
            seg[kQR] = 0.0;
        } else {
            seg[kQL] = q->QL;
            seg[kQR] = q->QR;
        }
        x += q->B;
    }
}

void FillMaeLdTable(long caseNo, double W, double H)
{
    if (caseNo < 1 || caseNo > 4)
        throw FigureError("design-load figure: load case out of range");
    ProgramRecord& g = Globals();
    if (!g.InpKeijyo)
        throw FigureError("design-load figure: no wall shape");
    const CInpKeijyo& k = *g.InpKeijyo;
    ZuMaeLdData& d = ZuMaeLdModule();
    d = ZuMaeLdData{};
    d.H1 = k.H1;
    d.H2 = k.H2;
    d.WallHeight = k.H1 + k.H2;
    d.B1 = k.B1;
    d.B2 = k.B2;
    d.B3 = k.B3;
    d.B4 = k.B4;
    d.BaseWidth = k.B1 + k.B2 + k.B3 + k.B4;
    d.FrameWidth = W;

    const auto& ld = g.ResMaeLd[static_cast<int>(caseNo)];
    if (!ld || !ld->Qi() || !ld->Qd())
        throw FigureError("design-load figure: no toe-slab loads");
    const ccolCalcLdQ& qi = *ld->Qi();
    const long n = qi.Count();
    if (n > kMaxRows - 1)
        throw FigureError("design-load figure: more than 4 load layers");
    for (long r = 1; r <= n; ++r) {
        const auto layer = qi.Qi(r);
        if (!layer)
            throw FigureError("design-load figure: missing load layer");
        StoreRow(static_cast<int>(r), layer->Key, *layer, d.B1, false);
    }
    StoreRow(static_cast<int>(n + 1), kDesignRowName, *ld->Qd(), d.B1, true);
    d.RowCount = n + 1;

    double minimum = 0.0;
    double maximum = 0.0;
    for (int r = 1; r <= d.RowCount; ++r) {
        const MaeLdRow& row = d.MaeLdTable[r];
        for (long j = 1; j <= row.Count; ++j) {
            for (int c : {kQL, kQR}) {
                const double v = row.Q[static_cast<int>(j)][c];
                if (v < minimum)
                    minimum = v;
                if (v > maximum)
                    maximum = v;
            }
        }
    }

    if (!(d.BaseWidth != 0.0) || !(d.WallHeight != 0.0))
        throw FigureError("design-load figure: wall without width or height");
    d.Scale = std::min((W - 30.0) / d.BaseWidth, (H - 50.0) / d.WallHeight);
    const double largest = std::abs(minimum) >= std::abs(maximum) ? std::abs(minimum) : std::abs(maximum);
    if (!(largest != 0.0))
        throw FigureError("design-load figure: all loads are zero");
    d.LoadScale = kLoadHeight / largest;
    if (!std::isfinite(d.Scale) || !std::isfinite(d.LoadScale))
        throw FigureError("design-load figure: scale is not a number");
}

} // namespace

ZuMaeLdData& ZuMaeLdModule()
{
    static ZuMaeLdData data;
    return data;
}

namespace {

// The gap between stacked figure files, mm (the stacked placement's).
constexpr double kStackGap = 5.0;

void KutaiElements()
{
    ResetElementCounts();
    const ZuMaeLdData& d = ZuMaeLdModule();
    const double s = d.Scale;
    const long p1 = AddPoint(0.0, 0.0);
    const long p2 = AddPoint(0.0, d.H1 * s);
    const long p3 = AddPoint(d.B1 * s, PointAt(p2).Y);
    const long p4 = AddPoint(PointAt(p3).X + d.B2 * s, d.WallHeight * s);
    const long p5 = AddPoint(PointAt(p4).X + d.B3 * s, PointAt(p4).Y);
    const long p6 = AddPoint(d.BaseWidth * s, PointAt(p2).Y);
    const long p7 = AddPoint(PointAt(p6).X, 0.0);
    AddPoint(PointAt(p4).X, PointAt(p2).Y);
    AddPoint(PointAt(p5).X, PointAt(p2).Y);
    AddPoint(-kLeftReach, 0.0);
    AddSegment(p1, p2, kBodyStyle);
    AddSegment(p2, p3, kBodyStyle);
    AddSegment(p3, p4, kBodyStyle);
    AddSegment(p4, p5, kBodyStyle);
    AddSegment(p5, p6, kBodyStyle);
    AddSegment(p6, p7, kBodyStyle);
    AddSegment(p7, p1, kBodyStyle);
}

void SekkeiKajyuElements(long row)
{
    ResetElementCounts();
    const ZuMaeLdData& d = ZuMaeLdModule();
    if (row < 1 || row > d.RowCount)
        throw FigureError("design-load figure: no such load row");
    const MaeLdRow& r = d.MaeLdTable[static_cast<int>(row)];
    const DrawingBuffers& f = Figs();
    const double s = d.Scale;
    const double ls = d.LoadScale;
    const double t = GetTextHeight(kTextStyle);
    const double gap = f.TextGap;

    double rowMin = 0.0;
    double rowMax = 0.0;
    for (long j = 1; j <= r.Count; ++j) {
        for (int c : {kQL, kQR}) {
            const double v = r.Q[static_cast<int>(j)][c];
            if (v < rowMin)
                rowMin = v;
            if (v > rowMax)
                rowMax = v;
        }
    }

    // A value's text hangs below the base line for an upward load, stands above it
    // for a downward one. Where the arrow's head or the diagram's line would come too
    // near it, it stands clear of the head, else beyond the end of its ordinate.
    auto valueY = [&](double q, double w, double baseY) { return q > 0 ? baseY - w - gap : baseY + gap; };
    const double head = kArrowHeadHalfWidth + kLineClearance + 0.1; // a little beyond the clearance

    double previousQR = -1.0;
    double x = 0.0;
    for (long j = 1; j <= r.Count; ++j) {
        const Array1<double, 3>& seg = r.Q[static_cast<int>(j)];
        const double B = seg[kB];
        const double QL = seg[kQL];
        const double QR = seg[kQR];
        const double xr = x + B * s;
        const long p1 = AddPoint(x, 0.0);
        const long p2 = AddPoint(x, -QL * ls);
        const long p3 = AddPoint(xr, -QR * ls);
        const long p4 = AddPoint(xr, 0.0);
        AddSegment(p1, p2, kLoadStyle);
        AddSegment(p2, p3, kLoadStyle);
        AddSegment(p3, p4, kLoadStyle);
        AddSegment(p1, p4, kBaseLineStyle);

        if (std::abs(QL - previousQR) > 0.009 && std::abs(QL) > 0.001) {
            const std::string text = NumberText(QL, 2);
            const double w = GetTextWidth(kTextStyle, text);
            const double tx = PointAt(p2).X + t;
            const double ty = valueY(QL, w, PointAt(p1).Y);
            const long e = AddText(text, kTextStyle, kTextVertical, tx, ty);
            OfferOtherAnchors(e, {{tx + head, ty}, {tx + head, valueY(QL, w, PointAt(p2).Y)}});
            SetLeadOrdinate(e, PointAt(p2).X, PointAt(p2).Y, PointAt(p1).X, PointAt(p1).Y);
        }
        if (std::abs(QL) > 0.001)
            AddValueArrow(p1, ArrowKind(QL), kLoadStyle);
        if (std::abs(QR) > 0.001) {
            const std::string text = NumberText(QR, 2);
            const double w = GetTextWidth(kTextStyle, text);
            const double tx = PointAt(p3).X;
            const double ty = valueY(QR, w, PointAt(p1).Y);
            const long e = AddText(text, kTextStyle, kTextVertical, tx, ty);
            OfferOtherAnchors(e, {{tx - head, ty}, {tx - head, valueY(QR, w, PointAt(p3).Y)}});
            SetLeadOrdinate(e, PointAt(p3).X, PointAt(p3).Y, PointAt(p4).X, PointAt(p4).Y);
        }
        if (std::abs(QR) > 0.09)
            AddValueArrow(p4, ArrowKind(QR), kLoadStyle);
        if (row == 1)
            AddDimensionTop(p1, p4, std::abs(rowMin) * ls + PointAt(1).Y + f.DimOffset, 1, NumberText(B, 3),
                            "11111U");
        x = xr;
        previousQR = QR;
    }

    AddText(r.Name, kTextStyle, kTextHorizontal, -kLeftReach, -(rowMax - rowMin) * ls / 2.0);
}

// Settles the texts of the file being drawn: every file stands with its left edge
// kLeftReach left of the toe on the frame's left edge, so its texts keep within the
// frame's width from there.
void SettleTexts()
{
    constexpr double kUnbounded = 1e9; // the stack's height is fitted as a whole
    const double left = -kLeftReach;
    ResolveTextOverlaps({left, -kUnbounded, left + ZuMaeLdModule().FrameWidth, kUnbounded});
}

// Whether the body and the rows, stacked as the stacked placement lays them, lie within
// the frame; if not, the scales are shrunk by the overflow (the body's scale for the
// width, both scales for the height).
bool ShrinkStackToFrame(double frameW, double frameH)
{
    ZuMaeLdData& d = ZuMaeLdModule();
    KutaiElements();
    SettleTexts();
    const FigureExtents body = ComputeFigureExtents();
    double height = body.H;
    double left = body.Xmin;
    double right = body.Xmax;
    for (long r = 1; r <= d.RowCount; ++r) {
        SekkeiKajyuElements(r);
        SettleTexts();
        const FigureExtents e = ComputeFigureExtents();
        height += kStackGap + e.H;
        left = std::min(left, e.Xmin);
        right = std::max(right, e.Xmax);
    }
    // Every file stands with its origin where the body's is, the body's left edge on
    // the frame's.
    const double width = right - left + (body.Xmin - left);
    double fx = 1.0;
    double fy = 1.0;
    const bool wider = ShrinkToFit(width, frameW, fx);
    const bool taller = ShrinkToFit(height, frameH, fy);
    d.Scale *= std::min(fx, fy);
    d.LoadScale *= fy;
    return wider || taller;
}

} // namespace

void DrawKutai()
{
    KutaiElements();
    SettleTexts();
    const long n = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(n)].Path, kDesignProgramName, "躯体形状");
}

void DrawSekkeiKajyu(long row)
{
    SekkeiKajyuElements(row);
    SettleTexts();
    const long n = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(n)].Path, "土圧の計算", "土圧分布図");
}

std::string MakeZuMaeLd(long caseNo, double& W, double& H, const std::string& styleFolder)
{
    const double frameW = W;
    const double frameH = H;
    return RunFigureBuilder(
        FigureKind::Shape,
        [&] {
            FillMaeLdTable(caseNo, frameW, frameH);
            // The load rows come below the body: shrink until the whole stack fits.
            for (int round = 0; round < kFitRounds && ShrinkStackToFrame(frameW, frameH); ++round) {
            }
            DrawKutai();
            for (long r = 1; r <= ZuMaeLdModule().RowCount; ++r)
                DrawSekkeiKajyu(r);
            const std::string path = NewLayoutFile();
            WriteLayoutStack(path, "ﾌﾞﾛｯｸ割図", frameW, frameH);
            return path;
        },
        styleFolder);
}

std::string MakeZuMaeLd(long caseNo, double& W, double& H)
{
    return MakeZuMaeLd(caseNo, W, H, StyleFolder());
}

} // namespace kelpo
