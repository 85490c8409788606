// The non-linear earth-pressure sections of the stability and stem chapters: per
// case the depth rows of the ten trial wedges with their explanation and the soil
// constants, then the load table of the stepped distribution.
#include <array>
#include <vector>

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/earth_pressure/sp_try_phi.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/chapters/designed_conditions.h"
#include "report/required_object.h"
#include "report/chapters/sp_load_table.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// The most depth rows and pressure pieces a case's tables hold.
constexpr long kMaxPhiRows = 30;
constexpr long kMaxPieces = 50;

struct SpTryXCase {
    double Gs = 0, C = 0, Fai = 0, Zc = 0;
    // y, h, Omega, W, CL, Pa, Pah, DeltaPah, phi of each depth row.
    std::vector<std::array<double, 9>> PhiRows;
    SpLoadTable Load;
};

SpTryXCase CollectSpTryXCase(const clsSpTry& wedge, const colSpTryPhi& rows, const clsSpInp& distribution,
                             bool chapterFlag)
{
    SpTryXCase t;
    t.Gs = wedge.Gs;
    t.C = wedge.C;
    t.Fai = wedge.Fai;
    t.Zc = wedge.Zc();
    if (rows.Count() > kMaxPhiRows)
        throw ReportFailure("深さの行が表に入りきりません。");
    for (const auto& item : rows) {
        const clsSpTryPhi& r = Required(item, "depth row");
        t.PhiRows.push_back({r.y, r.h, r.Omega, r.W, r.CL, r.Pa, r.Pah, r.DeltaPah, r.phi});
    }
    t.Load = CollectSpLoadTable(distribution, chapterFlag, kMaxPieces);
    t.Load.Delta = distribution.Delta;
    t.Load.Jei = distribution.Jei;
    if (chapterFlag)
        SetXpFromShape(t.Load, Required(Globals().InpKeijyo, "shape"));
    return t;
}

void FixedWithBlanks(SectionWriter& w, long first, long last)
{
    for (long k = first; k <= last; ++k) {
        w.Fixed(k);
        w.Blank(1);
    }
}

void WriteSpTryXPhi(const SpTryXCase& t, long c, double kh)
{
    SectionWriter w("安定計算_試行くさび_非線形分布");
    w.Begin(PageStart::NewPage);
    if (c == 1) {
        w.Fixed(1);
        w.Blank(1);
        w.Fixed(2);
        w.Blank(1);
        w.Fixed(3);
        if (SeismicDesigned(kh)) {
            w.Blank(1);
            w.Fixed(4);
        }
    } else {
        w.Fixed(5);
    }
    for (long k = 6; k <= 11; ++k)
        w.Fixed(k);
    const std::size_t n = t.PhiRows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = t.PhiRows[i];
        w.Filled(12, {static_cast<double>(i), r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]});
        if (i + 1 < n)
            w.Fixed(13);
    }
    FixedWithBlanks(w, 14, 18);
    if (c == 1) {
        w.Fixed(19);
        w.Fixed(20);
        w.Fixed(21);
    } else {
        w.Fixed(22);
        w.Fixed(23);
        w.Fixed(24);
        w.Blank(1);
        w.Fixed(25);
    }
    for (long k = 26; k <= 30; ++k) {
        w.Blank(1);
        w.Fixed(k);
    }
    w.Blank(1);
    w.Fixed(31);
    w.Fixed(32);
    w.Fixed(33);
    w.Blank(1);
    w.Fixed(34);
    w.Blank(1);
    w.Filled(35, {t.C, t.Fai});
    w.Filled(36, {t.Zc});
    w.Filled(37, {t.Gs});
}

} // namespace

bool WriteAntSpTryX(bool chapterFlag)
{
    return RunChapterEntry(kLinesPerPageResults, [chapterFlag] {
        const ProgramRecord& g = Globals();
        const double kh = Required(g.InpJyoken, "design conditions").Kh;
        const auto& wedges = chapterFlag ? g.ResSpTry : g.ResTateSpTry;
        const auto& rows = chapterFlag ? g.ResSpTryPhi : g.ResTateSpTryPhi;
        const auto& distributions = chapterFlag ? g.ResSpTryX : g.ResTateSpTryX;
        // The seismic case is collected only when it is designed, after the normal
        // case is written, so that a fault in it never costs the normal case.
        const int cases = DesignedConditions(kh);
        for (int c = 1; c <= cases; ++c) {
            const SpTryXCase t = CollectSpTryXCase(Required(wedges[c], "trial wedge"),
                                                   Required(rows[c], "depth rows"),
                                                   Required(distributions[c], "non-linear distribution"),
                                                   chapterFlag);
            WriteSpTryXPhi(t, c, kh);
            WriteSpLoadTable(t.Load, c);
        }
    });
}

} // namespace kelpo
