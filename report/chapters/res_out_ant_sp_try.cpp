/*
 * Copies a trial-wedge case out of the calculation objects into an SpTryCase and prints it as a
 * run of sections, from the trial table to the load table. The entry chooses the stability or stem
 * results by chapterFlag and takes the cases in turn. Collecting a case makes its checks before
 * the first line of that case is written, and the section writers then read the copy, not the
 * calculation objects. The trial table opens a new page, and the order of the writer calls is the
 * order on paper.
 */
#include "report/chapters/res_out_ant_sp_try.h"

#include <cmath>

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/chapters/designed_conditions.h"
#include "report/required_object.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

constexpr double kPi = 3.141592654;

void WriteTrialTable(const SpTryCase& t, long c, double kh)
{
    SectionWriter w("安定計算_試行くさび_土圧");
    w.Begin(PageStart::NewPage);
    if (c == 1) {
        w.Fixed(1);
        w.Blank(1);
        w.Fixed(2);
        if (SeismicDesigned(kh)) {
            w.Blank(1);
            w.Fixed(3);
        }
    } else {
        w.Fixed(4);
    }
    for (long k = 5; k <= 9; ++k)
        w.Fixed(k);
    const std::size_t n = t.TrialRows.size();
    for (std::size_t r = 0; r < n; ++r) {
        const SpTryTrialRow& row = t.TrialRows[r];
        w.Filled(row.Governing ? 11 : 10, {row.Omega, row.Wsa, row.Wsw, row.Wq, row.W, row.CL, row.Pa});
        if (r + 1 < n)
            w.Fixed(12);
    }
    w.Fixed(13);
    w.Fixed(14);
}

void WriteCrackDepth(const SpTryCase& t)
{
    SectionWriter w("安定計算_試行くさび_Zc");
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    w.Blank(1);
    w.Filled(2, {t.C, t.Fai});
    w.Filled(3, {t.Zc});
    w.Filled(4, {t.Gs});
}

// Case 1 fills the thrust formula with the wedge weight WMax. Any other case first prints WeMax,
// then uses it in place of WMax and adds θk to the formula.
void WriteGoverningThrust(const SpTryCase& t, long c)
{
    SectionWriter w("安定計算_試行くさび_Pa");
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    w.Blank(1);
    if (c == 1) {
        w.Fixed(2);
        w.Fixed(3);
        w.Fixed(4);
        w.Blank(1);
        w.Filled(5, {t.WMax, t.OmegaMax, t.Fai, t.CLMax, t.Fai});
        w.Filled(6, {t.Pa});
        w.Filled(7, {t.OmegaMax, t.Fai, t.DeltaMax, t.Jei});
    } else {
        // W / cos θk first, so that the thrust redoes from printed numbers.
        w.Filled(15, {t.WMax, t.ThetaK, t.WeMax});
        w.Blank(1);
        w.Fixed(8);
        w.Fixed(9);
        w.Fixed(10);
        w.Blank(1);
        w.Filled(11, {t.WeMax, t.OmegaMax, t.Fai, t.ThetaK, t.CLMax, t.Fai});
        w.Filled(12, {t.Pa});
        w.Filled(13, {t.OmegaMax, t.Fai, t.DeltaMax, t.Jei});
        w.Blank(1);
        w.Fixed(14);
    }
}

// Bunpu chooses between two template blocks: 1 fills the formula from the soil terms alone, any
// other value brings in Q1 as well. HcDry and Hcw are passed separately because they go with
// different unit weights, Gs and Gsd.
void WriteCoefficient(const SpTryCase& t)
{
    SectionWriter w("安定計算_試行くさび_Ka");
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    w.Blank(1);
    if (t.Bunpu == 1) {
        w.Fixed(2);
        w.Fixed(3);
        w.Fixed(4);
        w.Blank(1);
        w.Filled(5, {t.Pa});
        w.Fixed(6);
        w.Filled(7, {t.Gs, t.HcDry, t.Gs, t.HcDry, t.Hcw, t.Gsd, t.Hcw});
        w.Blank(1);
        w.Filled(8, {t.Ka});
    } else {
        w.Fixed(9);
        w.Fixed(10);
        w.Fixed(11);
        w.Blank(1);
        w.Filled(12, {t.Pa});
        w.Fixed(13);
        w.Filled(14, {t.HcDry, t.Q1, t.Gs, t.HcDry});
        w.Filled(15, {t.Hcw, t.Q1, t.Gs, t.HcDry, t.Gsd, t.Hcw});
        w.Blank(1);
        w.Filled(16, {t.Ka});
    }
}

// The layers of the pressure diagram, three lines a layer.
void WriteSpTryBunpu(const SpTryCase& t)
{
    SectionWriter w("安定計算_試行くさび_土圧分布");
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    // The layers carry the horizontal coefficient, not the back-figured Ka: the step
    // between the two stands before the table.
    if (!t.Layers.empty()) {
        // Reading the first layer needs at least one, so the step is left out for an empty
        // diagram. The coefficient shown is KaU of the first layer.
        w.Blank(1);
        w.Fixed(12);
        w.Filled(13, {t.Ka, t.DeltaMax, t.Jei, t.Layers.front().KaU});
    }
    PagedTable paged;
    paged.HeaderFirst = 2;
    paged.HeaderLast = 6;
    paged.Separator = 10;
    paged.Closing = 11;
    paged.RowLines = 3;
    paged.PrintRow = [&](long i) {
        const SpTryLayerRow& l = t.Layers[static_cast<std::size_t>(i - 1)];
        w.Filled(7, {l.GHU, l.PaU});
        w.Filled(8, {static_cast<double>(i), l.h, l.Gs, l.GH, l.KaU});
        w.Filled(9, {l.GHL, l.PaL});
    };
    PrintPagedTable(w, static_cast<long>(t.Layers.size()), paged);
}

