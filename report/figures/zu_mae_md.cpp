#include "report/figures/zu_mae_md.h"

#include <cmath>

#include "calc/earth_pressure/polygon.h"
#include "model/globals.h"
#include "model/pressure.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/layout_file.h"
#include "report/figures/number_pictures.h"
#include "report/figures/zu_pressure_diagram.h"

namespace kelpo {

namespace {

constexpr long kTextStyle = 2;
constexpr long kBaseLineStyle = 3;
constexpr long kOutlineStyle = 1;
constexpr long kDiagonalStyle = 4;

// Columns of MaeMdTable.
constexpr int kEU = 1;
constexpr int kEL = 2;
constexpr int kH = 3;
constexpr int kPU = 4;
constexpr int kPL = 5;

constexpr double kMargin = 5.0;
constexpr double kDiagramHeight = 50.0;
// Labels "①" to "⑳"; there is no 21st.
constexpr long kLabelCount = 20;

long ArrowKind(double value)
{
    return value > 0 ? kArrowUp : kArrowDown;
}

void FillMaeMdTable(long caseNo, double W)
{
    if (caseNo < 1 || caseNo > 4)
        throw FigureError("toe-slab load figure: load case out of range");
    const auto& load = Globals().ResMaePressure[static_cast<int>(caseNo)];
    if (!load || !load->Qdo())
        throw FigureError("toe-slab load figure: no toe-slab load");
    const colPressureLoad& qdo = *load->Qdo();
    if (qdo.Count() < 1)
        throw FigureError("toe-slab load figure: no load segment");
    if (qdo.Count() > 20)
        throw FigureError("toe-slab load figure: more than 20 segments");

    ZuMaeMdData& d = ZuMaeMdModule();
    d = ZuMaeMdData{};
    d.RangeStart = 0.0;
    d.RangeEnd = qdo.Item(1)->EU;
    d.RowCount = qdo.Count();
    for (long i = 1; i <= d.RowCount; ++i) {
        const clsPressureLoad& s = *qdo.Item(i);
        Array1<double, 5>& row = d.MaeMdTable[static_cast<int>(i)];
        row[kEU] = s.EU;
        row[kEL] = s.EL;
        row[kH] = s.h;
        row[kPU] = s.PU;
        row[kPL] = s.PL;
    }
    for (long i = 1; i <= d.RowCount; ++i) {
        for (int c : {kPU, kPL}) {
            const double v = d.MaeMdTable[static_cast<int>(i)][c];
            if (v > d.PressureMax)
                d.PressureMax = v;
            if (v < d.PressureMin)
                d.PressureMin = v;
        }
    }
    const double range = std::abs(d.RangeStart - d.RangeEnd);
    if (!(range != 0.0))
        throw FigureError("toe-slab load figure: empty range");
    if (!(d.PressureMax - d.PressureMin != 0.0))
        throw FigureError("toe-slab load figure: all loads are zero");
    d.DrawLength = W - 2.0 * kMargin;
    d.LengthScale = d.DrawLength / range;
    d.PressureScale = kDiagramHeight / (d.PressureMax - d.PressureMin);
    if (!std::isfinite(d.LengthScale) || !std::isfinite(d.PressureScale))
        throw FigureError("toe-slab load figure: scale is not a number");
}

void AddLabel(long& k, long mode, double xa, double xb, double pa, double pb)
{
    ++k;
    const std::string label = PieceLabel(k, kLabelCount);
    double gx = 0.0;
    double gy = 0.0;
    CalcMaeMdDaikeiG(mode, xa, xb, pa, pb, gx, gy);
    const double w = GetTextWidth(kTextStyle, label);
    const double t = GetTextHeight(kTextStyle);
    AddText(label, kTextStyle, kTextHorizontal, gx - w / 2.0, gy - t / 2.0);
}

} // namespace

ZuMaeMdData& ZuMaeMdModule()
{
    static ZuMaeMdData data;
    return data;
}

void CalcMaeMdDaikeiG(long mode, double xa, double xb, double pa, double pb, double& gx, double& gy)
{
    const double s = ZuMaeMdModule().PressureScale;
    clsGetPolygonG g;
    colPolygon& poly = *g.Polygon();
    poly.Clear();
    switch (mode) {
    case 0:
        poly.Add(xb, 0.0);
        poly.Add(xb, -s * pb);
        poly.Add(xa, -s * pa);
        poly.Add(xa, 0.0);
        break;
    case 1:
        poly.Add(xa, 0.0);
        poly.Add(xa, -s * pa);
        poly.Add(xb, -s * pb);
        break;
    case 2:
        poly.Add(xa, 0.0);
        poly.Add(xb, -s * pb);
        poly.Add(xb, 0.0);
        break;
    default:
        throw FigureError("toe-slab load figure: unknown piece part");
    }
    g.Calc();
    gx = g.Xg();
    gy = g.Yg();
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
    const double dimBase = std::abs(d.PressureMin) * s + PointAt(base1).Y + f.DimOffset;

    long k = 0;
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
        const long p2 = AddPoint(xl, -s * PU);
        const long p3 = AddPoint(xr, -s * PL);
        const long p4 = AddPoint(xr, 0.0);
        AddSegment(p1, p2, kOutlineStyle);
        AddSegment(p2, p3, kOutlineStyle);
        AddSegment(p3, p4, kOutlineStyle);
        if (std::abs(PL - PU) >= 0.1)
            AddSegment(p1, p3, kDiagonalStyle);

        if (std::abs(PU - previousPL) > 0.009) {
            const std::string text = FixedPicture(PU, 2);
            const double w = GetTextWidth(kTextStyle, text);
            AddText(text, kTextStyle, kTextVertical, PointAt(p2).X + t, PointAt(p2).Y - w - gap);
        }
        if (std::abs(PU) > 0.09)
            AddArrow(p1, ArrowKind(PU), kOutlineStyle);
        {
            const std::string text = FixedPicture(PL, 2);
            const double w = GetTextWidth(kTextStyle, text);
            AddText(text, kTextStyle, kTextVertical, PointAt(p3).X, PointAt(p3).Y - w - gap);
        }
        if (std::abs(PL) > 0.09)
            AddArrow(p4, ArrowKind(PL), kOutlineStyle);

        AddDimensionTop(p1, p4, dimBase, 1, FixedPicture(h, 3), "11111U");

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

    const long n = AddSubFigure();
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(n)].Path, "土圧の計算", "土圧分布図");
}

std::string MakeZuMaeMd(long caseNo, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            FillMaeMdTable(caseNo, W);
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