void WriteSpTryCalc(const SpTryCase& t, long c, double kh)
{
    WriteTrialTable(t, c, kh);
    WriteCrackDepth(t);
    WriteGoverningThrust(t, c);
    WriteCoefficient(t);
    WriteSpTryBunpu(t);
    WriteSpLoadTable(t.Load, c);
}

} // namespace

// At either end of the list the window shifts inward to keep three rows. With n = 10, m = 1 gives
// 1 to 3, m = 5 gives 4 to 6 and m = 10 gives 8 to 10; with n = 2 both rows are kept.
KeptTrialRows KeepTrialRows(long m, long n)
{
    // An empty list also ends here, since no m satisfies both bounds when n is 0.
    if (m < 1 || m > n)
        throw ReportFailure("試行くさびに最大となる行がありません。");
    if (m == 1)
        return {1, n >= 3 ? 3 : n};
    if (m == n)
        return {n >= 3 ? m - 2 : 1, m};
    return {m - 1, m + 1};
}

// The row window is worked out first because it also proves that m lies in the list, which the
// later lookup of the governing row relies on.
SpTryCase CollectSpTryCase(const clsSpTry& wedge, const clsSpAnt& diagram, bool chapterFlag)
{
    SpTryCase t;
    const colSpTryOmega& omega = Required(wedge.Omega(), "trial rows");
    const long m = wedge.Pmax();
    const KeptTrialRows kept = KeepTrialRows(m, omega.Count());
    for (long j = kept.First; j <= kept.Last; ++j) {
        const clsSpTryOmega& r = Required(omega.Item(j), "trial row");
        t.TrialRows.push_back({r.Omega, r.Wsa, r.Wsw, r.Wq, r.W, r.CL, r.Pa, j == m});
    }
    t.Zc = wedge.Zc();
    t.C = wedge.C;
    const clsSpTryOmega& governing = Required(omega.Item(m), "governing trial row");
    t.WMax = governing.W;
    t.WeMax = governing.We;
    t.CLMax = governing.CL;
    t.OmegaMax = governing.Omega;
    t.Fai = wedge.Fai;
    t.DeltaMax = governing.Delta;
    t.Jei = wedge.Jei;
    // The angle is converted from radians to degrees: Kh = 0.2 gives about 11.31.
    t.ThetaK = std::atan(wedge.Kh) * 180 / kPi;
    t.Pa = wedge.Pa();
    t.Gs = wedge.Gs;
    t.Gsd = wedge.Gsd;
    // The part of Hc left after taking off Hcw, so the two heights add up to Hc again in the
    // coefficient formula.
    t.HcDry = wedge.Hc() - wedge.Hcw();
    t.Hcw = wedge.Hcw();
    t.Q1 = wedge.Q1;
    t.Ka = wedge.Ka();
    t.Bunpu = wedge.Bunpu;

    const colSpJiban& layers = Required(diagram.Jiban(), "pressure-diagram layers");
    // Too many layers end the case with a failure, so that a shortened table is never printed as
    // if it were complete.
    if (layers.Count() > kSpTryMaxLayers)
        throw ReportFailure("土圧分布の層が表に入りきりません。");
    for (const auto& l : layers) {
        const clsSpJiban& j = Required(l, "pressure-diagram layer");
        t.Layers.push_back({j.h, j.Gs, j.GH, j.GHU, j.GHL, j.KaU, j.PaU, j.PaL});
    }
    t.Load = CollectSpLoadTable(diagram, chapterFlag, kSpTryMaxPieces);
    // The angles come from the wedge, not the diagram, and are set after the load table is built
    // because that assignment replaces the whole table. The thrust section and the load table thus
    // share the same Delta and Jei.
    t.Load.Delta = t.DeltaMax;
    t.Load.Jei = t.Jei;
    // The shape input is required for the stability chapter alone; the stem chapter does not fail
    // when it is absent.
    if (chapterFlag)
        SetXpFromShape(t.Load, Required(Globals().InpKeijyo, "shape"));
    return t;
}

bool WriteAntSpTry(bool chapterFlag)
{
    return RunChapterEntry(kLinesPerPageResults, [chapterFlag] {
        const ProgramRecord& g = Globals();
        const double kh = Required(g.InpJyoken, "design conditions").Kh;
        const auto& wedges = chapterFlag ? g.ResSpTry : g.ResTateSpTry;
        const auto& diagrams = chapterFlag ? g.ResSpAnt : g.ResTateSpAnt;
        // The seismic case is collected only when it is designed, after the normal
        // case is written, so that a fault in it never costs the normal case.
        const int cases = DesignedConditions(kh);
        for (int c = 1; c <= cases; ++c) {
            const SpTryCase t = CollectSpTryCase(Required(wedges[c], "trial wedge"),
                                                 Required(diagrams[c], "pressure diagram"), chapterFlag);
            WriteSpTryCalc(t, c, kh);
        }
    });
}

} // namespace kelpo
